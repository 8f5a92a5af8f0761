/*
 * Walks through a CRC computation step by step and draws the same moment as a circuit, a long
 * division, a listing, a lookup table and a sentence. refresh() and the choice between sender and
 * receiver lead to rebuild(), which computes the whole trace at once and returns to position 0.
 * After that each move, by button, key or timer, goes through moveTo(), which clamps m_position,
 * and showPosition() redraws the views from m_trace and that number. Stepping back therefore just
 * reads an earlier point of the same trace.
 */
#include "forms/lab/TracePage.h"

#include "core/Crc8.h"
#include "core/Frame.h"
#include "core/Hex.h"
#include "core/Listing.h"

#include <QEvent>
#include <QHeaderView>
#include <QShortcut>
#include <QTimer>

#include <algorithm>

using namespace crc8;
using namespace Qt::StringLiterals;

namespace {

// Two digits with a leading zero and the suffix H: 7 becomes 07H and 171 becomes ABH.
QString hex2(int v) { return u"%1H"_s.arg(v, 2, 16, QChar(u'0')).toUpper(); }

// At most `keep` bytes of a long sequence, then an ellipsis.
QString shortHex(const QByteArray &bytes, int keep = 12)
{
    if (bytes.size() <= keep)
        return hexSpaced(bytes).trimmed();
    return hexSpaced(bytes.left(keep)) + u"…"_s;
}

} // namespace

TracePage::TracePage(QWidget *parent) : LabPage(parent), m_run(new QTimer(this)), m_listing(byteCrcListing())
{
    setupUi(this);
    Listing->setLines(m_listing);
    // Two lines for what a step did, so the page does not jump as the text grows.
    LabelStep->setMinimumHeight(2 * LabelStep->fontMetrics().lineSpacing() + 4);
    LabelStep->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Splitter->setStretchFactor(0, 3);
    Splitter->setStretchFactor(1, 2);

    // The table: rows by the high digit of the index, columns by the low one.
    QStringList heads;
    for (int i = 0; i < 16; ++i)
        heads << QString::number(i, 16).toUpper();
    Table->setHorizontalHeaderLabels(heads);
    QStringList rowHeads;
    for (int i = 0; i < 16; ++i)
        rowHeads << QString::number(i, 16).toUpper() + u'0';
    Table->setVerticalHeaderLabels(rowHeads);
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Table->horizontalHeader()->setMinimumSectionSize(10);
    Table->verticalHeader()->setMinimumSectionSize(10);
    // Small and unelided, so that all 256 entries stay readable at the lab's least size.
    QFont small = Table->font();
    // pixelSize() is -1 for a font set in points, and then QFontInfo supplies the real size. Two
    // pixels are taken off, but never below 9: 12 gives 10, and 10 gives 9.
    small.setPixelSize(std::max(9, small.pixelSize() > 0 ? small.pixelSize() - 2 : QFontInfo(small).pixelSize() - 2));
    Table->setFont(small);
    Table->horizontalHeader()->setFont(small);
    Table->verticalHeader()->setFont(small);
    Table->setTextElideMode(Qt::ElideNone);
    Table->setWordWrap(false);
    Table->setShowGrid(true);
    // The 256 cells are created once; rebuild() only changes their text and relies on every item
    // being there.
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c) {
            auto *item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            Table->setItem(r, c, item);
        }
    LabelTable->setText(tr("T[r] 是寄存器 r 走完八步后的值，八步只看 CRC ^= Ch 之后的寄存器，"
                           "所以 crc = T[crc ^ byte] 一次查表就做完一个字节的八步。"));

    connect(ButtonStart, &QToolButton::clicked, this, &TracePage::toStart);
    connect(ButtonBack, &QToolButton::clicked, this, &TracePage::stepBack);
    connect(ButtonBit, &QToolButton::clicked, this, &TracePage::stepBit);
    connect(ButtonByte, &QToolButton::clicked, this, &TracePage::stepByte);
    connect(ButtonEnd, &QToolButton::clicked, this, &TracePage::toEnd);
    connect(ButtonRun, &QToolButton::clicked, this, &TracePage::toggleRun);
    // One of the two radio buttons is enough: choosing the other one toggles this one too, and
    // connecting both would rebuild twice.
    connect(RadioSender, &QRadioButton::toggled, this, [this] { rebuild(); });
    // The buttons take no focus; a click on them hands it to the page, so that the keys
    // step the page afterwards instead of moving the lab's tabs.
    setFocusPolicy(Qt::StrongFocus);
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(ButtonStart), static_cast<QAbstractButton *>(ButtonBack),
                               static_cast<QAbstractButton *>(ButtonBit), static_cast<QAbstractButton *>(ButtonByte),
                               static_cast<QAbstractButton *>(ButtonEnd), static_cast<QAbstractButton *>(ButtonRun),
                               static_cast<QAbstractButton *>(RadioSender), static_cast<QAbstractButton *>(RadioReceiver)})
        connect(b, &QAbstractButton::clicked, this, [this] { setFocus(Qt::MouseFocusReason); });
    connect(SliderSpeed, &QSlider::valueChanged, this, [this] {
        showSpeed();
        if (running()) { // the new speed at once
            // toggleRun() starts a run only when none is active, so the timer stops first. With
            // the slider at its top position the same call jumps to the end instead.
            m_run->stop();
            toggleRun();
        }
    });
    const std::pair<QKeySequence, void (TracePage::*)()> keys[] = {
        {QKeySequence(Qt::Key_Right), &TracePage::stepBit},
        {QKeySequence(Qt::SHIFT | Qt::Key_Right), &TracePage::stepByte},
        {QKeySequence(Qt::Key_Left), &TracePage::stepBack},
        {QKeySequence(Qt::Key_Home), &TracePage::toStart},
        {QKeySequence(Qt::Key_End), &TracePage::toEnd},
        {QKeySequence(Qt::Key_Space), &TracePage::toggleRun},
    };
    for (const auto &[key, slot] : keys) {
        auto *s = new QShortcut(key, this);
        // The keys work only while the page or one of its children has the focus, so arrows and
        // the space bar keep their meaning elsewhere in the window.
        s->setContext(Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, this, slot);
    }
    connect(m_run, &QTimer::timeout, this, &TracePage::runTick);
    TabListing->installEventFilter(this);

    showSpeed();
    // Builds the views before any setting has come, so the page also has to draw itself without a
    // valid trace.
    rebuild();
}

TracePage::~TracePage() = default;

bool TracePage::eventFilter(QObject *watched, QEvent *event)
{
    // The table's tab is laid out together with the listing's, so that it is ready,
    // every sentence whole, before it is first shown.
    if (watched == TabListing && event->type() == QEvent::Resize && TabTable->isHidden()) {
        TabTable->setGeometry(TabListing->geometry());
        TabTable->layout()->activate();
    }
    return LabPage::eventFilter(watched, event);
}

bool TracePage::running() const { return m_run->isActive(); }
bool TracePage::showsReceiver() const { return RadioReceiver->isChecked(); }

void TracePage::frameSent(const SendOutcome &outcome)
{
    // Kept only; refresh() starts the trace afresh, at most ten times a second.
    m_received = outcome.received;
    // Counting the sends, rather than comparing frames, lets a second send of the same frame
    // restart the trace as well.
    ++m_sends;
}

void TracePage::refresh(const LabSetting &setting)
{
    const bool first = !m_haveSetting;
    // Compared before m_setting is overwritten, while tracedBytes() below has to run after that
    // because it reads the new setting.
    const bool changed = setting.generator != m_setting.generator || setting.data != m_setting.data;
    m_setting = setting;
    m_haveSetting = true;
    if (first || changed || m_sends != m_sendsTraced || tracedBytes() != m_tracedBytes)
        rebuild();
}

QByteArray TracePage::tracedBytes() const
{
    if (!showsReceiver())
        return m_setting.data;
    // The last frame received stays the subject until the next send, even when the data in the
    // main window has changed meanwhile.
    if (!m_received.isEmpty())
        return m_received;
    // Before any send: the frame the current data would make.
    if (m_setting.data.isEmpty())
        return {};
    return frameOf(m_setting.data, m_setting.generator);
}

void TracePage::rebuild()
{
    // A run still going would count its positions in the old trace, so it stops before the trace
    // is replaced.
    m_run->stop();
    // These two record what the trace was made from; refresh() compares against them to decide
    // whether a new one is due.
    m_sendsTraced = m_sends;
    m_tracedBytes = tracedBytes();
    m_trace = traceCrc(m_setting.generator, m_tracedBytes);
    Division->setDivision(m_trace.division, 8);
    // The high digit of the index selects the row and the low digit the column: A7H goes to row
    // 10, column 7. Without a valid trace the cells are blanked.
    for (int r = 0; r < 256; ++r)
        Table->item(r >> 4, r & 15)->setText(m_trace.isValid() ? u"%1"_s.arg(m_trace.table[r], 2, 16, QChar(u'0')).toUpper()
                                                               : QString());

    const QString word = generatorText(m_setting.generator);
    const QString follow = tr("主窗口每发送一次或换一个生成多项式，追踪就从头开始。");
    if (!m_trace.isValid()) {
        LabelSource->setText((showsReceiver() ? tr("接收端还没有帧：先在主窗口输入数据。")
                                              : tr("数据为空：先在主窗口输入数据。"))
                             + u' ' + follow);
    } else {
        const QString what = showsReceiver()
            ? tr("接收端收到的帧 %1（%2 字节），生成多项式 %3。").arg(shortHex(m_tracedBytes)).arg(m_tracedBytes.size()).arg(word)
            : tr("发送端的数据 %1（%2 字节），生成多项式 %3。").arg(shortHex(m_tracedBytes)).arg(m_tracedBytes.size()).arg(word);
        LabelSource->setText(what
                             + tr("寄存器从 00H 开始跑过这些字节，后面什么也不跟：它算的是 M(x)·x^8 除以 G(x) 的余数，"
                                  "除法的每一列是一步。")
                             + follow);
    }
    LabelListing->setText(tr("genPoly 在这里是主窗口的生成多项式 %1。").arg(word));
    // Comes last, since drawing the position reads the new trace.
    moveTo(0);
}

void TracePage::moveTo(int position)
{
    // The clamp is why the step methods can add or subtract 1 without looking at the ends.
    m_position = std::clamp(position, 0, lastPosition());
    showPosition();
}

void TracePage::stepBit() { moveTo(m_position + 1); }
void TracePage::stepBack() { moveTo(m_position - 1); }
void TracePage::stepByte() { moveTo(nextByteBoundary(m_trace, m_position)); }
void TracePage::toStart() { moveTo(0); }
void TracePage::toEnd() { moveTo(lastPosition()); }

void TracePage::toggleRun()
{
    if (running()) {
        m_run->stop();
        showPosition();
        return;
    }
    // The slider has one position beyond the last entry of kRates, and it means going to the end
    // at once without the timer.
    if (SliderSpeed->value() >= int(std::size(kRates))) {
        toEnd();
        return;
    }
    // Starting a run at the end plays the trace again from the beginning.
    if (m_position >= lastPosition())
        moveTo(0);
    const int rate = kRates[SliderSpeed->value()];
    // A rate of 4 asks for 1000 / 4 = 250 ms between ticks. Where the quotient falls below kTickMs
    // the interval stays there, and runTick() makes up for it with several steps per tick.
    m_run->setInterval(std::max(kTickMs, 1000 / rate));
    m_run->start();
    showPosition();
}

void TracePage::runTick()
{
    // A batch of steps per tick, so that a fast run draws at most fifty times a second.
    const int rate = kRates[std::min(SliderSpeed->value(), int(std::size(kRates)) - 1)];
    // At 200 steps a second and a 20 ms interval this is 200 * 20 / 1000 = 4 steps. The integer
    // division can also give 0, as 3 * 333 / 1000 does, and without the max such a run would never
    // advance.
    const int batch = std::max(1, rate * m_run->interval() / 1000);
    const int target = std::min(m_position + batch, lastPosition());
    // The timer stops before the last move, so that showPosition() already finds the run ended and
    // labels the button for a new one.
    if (target >= lastPosition())
        m_run->stop();
    moveTo(target);
}

void TracePage::showSpeed()
{
    const int v = SliderSpeed->value();
    LabelSpeed->setText(v >= int(std::size(kRates)) ? tr("立即到结尾") : tr("每秒 %1 步").arg(kRates[v]));
}

void TracePage::showPosition()
{
    ButtonRun->setText(running() ? tr("暂停") : tr("运行"));
    const bool any = m_trace.isValid();
    for (QWidget *w : {ButtonStart, ButtonBack, ButtonBit, ButtonByte, ButtonEnd, ButtonRun})
        w->setEnabled(any);

    const TracePoint pt = pointAt(m_trace, m_position);
    // Used only for positions above 0, as the start has no point before it.
    const TracePoint before = pointAt(m_trace, m_position - 1);

    // The circuit.
    RegisterCircuit::State c;
    c.generator = m_setting.generator;
    c.cells = pt.reg;
    // XOR leaves a 1 in each cell that flipped: 07H followed by 0EH gives 09H, so cells 0 and 3
    // are marked.
    c.changed = m_position > 0 ? pt.reg ^ before.reg : 0;
    switch (pt.line) {
    case ListingLine::Entry:
        c.phase = RegisterCircuit::Phase::Idle;
        break;
    case ListingLine::XorIn:
        c.phase = RegisterCircuit::Phase::XorIn;
        c.byte = m_trace.perByte.at(pt.byteIndex).value;
        break;
    case ListingLine::Shift:
    case ListingLine::Plain:
        c.phase = RegisterCircuit::Phase::Shift;
        // Both kinds of shift share a phase; the feedback bit tells whether the generator was
        // folded in as well.
        c.feedback = m_trace.steps.at(pt.step).feedback ? 1 : 0;
        break;
    }
    Circuit->setState(c);

    // The division: a step marks its own column; the byte just folded in marks the
    // column of the next step on the line that holds the register's digits.
    int column = -1, row = -1;
    if (pt.step >= 0) {
        column = divisionColumn(m_trace, pt.step);
        row = divisionRow(m_trace, pt.step);
    } else if (pt.line == ListingLine::XorIn) {
        // Each byte takes eight steps, so byte 2 continues with step 16, counted from 0.
        const int next = pt.byteIndex * 8;
        column = divisionColumn(m_trace, next);
        // When that coming step has feedback, the mark goes one line above the row divisionRow()
        // gives for it.
        row = divisionRow(m_trace, next) - (m_trace.steps.at(next).feedback ? 1 : 0);
    }
    Division->setMark(column, row);

    // The listing.
    const TraceByte *b = pt.byteIndex >= 0 ? &m_trace.perByte.at(pt.byteIndex) : nullptr;
    // The start of a valid trace marks the listing's entry line; without a trace -1 marks none.
    const int line = pt.line != ListingLine::Entry || any ? byteCrcLine(pt.line) : -1;
    const QString note = !any ? QString()
        : u"CRC = %1  Ch = %2  i = %3"_s.arg(hex2(pt.reg), b ? hex2(b->value) : u"--"_s,
                                             pt.i >= 0 ? QString::number(pt.i) : u"-"_s);
    Listing->setCurrent(line, note);

    // The table: the entry this byte looks up.
    if (b)
        Table->setCurrentCell(b->index >> 4, b->index & 15);
    else
        Table->setCurrentItem(nullptr);

    // What this step did, in words.
    const int total = int(m_trace.steps.size());
    QString text;
    if (!any) {
        text.clear();
    } else if (pt.line == ListingLine::Entry) {
        text = tr("开始：CRC = 00H。→ 走一步，Shift+→ 走一个字节，空格运行。");
    } else if (pt.line == ListingLine::XorIn) {
        // The index is the register XOR the byte. For the first byte the register is still 00H, so
        // the index equals the byte: 00H ^ 31H = 31H.
        text = tr("字节 %1（共 %2 个）：CRC ^= Ch，%3 ^ %4 = %5。查表 T[%5] = %6 就是这个字节八步之后的寄存器。")
                   .arg(pt.byteIndex)
                   .arg(m_trace.perByte.size())
                   .arg(hex2(b->registerIn), hex2(b->value), hex2(b->index), hex2(b->registerOut));
    } else {
        // The trace counts its steps from 0, the sentence from 1.
        const TraceStep &s = m_trace.steps.at(pt.step);
        text = (s.feedback ? tr("第 %1 步（共 %2 步），字节 %3 的第 %4 位：最高位是 1，左移一位再异或生成多项式，%5 → %6；商的这一位是 1。")
                           : tr("第 %1 步（共 %2 步），字节 %3 的第 %4 位：最高位是 0，只左移一位，%5 → %6；商的这一位是 0。"))
                   .arg(pt.step + 1)
                   .arg(total)
                   .arg(s.byteIndex)
                   .arg(s.bit)
                   .arg(hex2(s.before), hex2(s.after));
        // The verdict is added only to the very last step. For the receiver the bytes include the
        // check byte, so an accepted frame leaves 00H. That says the check passed, not that
        // nothing was damaged: an error that is a multiple of the generator leaves 00H too.
        if (m_position == lastPosition())
            text += u' '
                + (showsReceiver() ? (m_trace.result() == 0 ? tr("结束：余数 %1，接收端判为正确。")
                                                            : tr("结束：余数 %1，不为 00H，接收端查出差错。"))
                                         .arg(hex2(m_trace.result()))
                                   : tr("结束：CRC = %1，就是主窗口发送的 CRC 校验码。").arg(hex2(m_trace.result())));
    }
    LabelStep->setText(text);
}
