/*
 * Runs two exercises against the main window's setting: calling whether a send will be caught or
 * missed, and answering multiple-choice questions on the generator. A call is stored and a send
 * requested; the outcome comes back through frameSent, which adds it with its exact miss chance to
 * the score held in LabState. Questions follow refresh, askQuestion, showQuestion and
 * ButtonAnswerClick, and are worded from m_question by the text functions at the end. Both halves
 * work from the setting last given to refresh or read from the page's base, so the figures match
 * the frames being sent.
 */
#include "forms/lab/PredictPage.h"

#include "core/CodePage.h"
#include "core/Gf2Poly.h"
#include "core/Hex.h"

#include <QEvent>

#include <bit>

using namespace Qt::StringLiterals;
using crc8::QuizKind;

namespace {

QString wordText(int generator) { return crc8::generatorText(generator); }

// Four significant digits rather than four decimals, so small chances keep their precision: 1/256
// gives "0.3906 %".
QString percent(double v) { return QString::number(100.0 * v, 'g', 4) + u" %"_s; }

QString decimal(crc8::Count v) { return QString::fromStdString(crc8::toDecimal(v)); }

QString scoreText(double v) { return QString::number(v, 'f', 3); }

} // namespace

// The generator is seeded once per page, and every random draw for the quiz comes from it.
PredictPage::PredictPage(QWidget *parent)
    : LabPage(parent)
    , m_random(std::random_device{}())
{
    setupUi(this);
    // Room for a question of two lines and four choices whatever the question, so
    // that Answer stays in its place from one question to the next.
    LabelQuestion->setMinimumHeight(2 * LabelQuestion->fontMetrics().lineSpacing());
    for (QRadioButton *r : {RadioChoice0, RadioChoice1, RadioChoice2, RadioChoice3}) {
        QSizePolicy keep = r->sizePolicy();
        // A hidden widget normally gives up its place in the layout, and showQuestion hides the
        // radio buttons a question has no choice for.
        keep.setRetainSizeWhenHidden(true);
        r->setSizePolicy(keep);
    }
    connect(ButtonSend, &QPushButton::clicked, this, &PredictPage::ButtonSendClick);
    connect(ButtonRestart, &QPushButton::clicked, this, &PredictPage::ButtonRestartClick);
    connect(ButtonAnswer, &QPushButton::clicked, this, &PredictPage::ButtonAnswerClick);
    connect(ButtonNextQuestion, &QPushButton::clicked, this, &PredictPage::ButtonNextQuestionClick);
    // Fills the labels before the first refresh; without choices showQuestion shows its hint and
    // disables Answer.
    showScore();
    showQuestion();
}

// A chance as the page prints it: exact with its percentage while the denominator is at most
// 1000000, such as "1/256 (0.3906 %)", otherwise the percentage alone, marked as approximate. Zero
// is tested first, so that it reads as a plain 0 whatever its denominator.
QString PredictPage::chanceText(const crc8::Fraction &f)
{
    if (f.num == 0)
        return u"0"_s;
    if (f.den <= 1000000)
        return u"%1/%2 (%3)"_s.arg(decimal(f.num), decimal(f.den), percent(f.value()));
    return u"≈ "_s + percent(f.value());
}

// Keeps the table of the last generator and data length, since one table answers every error model
// for that pair. A model that is not valid gives a default Fraction instead of indexing the table.
crc8::Fraction PredictPage::missChance(int generator, int dataBytes, const crc8::ErrorModel &m)
{
    if (generator != m_tableGenerator || dataBytes != m_tableBytes) {
        m_table = crc8::missProbabilities(generator, dataBytes);
        // Both keys must change together with the table, or a later call would read the figures of
        // another setting.
        m_tableGenerator = generator;
        m_tableBytes = dataBytes;
    }
    return crc8::isValidModel(m) ? m_table[m] : crc8::Fraction{};
}

// Starts a scored send. It needs a call and some data; otherwise it says what is needed and sends
// nothing.
void PredictPage::ButtonSendClick()
{
    if (!RadioCaught->isChecked() && !RadioMissed->isChecked()) {
        LabelOutcome->setText(tr("先预测：接收端会检出差错，还是会漏检？"));
        return;
    }
    if (setting().data.isEmpty()) {
        LabelOutcome->setText(tr("主窗口的数据是空的，没有帧可发：先在主窗口输入数据。"));
        return;
    }
    // The call is copied and the flag raised before the request, so an outcome delivered during
    // requestSend already finds them. Changing the radio buttons afterwards does not alter the
    // call.
    m_predictMiss = RadioMissed->isChecked();
    m_waiting = true;
    requestSend();
}

// Takes the outcome of the send this page asked for and scores the call against it.
void PredictPage::frameSent(const crc8::SendOutcome &outcome)
{
    if (!m_waiting)
        return; // a send of the main window's own, not a prediction
    // Cleared before the early returns below: an empty or undamaged frame also ends the call,
    // unscored, and the next send of the main window is not mistaken for it.
    m_waiting = false;
    if (!outcome.encoded) {
        LabelOutcome->setText(tr("主窗口的数据是空的，没有帧可发：先在主窗口输入数据。"));
        return;
    }
    const QString call = m_predictMiss ? tr("漏检") : tr("检出差错");
    if (!outcome.channel.ran) {
        LabelOutcome->setText(tr("信道没有损坏这一帧（主窗口的差错选的是“无”），没有什么可以漏检：这一次不计分。"));
        return;
    }
    const int bits = outcome.channel.errorBits;
    // One or two wrong bits use the random model even when the outcome's kind is burst, the same
    // rule showSetting follows in its text.
    const crc8::ErrorModel model{bits <= 2 ? crc8::ErrorKind::Random : outcome.kind, bits};
    // The frame is the data plus one CRC byte, so a frame of 5 bytes is looked up as 4 data bytes.
    const crc8::Fraction p = missChance(outcome.generator, int(outcome.sent.size()) - 1, model);
    labState().score().add(m_predictMiss, outcome.missed, p.value());

    const bool right = m_predictMiss == outcome.missed;
    const QString result = outcome.missed ? tr("漏检：损坏的帧通过了校验") : tr("接收端检出了差错");
    const QString verdict = right ? u"<b><font color=\"#008000\">"_s + tr("预测对了") + u"</font></b>"_s
                                  : u"<b><font color=\"#c00000\">"_s + tr("预测错了") + u"</font></b>"_s;
    // The three texts go into one arg call, which fills all markers in a single pass and does not
    // search the inserted text for more.
    LabelOutcome->setText(tr("结果：%1。你预测“%2”：%3。").arg(result, call, verdict) + u"<br>"_s
                          + tr("这个设置（%1，%2 字节数据，%3）下漏检的确切概率：%4")
                                .arg(wordText(outcome.generator))
                                .arg(outcome.sent.size() - 1)
                                .arg(model.kind == crc8::ErrorKind::Random ? tr("随机差错 %1 位").arg(bits)
                                                                           : tr("突发差错 %1 位").arg(bits))
                                .arg(chanceText(p)));
    showScore();
}

// Resets the score of the calls; the quiz counts, m_asked and m_rightAnswers, stay.
void PredictPage::ButtonRestartClick()
{
    labState().score().reset();
    LabelOutcome->clear();
    showScore();
}

// Without a prediction there is nothing to average, so a hint takes the place of the figures. A
// lower Brier score is better; the user's is set beside that of always calling "caught", which
// shows whether the calls beat that simple habit.
void PredictPage::showScore()
{
    const crc8::PredictionScore &score = labState().score();
    if (score.predictions == 0) {
        LabelScore->setText(tr("还没有预测。选“检出差错”或“漏检”，再按“发送”。"));
        return;
    }
    LabelScore->setText(tr("预测 %1 次，对 %2 次。").arg(score.predictions).arg(score.right) + u"<br>"_s
                        + tr("Brier 分数：你的预测 %1，总说“检出差错” %2。")
                              .arg(scoreText(score.brier()), scoreText(score.brierAlwaysCaught()))
                        + u"<br>"_s
                        + tr("按确切概率的期望：你的预测 %1，总说“检出差错” %2。")
                              .arg(scoreText(score.expectedBrier()), scoreText(score.expectedBrierAlwaysCaught())));
}

// Takes over a new setting. An unanswered question is replaced when the generator or the data
// length changes; an answered one stays with its explanation until Next. Other data of the same
// length, or another error setting, leaves the question alone.
void PredictPage::refresh(const LabSetting &setting)
{
    showScore(); // the state's, which a page built late did not show yet
    showSetting(setting);
    const int bytes = int(std::min<qsizetype>(setting.data.size(), crc8::kMaxDataLength));
    // Compared before m_setting is overwritten. Both lengths are capped at kMaxDataLength, so data
    // beyond the limit does not count as a change at every refresh.
    const bool changed = setting.generator != m_setting.generator || bytes != m_setting.data.size();
    m_setting = setting;
    m_setting.data.truncate(bytes);
    // The draw yields 0 to n-1, for example 10 % 4 = 2, and 0 for n <= 0, which avoids a division
    // by zero. The kind of the current question is passed along, or -1 when there is none.
    if ((changed && !m_answered) || m_question.choices.empty())
        askQuestion(crc8::drawKind([this](int n) { return n > 0 ? int(m_random() % unsigned(n)) : 0; },
                                   m_question.choices.empty() ? -1 : int(m_question.kind)));
}

// Reads its argument and not m_setting, which refresh updates only after this call.
void PredictPage::showSetting(const LabSetting &s)
{
    const int bytes = int(std::min<qsizetype>(s.data.size(), crc8::kMaxDataLength));
    QString error;
    if (s.error.count == 0)
        error = tr("差错：无（帧不损坏）");
    else if (s.error.count <= 2 || s.error.kind == crc8::ErrorKind::Random)
        error = tr("随机差错 %1 位").arg(s.error.count);
    else
        error = tr("突发差错 %1 位").arg(s.error.count);
    LabelSetting->setText(tr("主窗口的设置：%1，%2 字节数据，%3。").arg(wordText(s.generator)).arg(bytes).arg(error));
    ButtonSend->setEnabled(canSend());
}

// Makes a question of the given kind for m_setting. Empty data counts as 1 byte, so a question can
// be asked before anything is typed.
void PredictPage::askQuestion(QuizKind kind)
{
    const int bytes = int(m_setting.data.size());
    m_question = crc8::makeQuestion(kind, m_setting.generator, bytes >= 1 ? bytes : 1,
                                    [this](int n) { return n > 0 ? int(m_random() % unsigned(n)) : 0; });
    // Must precede showQuestion, which clears the old explanation and enables the choices
    // according to this flag.
    m_answered = false;
    showQuestion();
}

void PredictPage::ButtonNextQuestionClick()
{
    askQuestion(crc8::drawKind([this](int n) { return n > 0 ? int(m_random() % unsigned(n)) : 0; },
                               int(m_question.kind)));
}

// Redraws the quiz from m_question and m_answered, for a new question and after a change of
// language. The text of an answered question is left standing.
void PredictPage::showQuestion()
{
    QRadioButton *const radios[] = {RadioChoice0, RadioChoice1, RadioChoice2, RadioChoice3};
    const bool have = !m_question.choices.empty();
    LabelQuestion->setText(have ? questionText(m_question) : tr("在主窗口输入数据，这里就出题。"));
    for (int i = 0; i < 4; ++i) {
        QRadioButton *r = radios[i];
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
        // lifted while the old choice is cleared.
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
        r->setVisible(i < int(m_question.choices.size()));
        if (i < int(m_question.choices.size()))
            r->setText(choiceText(m_question, i));
        r->setEnabled(!m_answered);
    }
    ButtonAnswer->setEnabled(have && !m_answered);
    if (!m_answered)
        TextAnswer->clear();
    LabelQuizScore->setText(m_asked ? tr("答对 %1/%2").arg(m_rightAnswers).arg(m_asked) : QString());
}

// Marks the chosen answer and explains it. Without a choice, or once answered, it does nothing, so
// a question is counted once.
void PredictPage::ButtonAnswerClick()
{
    QRadioButton *const radios[] = {RadioChoice0, RadioChoice1, RadioChoice2, RadioChoice3};
    int chosen = -1;
    // The loop index is also the index into choices, which makes it comparable with
    // m_question.answer. isHidden tells whether the button itself was hidden, regardless of its
    // parents.
    for (int i = 0; i < 4; ++i)
        if (!radios[i]->isHidden() && radios[i]->isChecked())
            chosen = i;
    if (chosen < 0 || m_answered)
        return;
    m_answered = true;
    ++m_asked;
    const bool right = chosen == m_question.answer;
    if (right)
        ++m_rightAnswers;
    for (QRadioButton *r : radios)
        r->setEnabled(false);
    ButtonAnswer->setEnabled(false);
    TextAnswer->setPlainText((right ? tr("对了！") : tr("不对。答案是：%1。").arg(choiceText(m_question, m_question.answer)))
                             + u'\n' + explanationText(m_question));
    LabelQuizScore->setText(tr("答对 %1/%2").arg(m_rightAnswers).arg(m_asked));
}

QString PredictPage::questionText(const crc8::QuizQuestion &q)
{
    const QString g = wordText(q.generator);
    switch (q.kind) {
    case QuizKind::OddError:
        return tr("用 %1、%2 字节数据时，%3 位的随机差错有可能漏检吗？").arg(g).arg(q.dataBytes).arg(q.bits);
    case QuizKind::TwoBitLongest:
        return tr("用 %1 时，数据最长多少字节，每个 2 位差错都还能检出？").arg(g);
    case QuizKind::BurstAlways:
        return tr("用 %1 时，%2 位的突发差错总能检出吗？").arg(g).arg(q.bits);
    case QuizKind::BurstChance:
        return tr("用 %1、%2 字节数据时，%3 位突发差错漏检的确切概率是多少？").arg(g).arg(q.dataBytes).arg(q.bits);
    case QuizKind::FrameDistance:
        return tr("用 %1、%2 字节数据时，最少翻转几位就可能漏检？").arg(g).arg(q.dataBytes);
    case QuizKind::Period:
        return tr("%1 的周期是多少（使 G(x) 整除 x^e+1 的最小 e）？").arg(g);
    case QuizKind::XPlus1:
        return tr("x+1 整除 %1 = %2 吗？")
            .arg(g, QString::fromStdString(crc8::gf2::text(crc8::gf2::Poly(q.generator))));
    case QuizKind::Primitive:
        return tr("%1 = %2 是本原多项式吗？")
            .arg(g, QString::fromStdString(crc8::gf2::text(crc8::gf2::Poly(q.generator))));
    // The marker %3 stands twice in the text; one arg call replaces both.
    case QuizKind::RandomVsBurst:
        return tr("用 %1、%2 字节数据时，哪种差错更常漏检：%3 位随机差错，还是 %3 位突发差错？")
            .arg(g)
            .arg(q.dataBytes)
            .arg(q.bits);
    case QuizKind::RandomChance:
        return tr("用 %1、%2 字节数据时，%3 位随机差错漏检的确切概率是多少？").arg(g).arg(q.dataBytes).arg(q.bits);
    case QuizKind::LongerData:
        return tr("用 %1 时，数据从 %2 字节变成 %3 字节，%4 位随机差错漏检的概率会怎样？")
            .arg(g)
            .arg(q.dataBytes)
            .arg(q.otherDataBytes)
            .arg(q.bits);
    case QuizKind::ExpectedMisses:
        return tr("用 %1、%2 字节数据，每帧 %3 位随机差错，发送 %4 次，大约有几次漏检？")
            .arg(g)
            .arg(q.dataBytes)
            .arg(q.bits)
            .arg(crc8::kExpectedMissesOutOf);
    }
    return {};
}

// The words for one choice, or an empty string for an index out of range. The form of the question
// decides what number means: a yes or no, an amount, or a code for the result of a comparison.
QString PredictPage::choiceText(const crc8::QuizQuestion &q, int index)
{
    if (index < 0 || index >= int(q.choices.size()))
        return {};
    const crc8::QuizChoice &c = q.choices[std::size_t(index)];
    switch (crc8::quizForm(q.kind)) {
    case crc8::QuizForm::YesNo:
        return c.number ? tr("是") : tr("否");
    case crc8::QuizForm::Bytes:
        // 0 means that not even one byte works, and kMaxDataLength that no permitted length fails;
        // both get words of their own.
        if (c.number == 0)
            return tr("连 1 字节都不行");
        if (c.number == crc8::kMaxDataLength)
            return tr("%1 字节（任何长度都行）").arg(c.number);
        return tr("%1 字节").arg(c.number);
    case crc8::QuizForm::Bits:
        return tr("%1 位").arg(c.number);
    case crc8::QuizForm::Period:
        return c.number == 0 ? tr("没有周期（x 整除 G(x)）") : QString::number(c.number);
    case crc8::QuizForm::Fraction:
        return chanceText(c.fraction);
    case crc8::QuizForm::Compare:
        // Here 0 is random and 1 is burst; for the other comparison 0 is larger and 1 smaller. Any
        // other number means equal in both.
        if (q.kind == QuizKind::RandomVsBurst)
            return c.number == 0 ? tr("随机差错") : c.number == 1 ? tr("突发差错") : tr("一样（概率相同）");
        return c.number == 0 ? tr("变大") : c.number == 1 ? tr("变小") : tr("不变");
    case crc8::QuizForm::Count:
        return tr("%1 次").arg(c.number);
    }
    return {};
}

// The reasoning behind the answer, built from the exact figures stored in the question.
QString PredictPage::explanationText(const crc8::QuizQuestion &q)
{
    const auto g = crc8::gf2::Poly(q.generator);
    // G(x) with its factors x divided out, the part the texts below use to judge detection. For
    // x^8+x^2+x it is x^7+x+1, of degree 7.
    const auto odd = crc8::gf2::oddPart(g);
    const int oddDegree = crc8::gf2::degree(odd);
    const auto oddPeriod = crc8::gf2::period(odd);
    const QString gText = wordText(q.generator);
    switch (q.kind) {
    case QuizKind::OddError:
        // The factor x+1 is tested first because its reason holds at every length; a zero chance
        // without it holds for this data length.
        if (q.profile.divisibleByXPlus1)
            return tr("x+1 整除 G(x)。奇数个位的差错 E(x) 在 x=1 处的值是 1，不可能是 G(x) 的倍数，所以总能检出。");
        if (q.first.num == 0)
            return tr("在这个长度下，最少要翻转 %1 位才可能漏检（帧的汉明距离），所以 %2 位的差错总能检出。")
                .arg(q.hammingDistance)
                .arg(q.bits);
        return tr("可能：G(x) 没有因子 x+1，奇数个位的差错也可能是它的倍数。确切的漏检概率：%1。").arg(chanceText(q.first));
    case QuizKind::TwoBitLongest:
        // With no other factor than x, the period argument below has nothing to work on. Otherwise
        // a period of 127 allows 14 data bytes, 8·15 = 120 bits, but not 15, which make 128.
        if (odd == 1)
            return tr("G(x) 只由 x 的幂组成：每个 CRC 都是 00H，每个差错都漏检。");
        return tr("2 位差错 E(x) = x^i·(x^j+1) 漏检，当且仅当 %1 整除 x^j+1，即 j 是周期 %2 的倍数。"
                  "N 位的帧里 j 最大是 N−1，所以 N = 8·(数据字节数 + 1) ≤ %2 时每个 2 位差错都能检出。")
                   .arg(QString::fromStdString(crc8::gf2::text(odd)))
                   .arg(oddPeriod);
    case QuizKind::BurstAlways:
        // At degree 8, bursts of up to 8 bits are caught and 9 is the first length that can slip
        // through; at degree 7 that is 8 bits.
        return tr("n 位的突发差错是 E(x) = x^i·B(x)，B(x) 的次数是 n−1、常数项是 1。检错的多项式 %1 的次数是 %2："
                  "n−1 < %2 时 B(x) 不可能是它的倍数，总能检出；否则有的突发差错会漏检。%3 位突发差错漏检的确切概率：%4。")
            .arg(QString::fromStdString(crc8::gf2::text(odd)))
            .arg(oddDegree)
            .arg(q.bits)
            .arg(chanceText(q.first));
    case QuizKind::BurstChance: {
        QString text = tr("突发差错的首尾两位必翻，中间 %1 位各以 1/2 的概率翻转：共 2^%1 种样子，同样可能。"
                          "其中是 G(x) 倍数的占 %2。")
                           .arg(q.bits - 2)
                           .arg(chanceText(q.first));
        // These figures need the constant term. For 9 bits, 2^7 = 128 patterns contain G(x) once;
        // for 10 bits, 2^8 = 256 contain (x+1)·G(x) once.
        if (q.generator & 1)
            text += tr("次数为 8、带常数项的 G(x)：9 位的突发只有 B(x) = G(x) 一种，1/128；更长的是 1/256。");
        return text;
    }
    case QuizKind::FrameDistance:
        return tr("帧的汉明距离是 %1：在 %2 字节数据时，少于 %1 位的差错都能检出，而有 %1 位的差错能通过"
                  "（它是 G(x) 的倍数）。在“亲手制造差错”页可以把它找出来。")
            .arg(q.hammingDistance)
            .arg(q.dataBytes);
    case QuizKind::Period:
        if (q.profile.divisibleByX)
            return tr("x 整除 %1，x^e+1 却没有因子 x，所以 G(x) 不可能整除 x^e+1：没有周期。"
                      "接收端实际上只用 %2 检错。")
                .arg(gText, QString::fromStdString(crc8::gf2::text(odd)));
        return tr("%1 整除 x^%2+1，而不整除更小的 x^e+1：周期是 %2。相隔 %2 位（或其倍数）的两位差错会漏检。")
            .arg(gText)
            .arg(q.profile.period);
    case QuizKind::XPlus1:
        // In GF(2), G(1) is the number of terms modulo 2, hence the bit count: x^8+x^2+x+1 has 4
        // terms, so x+1 divides it.
        return tr("x+1 整除 G(x) 当且仅当 G(1) = 0，也就是 G(x) 的项数是偶数。%1 有 %2 项。")
            .arg(gText)
            .arg(std::popcount(unsigned(q.generator)));
    case QuizKind::Primitive: {
        // The factors are copied one by one into the element type handed to factorsText. A period
        // of 0 stands for none and is written as a word.
        std::vector<crc8::gf2::Factor> factors;
        for (const auto &f : q.profile.factors)
            factors.push_back({f.poly, f.multiplicity});
        return tr("本原多项式：不可约，而且周期是 2^8−1 = 255。%1 = %2，周期 %3。")
            .arg(gText, QString::fromStdString(crc8::gf2::factorsText(factors)),
                 q.profile.period ? QString::number(q.profile.period) : tr("无"));
    }
    case QuizKind::RandomVsBurst:
        // Here first is the random chance and second the burst chance.
        return tr("%1 位随机差错漏检的确切概率 %2；%1 位突发差错 %3。突发差错只有 2^%4 种样子，"
                  "次数不到 G(x) 的都能检出；随机差错的位置散在整个帧里。")
            .arg(q.bits)
            .arg(chanceText(q.first), chanceText(q.second))
            .arg(q.bits - 2);
    case QuizKind::LongerData: {
        // The order is the reverse of what one might expect: second belongs to dataBytes and first
        // to otherDataBytes. The reason for the difference is added only when the two chances
        // differ.
        QString text = tr("%1 位随机差错漏检的确切概率：%2 字节时 %3，%4 字节时 %5。")
                           .arg(q.bits)
                           .arg(q.dataBytes)
                           .arg(chanceText(q.second))
                           .arg(q.otherDataBytes)
                           .arg(chanceText(q.first));
        if (!(q.first == q.second))
            text += tr("帧越长，帧里能放下的 G(x) 的倍数就越多，例如相隔一个周期的两位。");
        return text;
    }
    case QuizKind::RandomChance:
        return tr("确切概率是 %1：翻转 %2 位的每种位置组合同样可能，其中各位余数的异或为 0 的组合所占的比例。"
                  "“期望与观测”页列出主窗口当前设置的值。")
            .arg(chanceText(q.first))
            .arg(q.bits);
    case QuizKind::ExpectedMisses:
        // The rounded count is read from the right choice, so the explanation agrees with the
        // answer shown; q.answer must be a valid index.
        return tr("确切的漏检概率是 %1，%2 × %1 ≈ %3。")
            .arg(chanceText(q.first))
            .arg(crc8::kExpectedMissesOutOf)
            .arg(q.choices[std::size_t(q.answer)].number);
    }
    return {};
}

// Catches up with the current setting when the page is shown, without waiting for the next
// refresh.
void PredictPage::showEvent(QShowEvent *event)
{
    LabPage::showEvent(event);
    refresh(setting());
}

void PredictPage::changeEvent(QEvent *event)
{
    // The reserved height is in pixels of the old font and has to be measured again.
    if (event->type() == QEvent::FontChange)
        LabelQuestion->setMinimumHeight(2 * LabelQuestion->fontMetrics().lineSpacing());
    if (event->type() == QEvent::LanguageChange) {
        // This puts back the form's own texts, so the score and the question, which are set in
        // code, are written again after it.
        retranslateUi(this);
        showScore();
        showQuestion();
    }
    LabPage::changeEvent(event);
}
