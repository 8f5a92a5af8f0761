/*
 * Compares several check codes on the main window's current data: how likely each misses an error,
 * which small change of the data fools it, and how it fares on the frames really sent. refresh()
 * is the way in; when data or generator differ from m_computed it calls schedule(), which runs
 * compute() at once for short data and otherwise on a worker thread that ends in arrived(). The
 * vectors of m_computed run parallel to its codes, and a code's index is its row in both tables.
 * frameSent() feeds m_tally separately, and fillCounts() joins those counts to the rows.
 */
#include "forms/lab/CodesPage.h"

#include "chart/CodesChart.h"
#include "controls/Fonts.h"
#include "core/CodeSearch.h"
#include "core/Crc8.h"
#include "core/Hex.h"
#include "forms/lab/LabText.h"

#include <QChartView>
#include <QHeaderView>
#include <QScrollBar>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;
using namespace crc8::codes;
using lab::setShown;

namespace {

enum Column { ColumnBits, ColumnFrame, ColumnRandom, ColumnSent, ColumnCaught, ColumnObserved, ColumnCount };
enum FoolColumn { FoolBits, FoolPositions, FoolCrc8, FoolColumnCount };

// The span borrows the array's bytes without copying them, so the array must outlive it and stay
// unchanged while it is used.
std::span<const std::uint8_t> bytesOf(const QByteArray &a)
{
    return {reinterpret_cast<const std::uint8_t *>(a.constData()), static_cast<std::size_t>(a.size())};
}

// Returns a pointer into the table, or null when the error count is 0 or above kMaxFlips, which
// the tables show as a dash. A burst shorter than kMinBurst is looked up as a random error.
const Chance *chanceOf(const ChanceTable &t, const crc8::ErrorSetting &e)
{
    if (e.count < 1 || e.count > kMaxFlips)
        return nullptr;
    if (e.count >= kMinBurst && e.kind == crc8::ErrorKind::Burst)
        return &t.burst[static_cast<std::size_t>(e.count)];
    return &t.random[static_cast<std::size_t>(e.count)];
}

QString chanceText(const Chance &c)
{
    // A chance that is not exact is an upper bound, and the sign in front tells the reader so.
    return (c.exact ? QString() : u"≤ "_s) + QString::fromStdString(c.text(4));
}

QTableWidgetItem *cell(QTableWidget *t, int row, int column)
{
    QTableWidgetItem *item = t->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The table owns the item from here on. Its alignment is set just this once, so a caller
        // that wants another one sets it after the cell exists.
        t->setItem(row, column, item);
    }
    return item;
}

// Writes text, font and background only where they differ, so refilling with the same values
// leaves the item untouched. With best false it also takes away the bold type and green ground of
// an earlier fill.
void setCell(QTableWidget *t, int row, int column, const QString &text, bool best = false)
{
    QTableWidgetItem *item = cell(t, row, column);
    if (item->text() != text)
        item->setText(text);
    QFont f = t->font();
    f.setBold(best);
    if (item->font() != f)
        item->setFont(f);
    const QBrush back = best ? QBrush(QColor(0xCC, 0xEE, 0xCC)) : QBrush();
    if (item->background() != back)
        item->setBackground(back);
}

// Tall enough for every row, no scrolling down; room for a sideways bar where the
// table may have one (the lab narrowed beside the main window).
void fitRows(QTableWidget *t)
{
    const int bar = t->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff ? 0 : t->horizontalScrollBar()->sizeHint().height();
    // Needs the row count set beforehand. It multiplies by the default row height, which fits
    // because the constructor fixes the rows at that size.
    t->setFixedHeight(t->horizontalHeader()->sizeHint().height()
                      + t->rowCount() * t->verticalHeader()->defaultSectionSize() + 2 * t->frameWidth() + bar);
}

// Lowest chance of a column: compared exactly, bounds never count as best.
std::vector<bool> bestOf(const std::vector<const Chance *> &column)
{
    std::vector<bool> best(column.size(), false);
    const Chance *low = nullptr;
    // Fractions are compared by cross-multiplying, which avoids rounding: 1/3 against a low of 2/5
    // gives 1*5 < 2*3, so 1/3 becomes the new low. This relies on positive denominators.
    for (const Chance *c : column)
        if (c && c->exact && (!low || c->num * low->den < low->num * c->den))
            low = c;
    // With no exact chance in the column nothing is marked, not even the smallest bound.
    if (!low)
        return best;
    // The second pass marks ties too: 1/4 and 2/8 are both best, since 1*8 == 2*4.
    for (std::size_t i = 0; i < column.size(); ++i)
        best[i] = column[i] && column[i]->exact && column[i]->num * low->den == low->num * column[i]->den;
    return best;
}

// The CRC-8 frame of the data with these data bits flipped: does the link's receiver see it?
bool linkCatches(const QByteArray &data, int word, const std::vector<int> &flips)
{
    const Code c = crc8Of(word);
    Codeword w = encode(c, bytesOf(data));
    // The check bits stay those of the undamaged data, as they would when the channel damages data
    // bits alone.
    for (const int p : flips)
        flip(w, p);
    return !accepts(c, w);
}

} // namespace

CodesPage::CodesPage(QWidget *parent)
    : LabPage(parent)
{
    setupUi(this);
    TableChances->setColumnCount(ColumnCount);
    TableChances->setHorizontalHeaderLabels({tr("校验位"), tr("本帧"), tr("随机数据"), tr("计数"), tr("检出"), tr("观测漏检率")});
    TableFool->setColumnCount(FoolColumnCount);
    TableFool->setHorizontalHeaderLabels({tr("位数"), tr("翻转的数据位（从 0 数起）"), tr("CRC-8")});
    for (QTableWidget *t : {TableChances, TableFool}) {
        t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
        t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // Every figure whole: narrowed, the table scrolls sideways rather than cut them.
    TableChances->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    TableChances->horizontalHeader()->setStretchLastSection(true);
    TableChances->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    TableFool->horizontalHeader()->setSectionResizeMode(FoolPositions, QHeaderView::Stretch);
    TableFool->horizontalHeader()->setSectionResizeMode(FoolBits, QHeaderView::ResizeToContents);
    TableFool->horizontalHeader()->setSectionResizeMode(FoolCrc8, QHeaderView::ResizeToContents);
    LabelFoolBits->setFont(layoutFont(u"Courier New"_s, 13));
    ChartChances->setRenderHint(QPainter::Antialiasing);

    connect(&m_watcher, &QFutureWatcher<Computed>::finished, this, &CodesPage::arrived);
    connect(ButtonResetCounts, &QPushButton::clicked, this, &CodesPage::ButtonResetCountsClick);
    connect(ButtonSendFool, &QPushButton::clicked, this, &CodesPage::ButtonSendFoolClick);
    // Selecting a row from code fires this as well, so fillFool() can reach showFoolBits() through
    // its selectRow().
    connect(TableFool, &QTableWidget::itemSelectionChanged, this, &CodesPage::showFoolBits);
}

// Blocks until a running compute() has ended, so that no work outlives the page; destroying the
// page can therefore take as long as one computation.
CodesPage::~CodesPage() { m_watcher.waitForFinished(); }

void CodesPage::frameSent(const crc8::SendOutcome &outcome)
{
    // A send is counted only if the channel step ran and the receiver checked the frame.
    if (!outcome.channel.ran || !outcome.checked)
        return;
    // The sent frame ends in its CRC byte; without it the tally holds plain data that fillCounts()
    // can compare with m_computed.data.
    m_tally.add(outcome.sent.chopped(1), outcome.generator, outcome.channel.errorBits, outcome.kind, outcome.passed);
}

// Works on its arguments and returns everything by value, touching no member of the page, which is
// what lets it run on a worker thread.
CodesPage::Computed CodesPage::compute(QByteArray data, int word)
{
    Computed c;
    c.data = data;
    c.word = word;
    c.codes = standardCodes(word);
    for (const Code &code : c.codes) {
        const Codeword w = encode(code, bytesOf(data));
        c.actual.push_back(chances(code, w, DataModel::Actual));
        // Where the data make no difference to a code, the table just worked out for this frame
        // serves for random data as well, saving a second calculation.
        c.random.push_back(dependsOnData(code) ? chances(code, w, DataModel::Random) : c.actual.back());
        c.fool.push_back(smallestMiss(code, w));
        // The entry is false too when no fooling error was found, so readers of crc8Catches look
        // at fool for emptiness first.
        c.crc8Catches.push_back(!c.fool.back().empty() && linkCatches(data, word, c.fool.back()));
    }
    return c;
}

void CodesPage::schedule(const LabSetting &s)
{
    if (s.data.isEmpty() || s.data.size() > kMaxCodeDataBytes)
        return;
    // Short data skip the thread, but not while a run is in progress: its result would arrive
    // later and overwrite this newer one.
    if (s.data.size() <= kAtOnceBytes && !m_watcher.isRunning()) {
        m_computed = compute(s.data, s.generator);
        shown();
        return;
    }
    if (m_watcher.isRunning()) {
        // Only a flag is kept, not the setting. arrived() reads the setting afresh, so of several
        // changes made during a run, the latest is what gets computed.
        m_again = true;
        return;
    }
    m_again = false;
    m_pending = true;
    m_watcher.setFuture(QtConcurrent::run(&CodesPage::compute, s.data, s.generator));
}

void CodesPage::arrived()
{
    // The result may already be out of date here. It is taken all the same, and refresh() below
    // compares it with the present setting before filling the chances.
    m_computed = m_watcher.result();
    m_pending = false;
    shown();
    if (m_again)
        schedule(setting());
    refresh(setting());
}

void CodesPage::shown()
{
    // A count and a chart kind of -1 match no real setting, so the next refresh() with current
    // results rebuilds the chances and the chart. The fool table depends on data and generator
    // alone and is filled right here.
    m_shownError = {-1, crc8::ErrorKind::Random};
    m_chartKind = -1;
    fillFool();
}

// The inner tabs not on top keep the places of their first layout until shown; lay them
// out at the size of the one on top, so that their texts are placed for the language
// and the zoom in effect.
void CodesPage::layOutInnerTabs()
{
    const QWidget *top = TabsCodes->currentWidget();
    if (!top)
        return;
    for (int i = 0; i < TabsCodes->count(); ++i) {
        QWidget *tab = TabsCodes->widget(i);
        if (tab == top)
            continue;
        // The size has to be set first, because activate() places the controls within the geometry
        // the tab has at that moment.
        tab->setGeometry(top->geometry());
        if (tab->layout())
            tab->layout()->activate();
    }
}

void CodesPage::resizeEvent(QResizeEvent *event)
{
    LabPage::resizeEvent(event);
    layOutInnerTabs();
}

void CodesPage::showEvent(QShowEvent *event)
{
    LabPage::showEvent(event);
    layOutInnerTabs();
}

void CodesPage::refresh(const LabSetting &s)
{
    // Empty data never count as current, although m_computed also holds empty data before the
    // first result.
    const bool current = !s.data.isEmpty() && s.data == m_computed.data && s.generator == m_computed.word;
    if (!current && !m_watcher.isRunning())
        schedule(s);
    else if (!current)
        m_again = true;
    showSetting(s);
    if (current && (s.error.count != m_shownError.count || s.error.kind != m_shownError.kind)) {
        fillChances(s);
        m_shownError = s.error;
    }
    fillCounts();
}

void CodesPage::showSetting(const LabSetting &s)
{
    QString errors = tr("无差错");
    // Uses the same limit as chanceOf(), so the words name the kind of error whose chances the
    // table shows.
    if (s.error.count >= kMinBurst && s.error.kind == crc8::ErrorKind::Burst)
        errors = tr("突发差错 %1 位").arg(s.error.count);
    else if (s.error.count >= 1)
        errors = tr("随机差错 %1 位").arg(s.error.count);
    QString text;
    if (s.data.isEmpty())
        text = tr("主窗口的数据为空：没有帧可比较。");
    else
        text = tr("主窗口：%1 个数据字节，CRC-8 生成多项式 %2，%3。").arg(s.data.size()).arg(crc8::generatorText(s.generator), errors);
    // Compared again instead of taken from refresh(): schedule() may have computed short data in
    // between, and then the note about calculating must not appear.
    const bool current = s.data == m_computed.data && s.generator == m_computed.word;
    if (!s.data.isEmpty() && !current)
        text += u' ' + tr("正在计算……");
    setShown(LabelSetting, text);
}

void CodesPage::fillChances(const LabSetting &s)
{
    const auto &codes = m_computed.codes;
    TableChances->setRowCount(static_cast<int>(codes.size()));
    QStringList names;
    for (const Code &c : codes)
        names << QString::fromStdString(c.name());
    TableChances->setVerticalHeaderLabels(names);

    // These point into m_computed and hold only until it is next replaced, so they stay local to
    // this call.
    std::vector<const Chance *> frame, random;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        frame.push_back(chanceOf(m_computed.actual[i], s.error));
        random.push_back(chanceOf(m_computed.random[i], s.error));
    }
    const auto bestFrame = bestOf(frame), bestRandom = bestOf(random);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const int row = static_cast<int>(i);
        setCell(TableChances, row, ColumnBits, QString::number(codes[i].width));
        const QString dash = u"—"_s;
        setCell(TableChances, row, ColumnFrame, frame[i] ? chanceText(*frame[i]) : dash, bestFrame[i]);
        setCell(TableChances, row, ColumnRandom, random[i] ? chanceText(*random[i]) : dash, bestRandom[i]);
    }
    fitRows(TableChances);

    // The chart depends on the kind and not on the chosen count, so changing only the count keeps
    // it. Below kMinBurst the random chart is shown, in step with the table.
    const crc8::ErrorKind kind = s.error.count >= kMinBurst ? s.error.kind : crc8::ErrorKind::Random;
    if (static_cast<int>(kind) != m_chartKind)
        drawChart(kind);
    // Counts that are not empty now differ from this copy, so fillCounts() writes them into the
    // rebuilt rows.
    m_shownCounts.clear();
}

void CodesPage::drawChart(crc8::ErrorKind kind)
{
    m_chartKind = static_cast<int>(kind);
    QChart *old = ChartChances->chart();
    const chart::CodesChart::Texts texts{kind == crc8::ErrorKind::Random ? tr("本帧的漏检概率：随机差错")
                                                                          : tr("本帧的漏检概率：突发差错"),
                                         tr("差错位数"), tr("漏检概率", "axis"), tr("虚线：上界")};
    // The view takes over the new chart and gives the old one back to the caller, which is why the
    // old one is deleted here, and only after the swap.
    ChartChances->setChart(chart::CodesChart::missByErrors(m_computed.codes, m_computed.actual, kind, texts).release());
    delete old;
}

void CodesPage::fillCounts()
{
    const auto &counts = m_tally.counts();
    // The tally carries the data and generator its counts were made with; counts of another frame
    // are left out of the rows.
    const bool sameFrame = m_tally.data() == m_computed.data && m_tally.word() == m_computed.word;
    if (counts == m_shownCounts && TableChances->rowCount() > 0)
        return;
    m_shownCounts = counts;
    std::vector<double> rates;
    for (std::size_t i = 0; i < static_cast<std::size_t>(TableChances->rowCount()); ++i) {
        const int row = static_cast<int>(i);
        const bool have = sameFrame && i < counts.size() && counts[i].sent > 0;
        setCell(TableChances, row, ColumnSent, have ? QString::number(counts[i].sent) : QString());
        setCell(TableChances, row, ColumnCaught, have ? QString::number(counts[i].caught) : QString());
        // The observed miss rate: 8 sent and 6 caught give (8 - 6) / 8 = 0.25. A rate of -1 marks
        // a row with nothing to show and also avoids dividing by zero.
        const double rate = have ? double(counts[i].sent - counts[i].caught) / double(counts[i].sent) : -1;
        rates.push_back(rate);
    }
    // Starts above any possible rate. Comparing doubles for equality below is exact, because low
    // is a copy of one of the rates, and equal rates are all marked.
    double low = 2;
    for (const double r : rates)
        if (r >= 0)
            low = std::min(low, r);
    for (std::size_t i = 0; i < rates.size(); ++i)
        setCell(TableChances, static_cast<int>(i), ColumnObserved,
                rates[i] >= 0 ? QString::number(rates[i], 'g', 4) : QString(), rates[i] >= 0 && rates[i] == low);

    if (!sameFrame || counts.empty() || counts.front().sent == 0) {
        setShown(LabelCounts, tr("计数：主窗口在当前数据和差错设置下还没有发送受损的帧。"));
        return;
    }
    const QString errors = m_tally.kind() == crc8::ErrorKind::Burst ? tr("突发差错 %1 位").arg(m_tally.bits())
                                                                     : tr("随机差错 %1 位").arg(m_tally.bits());
    setShown(LabelCounts, tr("计数：主窗口以%1发送了 %2 个受损的帧（数据或设置一变就重新计数）。")
                              .arg(errors)
                              .arg(counts.front().sent));
}

void CodesPage::fillFool()
{
    const auto &codes = m_computed.codes;
    TableFool->setRowCount(static_cast<int>(codes.size()));
    QStringList names;
    for (const Code &c : codes)
        names << QString::fromStdString(c.name());
    TableFool->setVerticalHeaderLabels(names);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const int row = static_cast<int>(i);
        const std::vector<int> &e = m_computed.fool[i];
        QStringList positions;
        for (const int p : e)
            positions << QString::number(p);
        const bool none = e.empty();
        setCell(TableFool, row, FoolBits, none ? u"—"_s : QString::number(e.size()));
        setCell(TableFool, row, FoolPositions, none ? tr("没有 %1 位以内的").arg(kMaxSearchBits) : positions.join(u", "_s));
        setCell(TableFool, row, FoolCrc8,
                none ? QString() : m_computed.crc8Catches[i] ? tr("检出", "verdict") : tr("漏检", "verdict"));
        // Cells are made right-aligned for figures; a list of positions reads better from the
        // left.
        cell(TableFool, row, FoolPositions)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    fitRows(TableFool);
    if (TableFool->selectedItems().isEmpty() && !codes.empty())
        TableFool->selectRow(1); // sum8: the classic case
    // Called directly as well, since a selection that stayed on its row sends no signal although
    // the error behind it may have changed.
    showFoolBits();
}

// The data bytes the error touches, before and after, the flipped bits marked.
void CodesPage::showFoolBits()
{
    const auto rows = TableFool->selectionModel() ? TableFool->selectionModel()->selectedRows() : QModelIndexList{};
    const int row = rows.isEmpty() ? -1 : rows.first().row();
    // A row of -1 means nothing is selected and clears the text; a selected row without a fooling
    // error gets a sentence saying so.
    if (row < 0 || row >= static_cast<int>(m_computed.fool.size()) || m_computed.fool[static_cast<std::size_t>(row)].empty()) {
        LabelFoolBits->setText(row < 0 ? QString() : tr("这一码在本帧上没有 %1 位以内只改数据就能骗过的差错。").arg(kMaxSearchBits));
        ButtonSendFool->setEnabled(false);
        return;
    }
    const std::vector<int> &e = m_computed.fool[static_cast<std::size_t>(row)];
    std::vector<int> bytes;
    // Several flips may fall into one byte, which is listed once: positions 3, 9 and 10 give bytes
    // 0 and 1.
    for (const int p : e)
        if (std::find(bytes.begin(), bytes.end(), p / 8) == bytes.end())
            bytes.push_back(p / 8);
    std::sort(bytes.begin(), bytes.end());
    QString html = u"<table cellspacing='0' cellpadding='1'>"_s;
    for (const int b : bytes) {
        const auto value = static_cast<std::uint8_t>(m_computed.data[b]);
        QString before, after;
        for (int bit = 0; bit < 8; ++bit) {
            // Positions count from the most significant bit of byte 0. Position 10 is bit 2 of
            // byte 1; if that byte is 32H, shifting right by 5 leaves 1, and the flipped byte
            // reads 12H.
            const int p = 8 * b + bit;
            const bool one = (value >> (7 - bit)) & 1u;
            const bool flipped = std::find(e.begin(), e.end(), p) != e.end();
            before += one ? u'1' : u'0';
            after += flipped ? u"<b><font color='#C00000'>"_s + (one ? u'0' : u'1') + u"</font></b>"_s
                             : QString(one ? u'1' : u'0');
        }
        html += tr("<tr><td>字节 %1：</td><td>%2</td><td>&nbsp;→&nbsp;</td><td>%3</td></tr>").arg(b).arg(before, after);
    }
    html += u"</table>"_s;
    const QString name = QString::fromStdString(m_computed.codes[static_cast<std::size_t>(row)].name());
    html += m_computed.crc8Catches[static_cast<std::size_t>(row)]
                ? tr("%1 的校验值不变，收方照单全收；主窗口的 CRC-8 检出了同一差错。").arg(name)
                : tr("%1 的校验值不变，收方照单全收；主窗口的 CRC-8 也漏检了同一差错。").arg(name);
    LabelFoolBits->setText(html);
    ButtonSendFool->setEnabled(canSendDamaged());
}

void CodesPage::ButtonResetCountsClick()
{
    m_tally.reset();
    m_shownCounts.clear();
    fillCounts();
}

void CodesPage::ButtonSendFoolClick()
{
    const auto rows = TableFool->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    const std::size_t row = static_cast<std::size_t>(rows.first().row());
    if (row >= m_computed.fool.size() || m_computed.fool[row].empty())
        return;
    const LabSetting s = setting();
    // The positions were found for the data and generator in m_computed; on any other frame they
    // need not fool the code, so nothing is sent.
    if (s.data != m_computed.data || s.generator != m_computed.word) {
        setShown(LabelSendFool, tr("主窗口的数据或生成多项式已变，请等新的结果。"));
        return;
    }
    // Positions number the data bits from 0, and a frame begins with its data, so the same numbers
    // fit the frame.
    requestSendDamaged(m_computed.fool[row]);
    // The message comes from the computed verdict, not from an answer of the receiver.
    setShown(LabelSendFool, m_computed.crc8Catches[row] ? tr("已发送：主窗口的接收方显示“error!”。")
                                                         : tr("已发送：主窗口的接收方显示“ok!”，CRC-8 也被骗过。"));
}
