#include "forms/lab/PredictPage.h"

#include "core/CodePage.h"
#include "controls/Reflow.h"
#include "core/Hex.h"
#include "core/MissTally.h"
#include "forms/lab/LabText.h"
#include "forms/lab/QuizText.h"

#include <QEvent>

using namespace Qt::StringLiterals;
using crc8::QuizKind;

namespace {

QString wordText(int generator) { return crc8::generatorText(generator); }

QString scoreText(double v) { return QString::number(v, 'f', 3); }

} // namespace

PredictPage::PredictPage(QWidget *parent)
    : LabPage(parent)
    , m_random(std::random_device{}())
{
    setupUi(this);
    // Room for a question of two lines and four choices whatever the question, so
    // that Answer stays in its place from one question to the next.
    LabelQuestion->setMinimumHeight(2 * LabelQuestion->fontMetrics().lineSpacing());
    // The outcome and the score grow to three lines; the answer's box holds a whole reason.
    lab::reserveLines(LabelOutcome, 3);
    lab::reserveLines(LabelScore, 3);
    lab::reserveLines(TextAnswer, 5);
    // Narrowed, the four choices stand two by two.
    reflowBelow(this, 600, [this](bool narrow) {
        QRadioButton *const radios[] = {RadioChoice0, RadioChoice1, RadioChoice2, RadioChoice3};
        for (int i = 0; i < 4; ++i) {
            layoutChoices->removeWidget(radios[i]);
            layoutChoices->addWidget(radios[i], narrow ? i / 2 : 0, narrow ? i % 2 : i);
        }
    });
    for (QRadioButton *r : {RadioChoice0, RadioChoice1, RadioChoice2, RadioChoice3}) {
        QSizePolicy keep = r->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        r->setSizePolicy(keep);
    }
    connect(ButtonSend, &QPushButton::clicked, this, &PredictPage::ButtonSendClick);
    connect(ButtonRestart, &QPushButton::clicked, this, &PredictPage::ButtonRestartClick);
    connect(ButtonAnswer, &QPushButton::clicked, this, &PredictPage::ButtonAnswerClick);
    connect(ButtonNextQuestion, &QPushButton::clicked, this, &PredictPage::ButtonNextQuestionClick);
    showScore();
    showQuestion();
}

crc8::RandomFn PredictPage::randomFn()
{
    return [this](int n) { return n > 0 ? int(m_random() % unsigned(n)) : 0; };
}

crc8::Fraction PredictPage::missChance(int generator, int dataBytes, const crc8::ErrorModel &m)
{
    if (generator != m_tableGenerator || dataBytes != m_tableBytes) {
        m_table = crc8::missProbabilities(generator, dataBytes);
        m_tableGenerator = generator;
        m_tableBytes = dataBytes;
    }
    return crc8::isValidModel(m) ? m_table[m] : crc8::Fraction{};
}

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
    m_predictMiss = RadioMissed->isChecked();
    m_waiting = true;
    requestSend();
}

void PredictPage::frameSent(const crc8::SendOutcome &outcome)
{
    if (!m_waiting)
        return; // a send of the main window's own, not a prediction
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
    const crc8::ErrorModel model{bits <= 2 ? crc8::ErrorKind::Random : outcome.kind, bits};
    const crc8::Fraction p = missChance(outcome.generator, int(outcome.sent.size()) - 1, model);
    labState().score().add(m_predictMiss, outcome.missed, p.value());

    const bool right = m_predictMiss == outcome.missed;
    const QString result = outcome.missed ? tr("漏检：损坏的帧通过了校验") : tr("接收端检出了差错");
    const QString verdict = right ? u"<b><font color=\"#008000\">"_s + tr("预测对了") + u"</font></b>"_s
                                  : u"<b><font color=\"#c00000\">"_s + tr("预测错了") + u"</font></b>"_s;
    LabelOutcome->setText(tr("结果：%1。你预测“%2”：%3。").arg(result, call, verdict) + u"<br>"_s
                          + tr("这个设置（%1，%2 字节数据，%3）下漏检的确切概率：%4")
                                .arg(wordText(outcome.generator))
                                .arg(outcome.sent.size() - 1)
                                .arg(crc8::errorModelText(model))
                                .arg(chanceText(p)));
    showScore();
}

void PredictPage::ButtonRestartClick()
{
    labState().score().reset();
    LabelOutcome->clear();
    showScore();
}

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

void PredictPage::refresh(const LabSetting &setting)
{
    showScore(); // the state's, which a page built late did not show yet
    showSetting(setting);
    const int bytes = int(std::min<qsizetype>(setting.data.size(), crc8::kMaxDataLength));
    const bool changed = setting.generator != m_setting.generator || bytes != m_setting.data.size();
    m_setting = setting;
    m_setting.data.truncate(bytes);
    if ((changed && !m_answered) || m_question.choices.empty())
        askQuestion(m_deck.next(randomFn()));
}

void PredictPage::showSetting(const LabSetting &s)
{
    const int bytes = int(std::min<qsizetype>(s.data.size(), crc8::kMaxDataLength));
    const auto model = crc8::modelOf(s.error);
    const QString error = model ? crc8::errorModelText(*model) : tr("差错：无（帧不损坏）");
    LabelSetting->setText(tr("主窗口的设置：%1，%2 字节数据，%3。").arg(wordText(s.generator)).arg(bytes).arg(error));
    ButtonSend->setEnabled(canSend());
}

void PredictPage::askQuestion(QuizKind kind)
{
    const int bytes = int(m_setting.data.size());
    m_question = crc8::makeQuestion(kind, m_setting.generator, bytes >= 1 ? bytes : 1, randomFn());
    m_answered = false;
    showQuestion();
}

void PredictPage::ButtonNextQuestionClick()
{
    askQuestion(m_deck.next(randomFn()));
}

void PredictPage::showQuestion()
{
    QRadioButton *const radios[] = {RadioChoice0, RadioChoice1, RadioChoice2, RadioChoice3};
    const bool have = !m_question.choices.empty();
    LabelQuestion->setText(have ? QuizText::question(m_question) : tr("在主窗口输入数据，这里就出题。"));
    for (int i = 0; i < 4; ++i) {
        QRadioButton *r = radios[i];
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
        r->setVisible(i < int(m_question.choices.size()));
        if (i < int(m_question.choices.size()))
            r->setText(QuizText::choice(m_question, i));
        r->setEnabled(!m_answered);
    }
    ButtonAnswer->setEnabled(have && !m_answered);
    if (!m_answered)
        TextAnswer->clear();
    LabelQuizScore->setText(m_asked ? tr("答对 %1/%2").arg(m_rightAnswers).arg(m_asked) : QString());
}

void PredictPage::ButtonAnswerClick()
{
    QRadioButton *const radios[] = {RadioChoice0, RadioChoice1, RadioChoice2, RadioChoice3};
    int chosen = -1;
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
    TextAnswer->setPlainText((right ? tr("对了！") : tr("不对。答案是：%1。").arg(QuizText::choice(m_question, m_question.answer)))
                             + u'\n' + QuizText::explanation(m_question));
    LabelQuizScore->setText(tr("答对 %1/%2").arg(m_rightAnswers).arg(m_asked));
}

void PredictPage::showEvent(QShowEvent *event)
{
    LabPage::showEvent(event);
    refresh(setting());
}

void PredictPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        LabelQuestion->setMinimumHeight(2 * LabelQuestion->fontMetrics().lineSpacing());
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        showScore();
        showQuestion();
    }
    LabPage::changeEvent(event);
}
