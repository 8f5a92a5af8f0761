#include "forms/lab/MissesPage.h"

#include "controls/Fonts.h"
#include "core/Hex.h"
#include "core/MissExplanation.h"

#include <QAbstractListModel>

#include <algorithm>
#include <deque>
#include <functional>
#include <unordered_map>

using namespace Qt::StringLiterals;

// The rows of the list: the newest kKeptMisses records of the main window's log, each
// row an index into it. Nothing of a record is kept here but the text of the few rows
// last shown (the view asks for them at every paint); its explanation is made when it
// is explained.
class MissListModel : public QAbstractListModel
{
public:
    MissListModel(std::function<const crc8::MissLog &()> log, QObject *parent)
        : QAbstractListModel(parent), m_log(std::move(log))
    {
    }

    const crc8::MissLog &log() const { return m_log(); }

    // Brings the rows up to the log; returns whether they changed. Records the log
    // dropped (its Clear) leave the list with it.
    bool follow()
    {
        const crc8::MissLog &l = log();
        const qsizetype count = l.recordCount();
        const qsizetype end = m_first + m_rows;
        if (l.dropped() != m_dropped || count < end || count - end >= MissesPage::kKeptMisses) {
            if (l.dropped() == m_dropped && count == end)
                return false;
            beginResetModel();
            m_texts.clear();
            m_textOrder.clear();
            m_dropped = l.dropped();
            m_first = std::max<qsizetype>(0, count - MissesPage::kKeptMisses);
            m_rows = int(count - m_first);
            endResetModel();
            return true;
        }
        if (count == end)
            return false;
        const int added = int(count - end);
        const int excess = m_rows + added - MissesPage::kKeptMisses;
        if (excess > 0) {
            beginRemoveRows({}, 0, excess - 1);
            m_first += excess;
            m_rows -= excess;
            endRemoveRows();
        }
        beginInsertRows({}, m_rows, m_rows + added - 1);
        m_rows += added;
        endInsertRows();
        return true;
    }

    // Serial numbers count every record the log ever held, from 1; 0 for none.
    std::uint64_t serialOf(int row) const
    {
        return row >= 0 && row < m_rows ? m_dropped + std::uint64_t(m_first + row) + 1 : 0;
    }
    // The row of a record, or -1 once it has left the list.
    int rowOf(std::uint64_t serial) const
    {
        const std::uint64_t first = serialOf(0);
        if (m_rows == 0 || serial < first || serial >= first + std::uint64_t(m_rows))
            return -1;
        return int(serial - first);
    }
    qsizetype logIndex(int row) const { return m_first + row; }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_rows; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || index.row() < 0 || index.row() >= m_rows)
            return {};
        const std::uint64_t serial = serialOf(index.row());
        if (const auto it = m_texts.find(serial); it != m_texts.end())
            return it->second;
        if (m_textOrder.size() >= kTexts) {
            m_texts.erase(m_textOrder.front());
            m_textOrder.pop_front();
        }
        const QString text = log().record(logIndex(index.row()));
        m_textOrder.push_back(serial);
        m_texts.emplace(serial, text);
        return text;
    }

private:
    static constexpr std::size_t kTexts = 256; // a few screens of rows
    std::function<const crc8::MissLog &()> m_log;
    mutable std::unordered_map<std::uint64_t, QString> m_texts; // by serial number
    mutable std::deque<std::uint64_t> m_textOrder;             // oldest made first
    std::uint64_t m_dropped = 0; // the log's dropped() the rows were taken under
    qsizetype m_first = 0;       // the log's index of row 0
    int m_rows = 0;
};

MissesPage::MissesPage(QWidget *parent)
    : LabPage(parent)
{
    setupUi(this);
    TextExplain->setFont(layoutFont(u"Courier New"_s, 13));
    SplitMisses->setStretchFactor(0, 1);
    SplitMisses->setStretchFactor(1, 2);
    SplitMisses->setSizes({150, 300});

    // Read through the page at every use: the lab hands the page its state after
    // building it.
    m_misses = new MissListModel([this]() -> const crc8::MissLog & { return labState().missLog(); }, this);
    ListMisses->setModel(m_misses);
    connect(ListMisses->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!m_selecting) {
            // The user picked a record: that one is explained, not the newest.
            m_selecting = true;
            CheckFollow->setChecked(false);
            m_selecting = false;
        }
        explain();
    });
    connect(CheckFollow, &QCheckBox::toggled, this, &MissesPage::followToggled);
    explain(); // the hint, before the first miss
}

void MissesPage::refresh(const LabSetting &)
{
    if (!m_misses->follow())
        return;
    if (CheckFollow->isChecked()) {
        m_selecting = true;
        const QModelIndex last = m_misses->index(m_misses->rowCount() - 1);
        ListMisses->setCurrentIndex(last);
        // A hidden list is laid out when it shows, not at every refresh.
        if (isVisible())
            ListMisses->scrollTo(last);
        else
            m_scrollPending = true;
        m_selecting = false;
    }
    explain();
}

void MissesPage::showEvent(QShowEvent *event)
{
    LabPage::showEvent(event);
    if (m_scrollPending && CheckFollow->isChecked())
        ListMisses->scrollTo(m_misses->index(m_misses->rowCount() - 1));
    m_scrollPending = false;
}

void MissesPage::followToggled(bool on)
{
    if (!on && !m_selecting) {
        // Cleared, the page keeps explaining the record it showed: it becomes the pick.
        const int row = m_misses->rowOf(m_explained);
        if (row >= 0 && ListMisses->currentIndex().row() != row) {
            m_selecting = true;
            ListMisses->setCurrentIndex(m_misses->index(row));
            m_selecting = false;
        }
    }
    explain();
}

void MissesPage::explain()
{
    const int row = CheckFollow->isChecked() ? m_misses->rowCount() - 1 : ListMisses->currentIndex().row();
    const std::uint64_t serial = m_misses->serialOf(row);
    if (serial == m_explained)
        return;
    // A picked record the log dropped (its Clear, or Nonstop switched on) stays explained
    // until the student picks another or follows the newest: nothing read is taken away.
    if (serial == 0 && !CheckFollow->isChecked() && m_explained != 0 && m_explained != ~0ull)
        return;
    m_explained = serial;
    TextExplain->setPlainText(serial ? explanationText(m_misses->log(), m_misses->logIndex(row)) : explanationText());
}

QString MissesPage::explanationText()
{
    return tr("还没有漏检。让主窗口带着差错发送（例如连续发送），"
              "接收端把损坏的帧当作正确的收下时，这里会解释原因。");
}

QString MissesPage::explanationText(const crc8::MissLog &log, qsizetype i)
{
    const QString record = log.record(i);
    const crc8::MissLog::Frames m = log.frames(i);
    const crc8::MissExplanation e = crc8::explainMiss(m.sent, m.received, m.generator);
    if (!e.valid)
        return record;
    QStringList lines{
        tr("记录：%1").arg(record),
        QString(),
        tr("发送的帧  %1").arg(crc8::hexRun(m.sent)),
        u"          "_s + e.sentBits,
        tr("接收的帧  %1").arg(crc8::hexRun(m.received)),
        u"          "_s + e.receivedBits,
        tr("差错图样  E = 发送的帧 XOR 接收的帧"),
        u"          "_s + e.errorBits,
        QString(),
        u"E(x) = "_s + e.errorPoly,
        u"G(x) = "_s + e.generatorPoly + u"  ("_s + crc8::generatorText(m.generator) + u')',
        QString(),
        tr("E(x) = Q(x)·G(x) + R(x)："),
        u"Q(x) = "_s + e.quotientPoly,
        u"R(x) = "_s + e.remainderPoly,
    };
    if (e.remainderPoly == u"0"_s) {
        lines << QString() << u"E(x) = (%1)·(%2)"_s.arg(e.quotientPoly, e.generatorPoly)
              << tr("余数为 0：E(x) 是 G(x) 的倍数。") << tr("接收端的余数只取决于 E(x)，所以它与未损坏的帧一样是 0，")
              << tr("损坏的帧被当作正确的收下了。");
    }
    if (e.generatorHasX) {
        lines << QString() << tr("G(x) 含因子 x：接收端除的是 E(x)·x^8。") << tr("E(x)·x^8 = Q'(x)·G(x) + R'(x)：")
              << u"Q'(x) = "_s + e.shiftedQuotientPoly << u"R'(x) = "_s + e.shiftedRemainderPoly;
        if (e.shiftedRemainderPoly == u"0"_s)
            lines << tr("余数为 0，所以损坏的帧被当作正确的收下了。");
    }
    return lines.join(u'\n');
}
