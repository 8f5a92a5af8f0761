#pragma once
// The words of the Predict page's questions: a question, its choices and the reason for
// its answer, written from what core/Quiz computed. Every explanation gives the reason
// behind a number (odd error counts and x+1, the period, a burst's length against the
// degree, the frame's distance), never just the number again.
//
//   const crc8::QuizQuestion q = crc8::makeQuestion(crc8::QuizKind::OddError, 0x107, 3, rnd);
//   label->setText(QuizText::question(q));
//   answer->setPlainText(QuizText::explanation(q));
#include "core/Quiz.h"

#include <QCoreApplication>
#include <QString>

class QuizText
{
    Q_DECLARE_TR_FUNCTIONS(QuizText)
public:
    static QString question(const crc8::QuizQuestion &q);
    static QString choice(const crc8::QuizQuestion &q, int index);
    static QString explanation(const crc8::QuizQuestion &q);
    // A chance as the page writes it: "1/128 (0.78125 %)", "≈ 0.3906 %", "0".
    static QString chance(const crc8::Fraction &f);

private:
    // Why no error of this model passes a frame of `dataBytes` (a chance of exactly 0).
    static QString whyNever(const crc8::QuizQuestion &q, const crc8::ErrorModel &m, int dataBytes);
};
