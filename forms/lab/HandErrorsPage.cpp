/*
 * Shows how the receiver judges a hand-damaged frame and runs the hunt for errors it misses. A
 * send or the current setting only fills the offered frame; refresh() or the take button passes it
 * to showFrame(), which rebuilds the tables that depend on word and length. Each change of the
 * flips then goes through showCheck(), which stores the remainder that editFinished() later reads
 * to judge a try. The texts are all derived from the members, so the code changes the state first
 * and redraws with retranslate() or showChallenge() afterwards.
 */
#include "forms/lab/HandErrorsPage.h"

#include "controls/Fonts.h"
#include "core/CodePage.h"
#include "core/Crc8.h"
#include "core/Frame.h"
#include "core/Hex.h"
#include "core/MissExplanation.h"
#include "core/Quiz.h"

#include <QAbstractListModel>
#include <QEvent>

#include <bit>

using namespace Qt::StringLiterals;

namespace {

const QColor kLampOff(207, 207, 207);
const QColor kLampPass(0, 255, 0);
const QColor kLampError(255, 0, 0);

// Pads to the full byte width, so 5 gives 00000101 and remainders line up under each other in the
// fixed font.
QString bits8(std::uint8_t v) { return QString::number(v, 2).rightJustified(8, u'0'); }
QString hex2(std::uint8_t v) { return QString::asprintf("%02X", v); }

// Positions as the main window names them, from 1 at the left.
QString positionList(const std::vector<int> &positions)
{
    // Stored positions count from 0, so 0 and 7 come out as "1, 8".
    QStringList out;
    for (const int p : positions)
        out << QString::number(p + 1);
    return out.join(u", "_s);
}

} // namespace

// One row per flipped bit: its place, its term and its own remainder. A model, so that a
// frame with every bit flipped lays out only the rows in view.
class RemainderListModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    // Keeps only a pointer to the remainders, so that vector must outlive the model and have an
    // entry for each position passed here.
    void show(std::vector<int> positions, const std::vector<std::uint8_t> *remainders, int bitCount)
    {
        // The members change only inside the reset, so that an attached view drops its old rows
        // and asks for the count again.
        beginResetModel();
        m_positions = std::move(positions);
        m_remainders = remainders;
        m_bits = bitCount;
        endResetModel();
    }

    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : int(m_positions.size()); }

    QVariant data(const QModelIndex &index, int role) const override
    {
        // The row check also guards the pointer: it is null only until the first show(), while
        // there are no positions.
        if (role != Qt::DisplayRole || !index.isValid() || std::size_t(index.row()) >= m_positions.size())
            return {};
        const int p = m_positions[std::size_t(index.row())];
        // The remainders are indexed by place in the frame, not by row: if the first row holds
        // position 12, it reads entry 12.
        const std::uint8_t r = (*m_remainders)[std::size_t(p)];
        // The first bit sent has the highest power: in a 32-bit frame position 0 is shown as place
        // 1 and x^31, position 31 as place 32 and x^0.
        return HandErrorsPage::tr("左数第%1位  x^%2  余数 %3 = %4H")
            .arg(p + 1, 4)
            .arg(m_bits - 1 - p, -4)
            .arg(bits8(r), hex2(r));
    }

private:
    std::vector<int> m_positions;
    const std::vector<std::uint8_t> *m_remainders = nullptr;
    int m_bits = 0;
};

HandErrorsPage::HandErrorsPage(QWidget *parent)
    : LabPage(parent)
{
    setupUi(this);
    m_model = new RemainderListModel(this);
    ListRemainders->setModel(m_model);
    const QFont fixed = layoutFont(u"Courier New"_s, 13);
    ListRemainders->setFont(fixed);
    TextExplain->setFont(fixed);
    Bits->setFont(fixed);
    LabelLampVerdict->setFont(layoutFont(u"Arial"_s, 16, true));
    ShapeLamp->setPenColor(palette().color(QPalette::Button));
    ScrollBits->setWidgetResizable(true);

    connect(Bits, &FrameBitsView::flipsChanged, this, &HandErrorsPage::showCheck);
    connect(Bits, &FrameBitsView::editFinished, this, &HandErrorsPage::editFinished);
    connect(ButtonTake, &QPushButton::clicked, this, &HandErrorsPage::ButtonTakeClick);
    connect(ButtonClear, &QPushButton::clicked, this, &HandErrorsPage::ButtonClearClick);
    connect(ButtonHint, &QPushButton::clicked, this, &HandErrorsPage::ButtonHintClick);
    connect(ButtonShowOne, &QPushButton::clicked, this, &HandErrorsPage::ButtonShowOneClick);
    // Another k is a new hunt, so its progress and explanation go; the flips on the frame stay.
    connect(SpinK, &QSpinBox::valueChanged, this, [this] {
        m_tries = 0;
        m_hints = 0;
        m_found = false;
        m_shown = false;
        TextExplain->clear();
        showChallenge();
    });
    // Word 0 and an empty frame equal the initial state, so showFrame() takes its same-code path:
    // no tables are computed and only the empty-frame texts are set.
    showFrame({}, 0);
}

void HandErrorsPage::frameSent(const crc8::SendOutcome &outcome)
{
    // A send that made no frame leaves the earlier offer standing.
    if (!outcome.encoded)
        return;
    m_offered = outcome.sent; // shared, not copied: the refresh decides what to show
    m_offeredGenerator = outcome.generator;
    m_heardSend = true;
}

void HandErrorsPage::refresh(const LabSetting &setting)
{
    if (!m_heardSend) {
        // No send yet: the frame the main window would send now (at most 168 bytes, cheap).
        const QByteArray data = setting.data.left(crc8::kMaxDataLength);
        const int word = setting.generator;
        m_offeredGenerator = word;
        // Without data nothing is encoded and the offer is an empty frame.
        m_offered = data.isEmpty() ? QByteArray() : crc8::frameOf(data, word);
    }
    // The same bytes under another word count as newer, since their remainders differ; for an
    // empty offer the word alone does not.
    const bool newer = m_offered != Bits->frame() || (m_offeredGenerator != m_generator && !m_offered.isEmpty());
    if (newer && Bits->flippedCount() == 0)
        showFrame(m_offered, m_offeredGenerator);
    // Runs after the possible replacement above, so the button goes grey when the offer has just
    // been taken.
    ButtonTake->setEnabled(m_offered != Bits->frame() || m_offeredGenerator != m_generator);
}

void HandErrorsPage::ButtonTakeClick()
{
    // Setting the frame clears the flips, so here the student gives up the current damage
    // knowingly.
    showFrame(m_offered, m_offeredGenerator);
    ButtonTake->setEnabled(false);
}

void HandErrorsPage::ButtonClearClick() { Bits->clearFlips(); }

void HandErrorsPage::showFrame(const QByteArray &frame, int generator)
{
    // The remainders and the hunt table depend on the word and the length, not on the data. Going
    // from one 4-byte frame to another under the same word therefore keeps the tables, tries and
    // hints; a 5-byte frame starts afresh.
    const bool sameCode = generator == m_generator && frame.size() == Bits->frame().size();
    m_generator = generator;
    if (!sameCode) {
        // A frame needs at least one data byte and its CRC byte; anything shorter is handled as no
        // frame, here and in setFrame() below.
        const int frameBytes = frame.size() >= 2 ? int(frame.size()) : 0;
        m_bitRemainders = crc8::bitSyndromes(generator, frameBytes);
        m_table = crc8::huntUndetected(generator, frameBytes);
        // The distance is asked for by data length, hence the CRC byte is taken off; 0 stands for
        // no distance to show.
        m_distance = frameBytes ? crc8::frameDistance(crc8::analyzeGenerator(generator), frameBytes - 1) : 0;
    }
    // Comes after the tables, because a change of the flips runs showCheck(), which reads the new
    // remainders.
    Bits->setFrame(frame.size() >= 2 ? frame : QByteArray());
    if (!sameCode) {
        // Keeps the valueChanged handler from redrawing the challenge halfway through; the resets
        // it would do follow by hand.
        const QSignalBlocker quiet(SpinK);
        SpinK->setValue(m_distance > 0 ? m_distance : SpinK->value());
        m_tries = 0;
        m_hints = 0;
        m_found = false;
        m_shown = false;
        TextExplain->clear();
    }
    retranslate();
}

void HandErrorsPage::retranslate()
{
    const QByteArray &f = Bits->frame();
    if (f.isEmpty()) {
        LabelFrame->setText(tr("主窗口还没有数据：在主窗口输入数据，这里就显示它的帧。"));
    } else {
        LabelFrame->setText(tr("生成多项式 %1，%2 字节数据 + 1 字节 CRC = %3 位。单击翻转一位，拖动翻转一串（突发），"
                               "方向键移动、空格翻转。")
                                .arg(crc8::generatorText(m_generator))
                                .arg(f.size() - 1)
                                .arg(8 * f.size()));
    }
    // m_hints counts the hints already given, so the label names the next one: after one hint it
    // reads 2/3.
    ButtonHint->setText(m_hints < 3 ? tr("提示（%1/3）").arg(m_hints + 1) : tr("没有更多提示"));
    ButtonHint->setEnabled(m_hints < 3 && !f.isEmpty());
    ButtonShowOne->setEnabled(!f.isEmpty() && m_table.minimumWeight() > 0);
    GroupHunt->setEnabled(!f.isEmpty());
    showCheck();
    showChallenge();
}

void HandErrorsPage::showCheck()
{
    const std::vector<int> positions = Bits->flippedPositions();
    // The check is linear, so the frame's remainder is the XOR of the flipped bits' own
    // remainders: 07H and 0EH together give 09H. Two equal remainders cancel to 0, which is a
    // miss.
    m_remainder = crc8::flipsRemainder(m_bitRemainders, positions);
    m_model->show(positions, &m_bitRemainders, Bits->bitCount());

    if (Bits->frame().isEmpty()) {
        ShapeLamp->setBrushColor(kLampOff);
        LabelLampVerdict->clear();
        LabelLampCrc->clear();
        LabelVerdict->clear();
        LabelXor->clear();
        return;
    }
    const bool passed = m_remainder == 0;
    ShapeLamp->setBrushColor(passed ? kLampPass : kLampError);
    LabelLampVerdict->setText(passed ? tr("ok!") : tr("error!"));
    LabelLampCrc->setText(QString::asprintf("CRC=%02XH", m_remainder));
    QPalette pal = LabelLampVerdict->palette();
    pal.setColor(QPalette::WindowText, passed ? palette().color(QPalette::WindowText) : QColor(255, 255, 0));
    LabelLampVerdict->setPalette(pal);
    LabelLampCrc->setPalette(pal);

    QString verdict;
    if (positions.empty()) {
        verdict = tr("帧没有损坏：余数为 0，接收端收下它是对的。");
    } else {
        // The positions are ascending, so the ends give the span: flips at 4, 6 and 9 span 6 bits,
        // places 5 to 10.
        const int first = positions.front(), last = positions.back();
        verdict = tr("翻转了 %n 位，", nullptr, int(positions.size()))
                  + tr("跨度 %1 位（左数第 %2–%3 位）。").arg(last - first + 1).arg(first + 1).arg(last + 1);
        verdict += u"<br>"_s
                   + (passed ? u"<b><font color=\"#c00000\">"_s + tr("漏检！") + u"</font></b> "_s
                                   + tr("损坏的帧通过了校验：接收端把它当作正确的帧收下了。")
                             : tr("接收端发现了差错。"));
    }
    LabelVerdict->setText(verdict);
    LabelXor->setText(positions.empty()
                          ? tr("没有翻转的位：余数是 0。")
                          : tr("这些余数的异或 = %1 = %2H，正是接收端对损坏的帧算出的余数。")
                                .arg(bits8(m_remainder), hex2(m_remainder)));
}

void HandErrorsPage::editFinished()
{
    // Only an edit that leaves exactly k bits flipped counts as a try, so building up an error bit
    // by bit costs nothing.
    if (Bits->frame().isEmpty() || Bits->flippedCount() != SpinK->value())
        return;
    // Counted before explainFound(), which prints the number of the successful try.
    ++m_tries;
    // m_found lets the explanation appear once per hunt; later misses of k bits still count as
    // tries.
    if (m_remainder == 0 && !m_found) {
        m_found = true;
        explainFound(false);
    }
    showChallenge();
}

void HandErrorsPage::showChallenge()
{
    if (Bits->frame().isEmpty()) {
        LabelChallenge->clear();
        LabelTries->clear();
        return;
    }
    const int k = SpinK->value();
    QString text;
    switch (crc8::huntAnswer(m_table, k)) {
    case crc8::HuntAnswer::Found:
        text = tr("挑战：翻转 %1 位，让接收端发现不了。这个帧最少翻转 %2 位就可能漏检。").arg(k).arg(m_distance);
        break;
    case crc8::HuntAnswer::OddWithXPlus1:
        text = tr("不存在 %1 位的漏检：x+1 整除 G(x)，奇数个位的差错总能检出。").arg(k);
        break;
    case crc8::HuntAnswer::BelowDistance:
        text = tr("不存在 %1 位的漏检：这个帧里少于 %2 位的差错都能检出。").arg(k).arg(m_distance);
        break;
    case crc8::HuntAnswer::NoneOfThisSize:
    case crc8::HuntAnswer::OutOfRange:
        text = tr("不存在 %1 位的漏检：这个帧里没有哪 %1 位的余数能互相抵消。").arg(k);
        break;
    }
    LabelChallenge->setText(text);
    // Showing an answer sets both flags, so m_shown has to be tested first.
    LabelTries->setText(m_shown   ? tr("尝试 %1 次：看了答案").arg(m_tries)
                        : m_found ? tr("尝试 %1 次：找到了！").arg(m_tries)
                                  : tr("尝试 %1 次").arg(m_tries));
}

void HandErrorsPage::ButtonHintClick()
{
    if (m_hints >= 3 || Bits->frame().isEmpty())
        return;
    ++m_hints;
    QString hint;
    if (m_hints == 1) {
        hint = tr("提示 1：G(x) 的倍数永远发现不了。接收端的余数只取决于差错图样 E(x)：E(x) 是 G(x) 的倍数时，余数是 0。");
    } else if (m_hints == 2) {
        // Each 1 of the word is one flipped bit: 107H is 100000111 in binary, a 4-bit error.
        hint = tr("提示 2：G(x) 本身就是一个 %1 位的差错：%2（%3）。把这 9 位放在帧里任何地方，按其中的 1 翻转。")
                   .arg(std::popcount(unsigned(m_generator)))
                   .arg(QString::number(m_generator, 2), crc8::polynomialText(QString::number(m_generator, 2)));
    } else {
        hint = tr("提示 3：两个倍数相加还是倍数。把 G(x) 错开放两次，重叠的 1 互相抵消，差错的位数就变了。"
                  "也可以看余数列表：找几个余数，让它们的异或为 0。");
    }
    // Appended, so earlier hints stay readable, whereas explainFound() replaces the whole text.
    TextExplain->appendPlainText(hint + u'\n');
    retranslate();
}

void HandErrorsPage::ButtonShowOneClick()
{
    if (Bits->frame().isEmpty())
        return;
    int k = SpinK->value();
    // When no miss of k bits is in the table, the smallest size that has one is used instead.
    if (crc8::huntAnswer(m_table, k) != crc8::HuntAnswer::Found) {
        k = m_table.minimumWeight();
        if (k == 0)
            return;
        // Fires the valueChanged handler, which clears the found and shown flags; they must
        // therefore be set after this line.
        SpinK->setValue(k);
    }
    // The table holds its example error at the index equal to its bit count.
    Bits->setFlips(m_table.errors[std::size_t(k)]);
    m_found = true;
    m_shown = true;
    explainFound(true);
    showChallenge();
}

void HandErrorsPage::explainFound(bool shown)
{
    const std::vector<int> positions = Bits->flippedPositions();
    const crc8::MissExplanation e = crc8::explainMiss(Bits->frame(), Bits->received(), m_generator);
    if (!e.valid)
        return;
    QStringList lines;
    lines << (shown ? tr("一个 %1 位、接收端发现不了的差错（在各位余数的组合中搜索得到；这个帧最少 %2 位就可能漏检）：")
                          .arg(int(positions.size()))
                          .arg(m_distance)
                    : tr("找到了！第 %1 次尝试：这个 %2 位的差错接收端发现不了。").arg(m_tries).arg(int(positions.size())))
          << tr("翻转的位：左数第 %1 位").arg(positionList(positions)) << QString()
          << u"E(x) = "_s + e.errorPoly
          << u"G(x) = "_s + e.generatorPoly + u"  ("_s + crc8::generatorText(m_generator) + u')' << QString()
          << tr("E(x) = Q(x)·G(x) + R(x)：") << u"Q(x) = "_s + e.quotientPoly << u"R(x) = "_s + e.remainderPoly;
    if (e.remainderPoly == u"0"_s) {
        lines << QString() << u"E(x) = (%1)·(%2)"_s.arg(e.quotientPoly, e.generatorPoly)
              << tr("余数为 0：E(x) 是 G(x) 的倍数。接收端的余数只取决于 E(x)，所以它与未损坏的帧一样是 0。");
    }
    // With a factor x in G(x), E(x) need not be a multiple for the error to pass. For G(x) = x^8
    // and E(x) = x the plain remainder is x, yet E(x)·x^8 = x·G(x) leaves 0, so this second
    // division decides.
    if (e.generatorHasX) {
        lines << QString() << tr("G(x) 含因子 x：接收端除的是 E(x)·x^8。")
              << tr("E(x)·x^8 = Q'(x)·G(x) + R'(x)：") << u"Q'(x) = "_s + e.shiftedQuotientPoly
              << u"R'(x) = "_s + e.shiftedRemainderPoly;
        if (e.shiftedRemainderPoly == u"0"_s)
            lines << tr("余数为 0，所以损坏的帧被当作正确的收下了。");
    }
    TextExplain->setPlainText(lines.join(u'\n'));
}

void HandErrorsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Puts the form's own texts back first; retranslate() must follow to restore those that
        // depend on the state.
        retranslateUi(this);
        retranslate();
    }
    LabPage::changeEvent(event);
}
