/*
 * Fills three tabs from the main window's setting: a table of CRC-8 variants with a search by
 * value, a worked text on initial values and final XORs, and a comparison of five generators over
 * frame length. refresh() is the entry: it rewrites the first two at once when the setting
 * changes, but starts the slow comparison only while its tab is visible. The counts run on the
 * thread pool, arrive through m_watcher and collect in m_tables, which outlives each run.
 * showWidths() draws whatever that map holds, so it can be called before, during and after a run.
 */
#include "forms/lab/OtherCrcsPage.h"

#include "chart/WidthsChart.h"
#include "core/CrcCatalogue.h"
#include "core/Hex.h"
#include "forms/lab/LabText.h"

#include <QChartView>
#include <QHeaderView>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>

using namespace Qt::StringLiterals;
using crc8::CrcParams;

namespace {

const QColor kOursBackground(0xD4, 0xEE, 0xD4);

// The generators side by side; the first is the main window's word.
struct Compared {
    int width;
    // Holds the coefficients below x^width, the top one being implied: 0x1021 stands for x^16 +
    // x^12 + x^5 + 1.
    std::uint32_t poly;
};

std::vector<Compared> compared(int generator)
{
    // The mask drops the x^8 term, which width 8 already implies: 0x107 becomes 0x07. TableWidths
    // has a fixed row count and height for these five entries, so a generator added here needs
    // both changed.
    return {{8, static_cast<std::uint32_t>(generator & 0xFF)}, {16, 0x1021}, {16, 0x8005}, {32, 0x04C11DB7}, {32, 0x1EDC6F41}};
}

// The chart's lengths: about three a doubling up to the payload, and the main window's.
std::vector<int> chartLengths(int mainBytes, int payloadBytes)
{
    std::vector<int> lengths;
    // Steps are cut to whole bytes: 1, 1.6, 2.56, 4.096, 6.55 give 1, 1, 2, 4, 6. The loop stops
    // short of the payload, which is then added exactly because the table has a column for it.
    for (double v = 1; v < payloadBytes; v *= 1.6)
        lengths.push_back(static_cast<int>(v));
    lengths.push_back(payloadBytes);
    if (mainBytes > 0)
        lengths.push_back(mainBytes);
    // std::unique removes only neighbouring duplicates, so the sort must come first. It also puts
    // the points of a curve in order of length.
    std::sort(lengths.begin(), lengths.end());
    lengths.erase(std::unique(lengths.begin(), lengths.end()), lengths.end());
    return lengths;
}

QString hexOf(std::uint32_t v, int width) { return QString::fromStdString(crc8::hexOfWidth(v, width)) + u'H'; }

std::uint32_t crcOf(const CrcParams &p, const QByteArray &data)
{
    return crc8::TableCrc(p)(reinterpret_cast<const std::uint8_t *>(data.constData()), static_cast<std::size_t>(data.size()));
}

// The caller owns the item until it passes it to QTableWidget::setItem, which takes it over and
// deletes the item that was in that place.
QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return item;
}

// 1..12 random or 3..12 burst, as the main window sends; random 4 without errors there.
struct Model {
    bool burst = false;
    int bits = 4;
};

// The bits value later indexes the random or burst array of a table. A burst needs at least 3 bits
// here: a burst setting with count 2 is shown as random with 2 bits, and count 0 gives the
// default, random with 4.
Model shownModel(const crc8::ErrorSetting &e)
{
    if (e.count < 1)
        return {};
    return {e.count >= 3 && e.kind == crc8::ErrorKind::Burst, e.count};
}

} // namespace

OtherCrcsPage::OtherCrcsPage(QWidget *parent) : LabPage(parent)
{
    setupUi(this);
    TableCatalogue->verticalHeader()->setVisible(false);
    TableCatalogue->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    TableCatalogue->horizontalHeader()->setStretchLastSection(true);
    TableCatalogue->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    TableWidths->verticalHeader()->setVisible(false);
    TableWidths->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    TableWidths->setRowCount(5);
    // Five compact rows, no more: the chart below takes the rest.
    TableWidths->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    TableWidths->verticalHeader()->setDefaultSectionSize(TableWidths->fontMetrics().height() + 6);
    TableWidths->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TableWidths->setFixedHeight(TableWidths->horizontalHeader()->sizeHint().height() +
                                5 * TableWidths->verticalHeader()->defaultSectionSize() + 2 * TableWidths->frameWidth());

    m_chartView = new QChartView(TabWidths);
    m_chartView->setObjectName(u"ChartWidths"_s);
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setMinimumHeight(120);
    LayoutWidths->insertWidget(1, m_chartView, 1);
    ProgressWidths->setVisible(false);
    ButtonCancel->setVisible(false);

    connect(EditValue, &QLineEdit::textChanged, this, &OtherCrcsPage::EditValueChanged);
    connect(ButtonCancel, &QPushButton::clicked, this, &OtherCrcsPage::ButtonCancelClick);
    // Opening a tab changes no setting, so this call is what starts a comparison that was put off
    // while its tab was hidden.
    connect(TabsOther, &QTabWidget::currentChanged, this, [this] { refresh(setting()); });
    // Each table is stored as it arrives, not at the end, so a cancelled run keeps what it has
    // stored and a later run need not count it again. The context object makes this run in the
    // page's thread, so m_tables needs no lock.
    connect(&m_watcher, &QFutureWatcher<Done>::resultReadyAt, this, [this](int i) {
        const Done d = m_watcher.resultAt(i);
        if (d.table)
            m_tables[{d.job.width, d.job.poly, d.job.dataBytes}] = *d.table;
    });
    connect(&m_watcher, &QFutureWatcher<Done>::progressValueChanged, ProgressWidths, &QProgressBar::setValue);
    connect(&m_watcher, &QFutureWatcher<Done>::progressRangeChanged, ProgressWidths, &QProgressBar::setRange);
    connect(&m_watcher, &QFutureWatcher<Done>::finished, this, &OtherCrcsPage::widthsDone);
}

// QFutureWatcher::cancel() only keeps jobs from starting; a job already counting stops through the
// shared flag. Without the flag, the wait could last as long as the longest count. The flag is
// null if no run was ever started.
OtherCrcsPage::~OtherCrcsPage()
{
    if (m_cancel)
        *m_cancel = true;
    m_watcher.cancel();
    m_watcher.waitForFinished();
}

void OtherCrcsPage::refresh(const LabSetting &s)
{
    // Only the fields this page shows are compared, so repeated calls with an equal setting cost
    // little. m_started forces the first fill even when the first setting equals the default one.
    const bool changed = !m_started || s.generator != m_setting.generator || s.data != m_setting.data ||
                         s.error.count != m_setting.error.count || s.error.kind != m_setting.error.kind;
    if (changed) {
        m_started = true;
        m_setting = s;
        m_widthsShown = false;
        showCatalogue();
        EditValueChanged();
        showInit();
    }
    // The 32-bit counts take seconds: only for a student who looks at them.
    if (!m_widthsShown && TabWidths->isVisible()) {
        m_widthsShown = true;
        scheduleWidths();
    }
}

// Nothing is recomputed here: the next refresh() with the tab visible does it. Tables for the
// former length may stay in m_tables, since the length is part of their key.
void OtherCrcsPage::setPayloadBytes(int bytes)
{
    m_payloadBytes = bytes;
    m_widthsShown = false;
}

void OtherCrcsPage::showCatalogue()
{
    const QByteArray &data = m_setting.data;
    // The order is width, polynomial, initial value, input reflection, output reflection, final
    // XOR.
    const CrcParams ours{8, static_cast<std::uint32_t>(m_setting.generator & 0xFF), 0, false, false, 0};
    const std::uint32_t ourCrc = crcOf(ours, data);
    lab::setShown(LabelData, data.isEmpty()
                                 ? tr("主窗口没有数据：在主窗口输入数据，这里就列出它在各种 CRC-8 下的值。")
                                 : tr("主窗口的数据 %1（%2 字节）在目录中每种 CRC-8 下的值。本程序：生成多项式 %3，"
                                      "初值 00H，不反射，结果不异或，CRC = %4。")
                                       .arg(crc8::hexSpaced(data).trimmed())
                                       .arg(data.size())
                                       .arg(crc8::generatorText(m_setting.generator), hexOf(ourCrc, 8)));

    // The pointers are used after the loop that collects them, so crcCatalogue() must return
    // entries that outlive it. Row 0 is kept for this program's own CRC, hence the one extra row
    // and the i + 1 below.
    std::vector<const crc8::CatalogueEntry *> rows;
    for (const auto &e : crc8::crcCatalogue())
        if (e.params.width == 8)
            rows.push_back(&e);
    TableCatalogue->setRowCount(static_cast<int>(rows.size()) + 1);
    const auto paramsText = [](const CrcParams &p) {
        return tr("多项式 %1，初值 %2，%3，结果异或 %4")
            .arg(hexOf(p.poly, 8), hexOf(p.init, 8), p.refin ? tr("反射") : tr("不反射"), hexOf(p.xorout, 8));
    };
    // One line for each difference; the parameters in full on the name's tooltip.
    const auto fill = [&](int row, const QString &name, const CrcParams &p, const QStringList &reasons, bool mark) {
        const QStringList texts{name, hexOf(crcOf(p, data), 8), reasons.join(u'\n')};
        for (int c = 0; c < texts.size(); ++c) {
            QTableWidgetItem *item = cell(texts[c]);
            item->setToolTip(paramsText(p));
            if (mark) {
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
                item->setBackground(kOursBackground);
            }
            TableCatalogue->setItem(row, c, item);
        }
    };
    fill(0, tr("本程序（%1）").arg(crc8::generatorText(m_setting.generator)), ours, {tr("—")}, true);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CrcParams &p = rows[i]->params;
        // The tests are independent, so a row can get several reasons. With 07H as the main
        // polynomial, an unreflected entry with 07H, initial value 00H and final XOR 55H gets one
        // line, for the XOR.
        QStringList why;
        if (p.poly != ours.poly)
            why << tr("多项式 %1：另一种 CRC").arg(hexOf(p.poly, 8));
        if (p.init != 0)
            why << tr("初值 %1 改变每个结果").arg(hexOf(p.init, 8));
        if (p.refin || p.refout)
            why << tr("反射：每个字节的位和结果的位都倒过来");
        if (p.xorout != 0)
            why << tr("结果异或 %1：翻转结果的位").arg(hexOf(p.xorout, 8));
        const bool same = p == ours;
        fill(static_cast<int>(i) + 1, QString::fromLatin1(rows[i]->name), p, same ? QStringList{tr("与本程序相同")} : why,
             same);
    }
}

// Runs at each keystroke and also from refresh(), because new data changes which parameters give
// the same typed value.
void OtherCrcsPage::EditValueChanged()
{
    QString t = EditValue->text().trimmed();
    // Only one of the two notations is stripped: "0xF4" and "F4h" both become "F4", while "0xF4h"
    // keeps its h and is reported as not hexadecimal. A lone "0x" or "h" leaves an empty text and
    // brings back the hint.
    if (t.startsWith(u"0x"_s, Qt::CaseInsensitive))
        t = t.mid(2);
    else if (t.endsWith(u'h', Qt::CaseInsensitive))
        t.chop(1);
    if (t.isEmpty()) {
        lab::setShown(LabelFound, tr("输入在线计算器对同样数据给出的十六进制值，这里找出哪些参数给出它。"));
        return;
    }
    // Eight hex digits are the 32 bits a uint holds. Leading zeros count too, so nine digits are
    // refused even when the value is small.
    bool ok = t.size() <= 8;
    const uint value = ok ? t.toUInt(&ok, 16) : 0;
    if (!ok) {
        lab::setShown(LabelFound, tr("“%1”不是 8 位以内的十六进制数。").arg(EditValue->text().trimmed()));
        return;
    }
    const QByteArray &data = m_setting.data;
    const auto found = crc8::paramsGiving(reinterpret_cast<const std::uint8_t *>(data.constData()),
                                          static_cast<std::size_t>(data.size()), value);
    if (found.empty()) {
        lab::setShown(LabelFound, tr("目录中的 CRC 和常见的 8 位参数都不给出 %1。计算器算的也许是别的字节：看看它把文本"
                                     "按哪种编码变成字节，是否多算了换行，或者输入的是十六进制还是文本。")
                                      .arg(t.toUpper()));
        return;
    }
    QStringList names;
    for (const auto &m : found) {
        const CrcParams &p = m.params;
        // A match without a catalogue entry has no name, so its parameters are spelled out
        // instead.
        names << (m.entry ? QString::fromLatin1(m.entry->name)
                          : tr("宽 8 位，多项式 %1，初值 %2，%3，结果异或 %4")
                                .arg(hexOf(p.poly, 8), hexOf(p.init, 8), p.refin ? tr("反射") : tr("不反射"),
                                     hexOf(p.xorout, 8)));
    }
    lab::setShown(LabelFound, tr("给出 %1 的参数：%2").arg(t.toUpper(), names.join(tr("；"))));
}

void OtherCrcsPage::showInit()
{
    const QByteArray &data = m_setting.data;
    // The empty case must leave here: flipping a bit of the first byte below needs a byte.
    if (data.isEmpty()) {
        TextInit->setHtml(tr("主窗口没有数据：在主窗口输入数据，这里就用它来说明。").toHtmlEscaped());
        return;
    }
    const std::uint32_t poly = static_cast<std::uint32_t>(m_setting.generator & 0xFF);
    const CrcParams plain{8, poly, 0x00, false, false, 0x00};
    const CrcParams init{8, poly, 0xFF, false, false, 0x00};
    const CrcParams xorout{8, poly, 0x00, false, false, 0xFF};
    // The copy detaches when it is written to, so m_setting.data stays as it was. 0x80 is the bit
    // an unreflected CRC takes in first.
    QByteArray damaged = data;
    damaged[0] = static_cast<char>(damaged[0] ^ 0x80);

    QString html = u"<h3>"_s + tr("初值和结果异或改变每个 CRC，却不改变哪些差错能检出").toHtmlEscaped() + u"</h3><p>"_s +
                   tr("你的数据 %1（%2 字节），生成多项式 %3；第二列是把第 1 位翻转之后的 CRC：")
                       .arg(crc8::hexSpaced(data).trimmed())
                       .arg(data.size())
                       .arg(crc8::generatorText(m_setting.generator))
                       .toHtmlEscaped() +
                   u"</p><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr><th>"_s + tr("参数") +
                   u"</th><th>"_s + tr("原数据的 CRC") + u"</th><th>"_s + tr("翻转一位后的 CRC") + u"</th><th>"_s +
                   tr("两者的异或") + u"</th></tr>"_s;
    const auto row = [&](const QString &name, const CrcParams &p) {
        // With polynomial 07H and the single byte 01H, the damaged byte is 81H. The plain CRCs are
        // 07H and 8EH, with initial value FFH they are F4H and 7DH, with final XOR FFH they are
        // F8H and 71H; the XOR of each pair is 89H.
        const std::uint32_t a = crcOf(p, data), b = crcOf(p, damaged);
        html += u"<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>"_s.arg(name.toHtmlEscaped(), hexOf(a, 8),
                                                                              hexOf(b, 8), hexOf(a ^ b, 8));
    };
    row(tr("初值 00H，结果不异或（本程序）"), plain);
    row(tr("初值 FFH"), init);
    row(tr("结果异或 FFH"), xorout);
    html += u"</table><p>"_s +
            tr("三行的异或完全相同：一个差错让 CRC 改变多少，只取决于差错本身，与初值和结果异或无关。在长度固定的帧上，"
               "初值只给每个 CRC 异或上同一个常数 %1（初值走过 %2 个字节后留下的余数），结果异或也只异或上一个常数。"
               "接收端比较的两个值都带着同一个常数，所以一个差错漏检，当且仅当它在本程序的 CRC-8 下也漏检。")
                .arg(hexOf(crcOf(init, data) ^ crcOf(plain, data), 8))
                .arg(data.size())
                .toHtmlEscaped() +
            u"</p><h3>"_s + tr("初值能检出的：帧前多出的零字节").toHtmlEscaped() +
            u"</h3><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr><th>"_s + tr("帧") + u"</th><th>"_s +
            tr("初值 00H") + u"</th><th>"_s + tr("初值 FFH") + u"</th></tr>"_s;
    // For the same byte 01H, the column for initial value 00H stays at 07H for each number of
    // leading zeros, while the one for FFH goes from F4H to D0H with the first zero byte.
    for (int zeros = 0; zeros <= 2; ++zeros) {
        const QByteArray framed = QByteArray(zeros, '\0') + data;
        html += u"<tr><td>%1</td><td>%2</td><td>%3</td></tr>"_s.arg(crc8::hexSpaced(framed).trimmed().toHtmlEscaped(),
                                                                    hexOf(crcOf(plain, framed), 8),
                                                                    hexOf(crcOf(init, framed), 8));
    }
    html += u"</table><p>"_s +
            tr("初值为 0 时，寄存器读入开头的零字节后仍然是 0，所以帧前多出或丢掉零字节时 CRC 不变，接收端看不出来；"
               "初值 FFH 让寄存器一开始就不是 0，每个零字节都会改变它，这样的差错就能检出。它改变了帧的长度，"
               "所以不在上面“长度固定”的说法之内。")
                .toHtmlEscaped() +
            u"</p>"_s;
    TextInit->setHtml(html);
}

void OtherCrcsPage::scheduleWidths()
{
    // A run in progress is left to finish, as its tables stay valid under their keys; widthsDone()
    // then starts again with the newest setting.
    if (m_computing) {
        m_again = true;
        return;
    }
    m_again = false;
    m_cancelled = false;
    const int mainBytes = static_cast<int>(std::min<qsizetype>(m_setting.data.size(), crc8::kMaxTabledFrameBits / 8));
    QList<Job> jobs;
    // A table holds both error models at every bit count, so a changed error setting needs no new
    // job, and a changed generator needs only the CRC-8 ones. With a 1500-byte payload and no main
    // data there are 16 lengths, so the first run has 80 jobs.
    for (const auto &g : compared(m_setting.generator))
        for (const int bytes : chartLengths(mainBytes, m_payloadBytes))
            if (!m_tables.count({g.width, g.poly, bytes}))
                jobs.push_back({g.width, g.poly, bytes});
    if (jobs.isEmpty()) {
        showWidths();
        return;
    }
    // The longest 32-bit counts first, so the two cores finish together.
    std::sort(jobs.begin(), jobs.end(), [](const Job &a, const Job &b) {
        return std::pair(a.width, a.dataBytes) > std::pair(b.width, b.dataBytes);
    });
    m_computing = true;
    // Each run gets its own flag. The job captures the pointer by value and nothing of the page,
    // so the flag lives as long as any job that reads it.
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    auto cancel = m_cancel;
    m_watcher.setFuture(QtConcurrent::mapped(jobs, [cancel](const Job &j) {
        const auto go = [&cancel](int, int) { return !*cancel; };
        // The frame length is in bits and includes the check bits: 1500 bytes with CRC-32 make 8 *
        // 1500 + 32 = 12032.
        return Done{j, crc8::wideMissTable(j.width, j.poly, 8 * std::int64_t{j.dataBytes} + j.width, go)};
    }));
    // Called with the run under way, this shows the progress bar and the figures already known,
    // the others being marked as in progress.
    showWidths();
}

// m_computing stays set until the watcher reports the end, so no second run can start while jobs
// are still winding down.
void OtherCrcsPage::ButtonCancelClick()
{
    if (!m_computing)
        return;
    m_cancelled = true;
    if (m_cancel)
        *m_cancel = true;
    m_watcher.cancel();
}

void OtherCrcsPage::widthsDone()
{
    // Must be cleared before scheduleWidths(), which would otherwise only set m_again and return.
    // After a cancel no new run follows from here, even if one was asked for meanwhile.
    m_computing = false;
    if (m_again && !m_cancelled) {
        scheduleWidths();
        return;
    }
    showWidths();
}

void OtherCrcsPage::showWidths()
{
    const bool running = m_computing;
    ProgressWidths->setVisible(running);
    ButtonCancel->setVisible(running);
    const Model model = shownModel(m_setting.error);
    const QString modelName = model.burst ? tr("突发差错 %1 位").arg(model.bits) : tr("随机差错 %1 位").arg(model.bits);
    const int mainBytes = static_cast<int>(m_setting.data.size());

    // Both are set by the lambdas below while the cells are filled, so the status text can be
    // chosen only after the loop.
    bool anyBound = false, missing = false;
    const auto lookup = [&](const Compared &g, int bytes) -> const crc8::WideMissTable * {
        const auto it = m_tables.find({g.width, g.poly, bytes});
        if (it == m_tables.end()) {
            missing = true;
            return nullptr;
        }
        return &it->second;
    };
    const auto missOf = [&](const crc8::WideMissTable &t) -> const crc8::WideMiss & {
        return (model.burst ? t.burst : t.random)[static_cast<std::size_t>(model.bits)];
    };
    const auto chanceText = [&](const crc8::WideMissTable *t) -> QString {
        if (!t)
            return running ? tr("计算中…") : tr("未算出");
        const crc8::WideMiss &m = missOf(*t);
        // One inexact cell is enough to make the status explain the "≤" sign. Points that appear
        // only on the chart do not count for it.
        anyBound = anyBound || !m.exact;
        return (m.exact ? QString() : u"≤ "_s) + QString::fromStdString(m.p.significant(4));
    };
    const auto distanceText = [&](const crc8::WideMissTable *t) -> QString {
        if (!t)
            return running ? tr("计算中…") : tr("未算出");
        return (t->distanceAtLeast ? u"≥"_s : QString()) + QString::number(t->distance);
    };

    std::vector<chart::WidthsChart::Curve> curves;
    const auto gens = compared(m_setting.generator);
    for (std::size_t i = 0; i < gens.size(); ++i) {
        const Compared &g = gens[i];
        const QString name = g.width == 8 ? u"CRC-8 %1"_s.arg(crc8::generatorText(m_setting.generator))
                                          : u"CRC-%1 %2"_s.arg(g.width).arg(hexOf(g.poly, g.width));
        // Without main data there is no lookup, so the dashes in those two columns are not taken
        // for figures a cancelled run left out.
        const auto *atMain = mainBytes > 0 ? lookup(g, mainBytes) : nullptr;
        const auto *atPayload = lookup(g, m_payloadBytes);
        const QStringList texts{name, mainBytes > 0 ? chanceText(atMain) : tr("—"),
                                mainBytes > 0 ? distanceText(atMain) : tr("—"), chanceText(atPayload),
                                distanceText(atPayload)};
        for (int c = 0; c < texts.size(); ++c) {
            QTableWidgetItem *item = cell(texts[c]);
            if (c == 0)
                item->setForeground(chart::WidthsChart::colour(i));
            TableWidths->setItem(static_cast<int>(i), c, item);
        }
        chart::WidthsChart::Curve curve{name, chart::WidthsChart::colour(i), {}};
        for (const int bytes : chartLengths(mainBytes, m_payloadBytes)) {
            // Searches the map directly instead of through lookup(): a length not yet counted just
            // leaves its point out of the curve and does not affect the status.
            const auto it = m_tables.find({g.width, g.poly, bytes});
            if (it == m_tables.end())
                continue;
            const crc8::WideMiss &m = missOf(it->second);
            curve.points.push_back({static_cast<double>(bytes), m.p.value(), m.exact, it->second.distance,
                                    it->second.distanceAtLeast});
        }
        curves.push_back(std::move(curve));
    }
    // Two lines a header: the length, then the figure.
    const QString here = mainBytes > 0 ? tr("本帧 %1 字节").arg(mainBytes) : tr("本帧");
    const QString payload = tr("%1 字节").arg(m_payloadBytes);
    const QStringList headers{tr("CRC"), here + u'\n' + tr("漏检概率"), here + u'\n' + tr("汉明距离"),
                              payload + u'\n' + tr("漏检概率"), payload + u'\n' + tr("汉明距离")};
    TableWidths->setHorizontalHeaderLabels(headers);
    // The height set in the constructor was measured before these two-line labels existed, so it
    // is measured again; otherwise the taller header would cut off the last row.
    TableWidths->setFixedHeight(TableWidths->horizontalHeader()->sizeHint().height() +
                                5 * TableWidths->verticalHeader()->defaultSectionSize() + 2 * TableWidths->frameWidth());

    QString status;
    // The order matters: unfinished or cancelled figures are reported before the remark on bounds,
    // and "all exact" is left for when none of these holds.
    if (running)
        status = tr("正在精确计数 32 位 CRC 的漏检差错…");
    else if (m_cancelled && missing)
        status = tr("已取消：“未算出”的数值没有算。");
    else if (anyBound)
        status = tr("“≤”是上界：32 位 CRC 的 5 位以上随机差错无法在合理时间内精确计数。其余都是精确值。");
    else
        status = tr("全部是精确值。");
    if (mainBytes < 1)
        status = tr("主窗口没有数据：表中只有 %1 字节的数值。").arg(m_payloadBytes) + u' ' + status;
    lab::setShown(LabelWidthsStatus, status + u' ' +
                                         (m_setting.error.count < 1
                                              ? tr("模型：%1（主窗口的差错设置为“无”，用它代替）。").arg(modelName)
                                              : tr("模型：%1，即主窗口的差错设置。").arg(modelName)));
    // During a run the previous chart stays on view, and the new one is drawn once at the end.
    if (!running) {
        const chart::WidthsChart::Texts texts{tr("%1：漏检概率（实线，左轴）与汉明距离（虚线，右轴）").arg(modelName),
                                              tr("数据字节数"), tr("漏检概率")};
        auto drawn = chart::WidthsChart::chart(curves, texts, mainBytes, m_payloadBytes);
        // QChartView takes ownership of the new chart and hands the old one back to the caller, so
        // the old pointer is fetched before the exchange and deleted after it.
        QChart *old = m_chartView->chart();
        m_chartView->setChart(drawn.release());
        delete old;
    }
}
