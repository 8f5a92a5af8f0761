#include "forms/lab/MissesPage.h"

#include "controls/Fonts.h"
#include "core/Hex.h"
#include "core/MissExplanation.h"

#include <QAbstractListModel>

#include <deque>

using namespace Qt::StringLiterals;

struct ExplainedMiss {
    std::uint64_t serial = 0; // 1 for the first miss the page heard of
    QByteArray sent;
    QByteArray received;
    int generator = 0;
    QString record;
};

// The misses of the list. Sends add to a pending queue in O(1); the refresh moves them
// into the rows in one batch and drops the oldest beyond kKeptMisses.
class MissListModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    void add(const crc8::SendOutcome &o)
    {
        m_pending.push_back({++m_serial, o.sent, o.received, o.generator, o.record});
        if (m_pending.size() > std::size_t(MissesPage::kKeptMisses))
            m_pending.pop_front();
    }

    // Returns whether rows were added.
    bool flush()
    {
        if (m_pending.empty())
            return false;
        const int first = int(m_rows.size());
        beginInsertRows({}, first, first + int(m_pending.size()) - 1);
        for (ExplainedMiss &m : m_pending)
            m_rows.push_back(std::move(m));
        m_pending.clear();
        endInsertRows();
        const int excess = int(m_rows.size()) - MissesPage::kKeptMisses;
        if (excess > 0) {
            beginRemoveRows({}, 0, excess - 1);
            m_rows.erase(m_rows.begin(), m_rows.begin() + excess);
            endRemoveRows();
        }
        return true;
    }

    const ExplainedMiss *at(int row) const
    {
        return row >= 0 && row < int(m_rows.size()) ? &m_rows[std::size_t(row)] : nullptr;
    }

    // The row of a record, or -1 once it has left the list.
    int rowOf(std::uint64_t serial) const
    {
        if (m_rows.empty() || serial < m_rows.front().serial || serial > m_rows.back().serial)
            return -1;
        return int(serial - m_rows.front().serial);
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const ExplainedMiss *m = at(index.row());
        if (!m || role != Qt::DisplayRole)
            return {};
        return m->record;
    }

private:
    std::deque<ExplainedMiss> m_rows;
    std::deque<ExplainedMiss> m_pending;
    std::uint64_t m_serial = 0;
};

MissesPage::MissesPage(QWidget *parent)
    : LabPage(parent)
{
    setupUi(this);
    TextExplain->setFont(layoutFont(u"Courier New"_s, 13));
    SplitMisses->setStretchFactor(0, 1);
    SplitMisses->setStretchFactor(1, 2);
    SplitMisses->setSizes({150, 300});

    m_misses = new MissListModel(this);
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

void MissesPage::frameSent(const crc8::SendOutcome &outcome)
{
    if (outcome.missed)
        m_misses->add(outcome);
}

void MissesPage::refresh(const LabSetting &)
{
    if (!m_misses->flush())
        return;
    if (CheckFollow->isChecked()) {
        m_selecting = true;
        const QModelIndex last = m_misses->index(m_misses->rowCount() - 1);
        ListMisses->setCurrentIndex(last);
        ListMisses->scrollTo(last);
        m_selecting = false;
    }
    explain();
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
    const ExplainedMiss *m = m_misses->at(row);
    const std::uint64_t serial = m ? m->serial : 0;
    if (serial == m_explained)
        return;
    m_explained = serial;
    // The hint is a sentence and wraps; the explanation's bit rows must not.
    TextExplain->setLineWrapMode(m ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    TextExplain->setPlainText(explanationText(m));
}

QString MissesPage::explanationText(const ExplainedMiss *m) const
{
    if (!m)
        return tr("还没有漏检。让主窗口带着差错发送（例如连续发送），"
                  "接收端把损坏的帧当作正确的收下时，这里会解释原因。");
    const crc8::MissExplanation e = crc8::explainMiss(m->sent, m->received, m->generator);
    if (!e.valid)
        return m->record;
    QStringList lines{
        tr("记录：%1").arg(m->record),
        QString(),
        tr("发送的帧  %1").arg(crc8::hexRun(m->sent)),
        u"          "_s + e.sentBits,
        tr("接收的帧  %1").arg(crc8::hexRun(m->received)),
        u"          "_s + e.receivedBits,
        tr("差错图样  E = 发送的帧 XOR 接收的帧"),
        u"          "_s + e.errorBits,
        QString(),
    };
    lines << crc8::divisionLines(e, m->generator);
    return lines.join(u'\n');
}
