#pragma once
// The lab page "predict, then send": before each send the student says whether the
// receiver will catch the damaged frame or miss it; the page's Send asks the main window
// to send with its own setting, and frameSent() brings the outcome, set against the
// exact chance of a miss for that setting. A running score (right calls and the Brier
// score against always saying "caught") and questions from the theory, drawn for the
// current word and data length.
//
// The page changes nothing of the main window: it only presses its Send through the
// LabLink, and it draws its questions from a random source of its own, so the channel's
// draws stay as they are.
//
//   auto *page = new PredictPage;
//   page->setLink(&link);            // link.send presses the main window's Send
//   page->RadioMissed->setChecked(true);
//   page->ButtonSendClick();          // frameSent() follows from the main window
#include "forms/lab/LabPage.h"

#include "core/Quiz.h"
#include "ui_PredictPage.h"

#include <random>

class PredictPage : public LabPage, public Ui::PredictPage
{
    Q_OBJECT
public:
    explicit PredictPage(QWidget *parent = nullptr);

    void frameSent(const crc8::SendOutcome &outcome) override;
    void refresh(const LabSetting &setting) override;

    // Kept in the LabState: it outlives the page's window being closed.
    const crc8::PredictionScore &score() const { return labState().score(); }
    const crc8::QuizQuestion &question() const { return m_question; }
    // A new question of this kind for the current setting (the page draws one itself).
    void askQuestion(crc8::QuizKind kind);

    // The question's text, a choice's text and the explanation of its answer.
    static QString questionText(const crc8::QuizQuestion &q);
    static QString choiceText(const crc8::QuizQuestion &q, int index);
    static QString explanationText(const crc8::QuizQuestion &q);
    // A chance as the page writes it: "1/128 (0.78125 %)", "≈ 0.3906 %", "0".
    static QString chanceText(const crc8::Fraction &f);

public Q_SLOTS:
    void ButtonSendClick();
    void ButtonRestartClick();
    void ButtonAnswerClick();
    void ButtonNextQuestionClick();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void showScore();
    void showQuestion();
    void showSetting(const LabSetting &s);
    crc8::Fraction missChance(int generator, int dataBytes, const crc8::ErrorModel &m);

    std::mt19937 m_random;
    bool m_waiting = false;
    bool m_predictMiss = false;

    // The exact table of the last setting sent with.
    int m_tableGenerator = 0;
    int m_tableBytes = 0;
    crc8::MissTable m_table;

    crc8::QuizQuestion m_question;
    bool m_answered = false;
    int m_asked = 0;
    int m_rightAnswers = 0;
    LabSetting m_setting;
};
