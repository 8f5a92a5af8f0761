#pragma once
// A student's variant of a lesson sheet: the numbers of every item, drawn from the
// sheet's seed and the student's id, and the answers computed from them; and the check
// of a student's answer against them.
//
//   const crc8::SheetVariant v = crc8::makeVariant(sheet, u"Ada 7"_s);
//   const crc8::AnswerCheck c = crc8::checkAnswer(sheet, v.items[0], QJsonValue(u"5F"_s));
//   // c.right, c.points (of sheet.items[0].weight), c.reason: "right: the CRC is 5FH"
//
// The same sheet and id give the same numbers on every machine and every run: each
// item draws from its own stream, seeded by SHA-256 over the seed, the id and the
// item's number, through the experiments' generator (core/Experiment.h: xoshiro256**
// with exact draws); no std:: distribution is involved (they differ between
// libraries). An item's numbers depend on its own ranges only, so editing one item
// leaves the others' numbers as they were. The id is trimmed and put in Unicode
// normal form C first, so "Ada 7" and " Ada 7 " are the same student.
//
// Answers are written as a report stores them (QJsonValue):
//   crc, remainder     "5F"                     two hex digits ("5FH", "0x5f" accepted)
//   division           ["0101", "1110", ...]    the rows of divisionRows(), in order
//   undetected         [3, 9, 10, 11]           bit positions from the left, from 1
//   miss_probability   "1/128"                  or a decimal "0.0078", "0.78 %", "7.8e-3"
//   best_generator     "107"                    three hex digits ("107H", "0x107" accepted)
//   quiz kinds         "yes" / "no", a whole number, "num/den", or "first" / "second" /
//                      "same", as quizAnswerText() writes the question's choices
#include "core/LongDivision.h"
#include "core/Sheet.h"

#include <QJsonObject>
#include <QJsonValue>

#include <vector>

namespace crc8 {

inline constexpr int kMaxStudentIdLength = 100; // characters, after trimming

// The id as variants and reports use it: trimmed, normal form C.
QString normalizedStudentId(const QString &id);
// Empty when the id can name a student (1..kMaxStudentIdLength characters, no control
// characters), else the reason.
QString studentIdError(const QString &id);

struct VariantItem {
    int index = 0; // from 1
    SheetKind kind = SheetKind::Crc;
    QuizKind quiz = QuizKind::XPlus1;

    int generator = 0;   // 100H..1FFH (best_generator: 0, it has none)
    int dataBytes = 0;
    QByteArray data;     // crc, division encoding
    QByteArray frame;    // remainder, division checking: data, CRC byte, then the damage
    ErrorKind errorKind = ErrorKind::Random;
    int errors = 0;      // flipped bits of the model or of the damage (0: none)
    int bits = 0;        // undetected: k; quiz: the question's k or n (0: none)
    QuizQuestion question; // quiz kinds

    // The computed answer, in the report's notation, and as one line of text.
    QJsonValue answer;
    QString answerText;
    // What checking needs beyond `answer`.
    LongDivision division;     // division
    Fraction exact;            // miss_probability
    std::vector<int> bestWords; // best_generator: every word that ties the best
};

struct SheetVariant {
    QString student; // normalized
    QList<VariantItem> items;
};

// The variant of a sheet that loadSheet() accepted (or validateSheet() passed).
SheetVariant makeVariant(const Sheet &sheet, const QString &student);
// One item of it (index from 1), as makeVariant() draws it.
VariantItem makeVariantItem(const Sheet &sheet, int index, const QString &student);

// The rows a division item is answered in: the quotient, every working line (the
// exclusive-or with the digits brought down), then the remainder; digits only.
QStringList divisionRows(const LongDivision &division);

// A chance as the answers and reasons write it: "1/128 (0.0078125)".
QString chanceText(const Fraction &f);

// A quiz question's choice in the answer notation: "yes", "14", "1/128", "first".
QString quizAnswerText(const QuizQuestion &q, int choice);

enum class AnswerVerdict {
    Right,
    Wrong,       // well formed, not the answer
    PartlyRight, // division: some rows right
    Malformed,   // not an answer of this kind ("not two hex digits")
    Missing,     // no answer given
};

struct AnswerCheck {
    bool right = false;
    AnswerVerdict verdict = AnswerVerdict::Missing;
    double points = 0;  // of outOf; division: in proportion to the rows right
    double outOf = 0;   // the item's weight
    QString given;      // the answer as one line, as the mark table shows it
    QString reason;     // one line: "wrong: the CRC of 61 62 is 0BH, not 5FH"
};

// Checks an answer (QJsonValue::Undefined or Null: none given) against the variant's
// item; the sheet gives the weight and the tolerance. Never throws, whatever the value.
AnswerCheck checkAnswer(const Sheet &sheet, const VariantItem &item, const QJsonValue &answer);

// What a student typed, in the answer notation for the item's kind: "5f" -> "5F",
// "3, 9 10" -> [3, 9, 10], rows one a line -> a list; other kinds keep the text.
QJsonValue answerFromText(const VariantItem &item, const QString &text);
// The reverse, one line: the form the mark table and the text variant print.
QString answerToText(const QJsonValue &answer);

// The variant as `sheet variant --format json` writes it: {"student": ID, "items":
// [{"index", "kind", "generator", "data"/"frame", "data_bytes", "error_kind", "errors",
// "bits", ... , "answer" (withAnswers)}]}. A quiz item adds "choices" (answer texts).
QJsonObject variantJson(const SheetVariant &variant, bool withAnswers);

} // namespace crc8
