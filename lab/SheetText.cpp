/*
 * Builds the English text of sheet items from their kind and a variant's numbers. itemPrompt words
 * the sheet's own kinds and hands a quiz item to quizQuestion for the question and to
 * quizAnswerForm for how to reply; quizChoiceText words one choice for a reader. Questions differ
 * by QuizKind, while replies and choices go mostly by the coarser quizForm, so a new quiz kind
 * needs a question here but may share the rest. No state is kept between calls.
 */
#include "lab/SheetText.h"

#include "core/CodePage.h"
#include "core/Gf2Poly.h"
#include "core/Hex.h"
#include "core/LongDivision.h"

using namespace Qt::StringLiterals;

namespace crc8::lab {
namespace {

// Pairs the hex word with its polynomial, for questions in which the student has to see the terms;
// the other quiz questions use the bare generatorText.
QString word(int g) { return generatorText(g) + u" = "_s + QString::fromStdString(gf2::text(gf2::Poly(g))); }

QString bytes(int n) { return n == 1 ? u"1 data byte"_s : QStringLiteral("%1 data bytes").arg(n); }

// Any kind other than Random is worded as a burst, so a third kind would need its own branch.
QString model(ErrorKind kind, int n)
{
    return kind == ErrorKind::Random ? QStringLiteral("%1 random bit errors").arg(n)
                                     : QStringLiteral("a %1-bit burst error").arg(n);
}

// Picks the sentence by kind and fills in only the numbers it names. TwoBitLongest names no data
// length because that is the answer. A kind without a case ends in the empty string at the bottom.
QString quizQuestion(const QuizQuestion &q)
{
    const QString g = generatorText(q.generator);
    switch (q.kind) {
    case QuizKind::OddError:
        return QStringLiteral("With %1 and %2, can an error of %3 random bits be missed?")
            .arg(g, bytes(q.dataBytes))
            .arg(q.bits);
    case QuizKind::TwoBitLongest:
        return QStringLiteral("With %1, up to how many data bytes is every 2-bit error still detected?").arg(g);
    case QuizKind::BurstAlways:
        return QStringLiteral("With %1, is every %2-bit burst error detected?").arg(g).arg(q.bits);
    case QuizKind::BurstChance:
        return QStringLiteral("With %1 and %2, what is the exact chance that a %3-bit burst error is missed?")
            .arg(g, bytes(q.dataBytes))
            .arg(q.bits);
    case QuizKind::FrameDistance:
        return QStringLiteral("With %1 and %2, how few flipped bits can be missed?").arg(g, bytes(q.dataBytes));
    case QuizKind::Period:
        return QStringLiteral("What is the period of %1 (the least e for which G(x) divides x^e+1)?").arg(word(q.generator));
    case QuizKind::XPlus1:
        return QStringLiteral("Does x+1 divide %1?").arg(word(q.generator));
    case QuizKind::Primitive:
        return QStringLiteral("Is %1 a primitive polynomial?").arg(word(q.generator));
    // The %3 stands twice and one arg call fills both, as arg replaces every occurrence of the
    // lowest number left.
    case QuizKind::RandomVsBurst:
        return QStringLiteral("With %1 and %2, which is missed more often: %3 random bit errors (first) "
                              "or a %3-bit burst (second)?")
            .arg(g, bytes(q.dataBytes))
            .arg(q.bits);
    case QuizKind::RandomChance:
        return QStringLiteral("With %1 and %2, what is the exact chance that %3 random bit errors are missed?")
            .arg(g, bytes(q.dataBytes))
            .arg(q.bits);
    // First, second and same match the choice numbers 0, 1 and 2, which quizChoiceText turns into
    // rises, falls and stays the same.
    case QuizKind::LongerData:
        return QStringLiteral("With %1, the data grows from %2 to %3 bytes: does the chance that %4 random bit errors "
                              "are missed rise (first), fall (second) or stay the same?")
            .arg(g)
            .arg(q.dataBytes)
            .arg(q.otherDataBytes)
            .arg(q.bits);
    case QuizKind::ExpectedMisses:
        return QStringLiteral("With %1 and %2, %3 random bit errors in each frame and %4 frames sent, about "
                              "how many are missed?")
            .arg(g, bytes(q.dataBytes))
            .arg(q.bits)
            .arg(kExpectedMissesOutOf);
    }
    return {};
}

QString quizAnswerForm(const QuizQuestion &q)
{
    switch (quizForm(q.kind)) {
    case QuizForm::YesNo:
        return u"Answer yes or no."_s;
    case QuizForm::Compare:
        return u"Answer first, second or same."_s;
    case QuizForm::Fraction:
        return u"Answer with a fraction (1/128) or a decimal."_s;
    case QuizForm::Period:
        return u"Answer with a whole number (0 when x divides G(x): it has no period)."_s;
    case QuizForm::Bytes:
        return u"Answer with a whole number of data bytes (0: not even one)."_s;
    case QuizForm::Bits:
    case QuizForm::Count:
        break;
    }
    return u"Answer with a whole number."_s;
}

} // namespace

// choice is an index from 0; one outside the choices gives an empty text instead of a read past
// the list. Forms with a unit or a special zero are worded here, and yes or no leaves the switch
// for quizAnswerText.
QString quizChoiceText(const QuizQuestion &q, int choice)
{
    if (choice < 0 || choice >= int(q.choices.size()))
        return {};
    const QuizChoice &c = q.choices[static_cast<std::size_t>(choice)];
    switch (quizForm(q.kind)) {
    case QuizForm::Bytes:
        if (c.number == 0)
            return u"not even 1 data byte"_s;
        return QStringLiteral("%1 data bytes").arg(c.number);
    case QuizForm::Bits:
        return QStringLiteral("%1 bits").arg(c.number);
    case QuizForm::Period:
        return c.number == 0 ? u"none (x divides G(x))"_s : QString::number(c.number);
    case QuizForm::Fraction:
        return chanceText(c.fraction);
    case QuizForm::Compare:
        // Two kinds share this form: the number 1 means the burst in one and a falling chance in
        // the other, so the kind has to be asked as well.
        if (q.kind == QuizKind::RandomVsBurst)
            return c.number == 0 ? u"the random bit errors"_s : c.number == 1 ? u"the burst"_s : u"both the same"_s;
        return c.number == 0 ? u"it rises"_s : c.number == 1 ? u"it falls"_s : u"it stays the same"_s;
    case QuizForm::Count:
        return QStringLiteral("%1 frames").arg(c.number);
    case QuizForm::YesNo:
        break;
    }
    return quizAnswerText(q, choice);
}

// v.kind picks the wording and v supplies the numbers; item is read only for the tolerance.
QString itemPrompt(const SheetItem &item, const VariantItem &v)
{
    switch (v.kind) {
    case SheetKind::Crc:
        return QStringLiteral("Compute the CRC byte of the data bytes %1 (hex) with the generator %2. "
                              "Answer with two hex digits.")
            .arg(hexSpaced(v.data).trimmed(), word(v.generator));
    case SheetKind::Remainder:
        return QStringLiteral("A receiver with the generator %1 gets the frame %2 (hex: %3, then the CRC byte). What "
                              "remainder does its check leave? Answer with two hex digits.")
            .arg(word(v.generator), hexSpaced(v.frame).trimmed(), bytes(v.dataBytes));
    case SheetKind::Division: {
        // An empty frame marks the encoding task: the data is divided with eight zero bits after
        // it. A received frame already ends in its CRC byte and is divided as it is.
        const bool encoding = v.frame.isEmpty();
        const QString what = encoding
            ? QStringLiteral("the data %1 (hex; %2) followed by eight zero bits")
                  .arg(hexSpaced(v.data).trimmed(), bitString(v.data))
            : QStringLiteral("the received frame %1 (hex; %2)").arg(hexSpaced(v.frame).trimmed(), bitString(v.frame));
        return QStringLiteral("Divide %1 by the generator %2 (%3) by long division. Write one row a line: the "
                              "quotient, every working line (the exclusive-or without its leading zeros, with the "
                              "digits brought down), then the remainder of eight digits.")
            .arg(what, word(v.generator), v.division.divisor);
    }
    // The frame's bits include the CRC byte: 3 data bytes give 8 * (3 + 1) = 32, which is also the
    // highest position a student can name.
    case SheetKind::Undetected:
        return QStringLiteral("With the generator %1 and %2 (a frame of %3 bits), give an error of exactly "
                              "%4 flipped bits that the receiver does not detect: the bit positions, counted from the "
                              "left from 1.")
            .arg(word(v.generator), bytes(v.dataBytes))
            .arg(8 * (v.dataBytes + 1))
            .arg(v.bits);
    // The tolerance is a fraction but shown in percent: 0.01 reads "within 1 %". The Moodle export
    // replaces part of this sentence by its exact words, so a change here must be made there too.
    case SheetKind::MissProbability:
        return QStringLiteral("With the generator %1, %2 and %3 in each damaged frame, what is the exact "
                              "chance that the receiver misses the damage? Answer with a fraction (1/128) or a decimal "
                              "(within %4 %).")
            .arg(word(v.generator), bytes(v.dataBytes), model(v.errorKind, v.errors))
            .arg(QString::number(100 * item.tolerance, 'g', 3));
    case SheetKind::BestGenerator:
        return QStringLiteral("Which generator word (100H to 1FFH) detects best for %1 against %2: the "
                              "highest Hamming distance, then the lowest chance of a miss? Answer with three hex "
                              "digits.")
            .arg(bytes(v.dataBytes), model(v.errorKind, v.errors));
    case SheetKind::Quiz:
        return quizQuestion(v.question) + u' ' + quizAnswerForm(v.question);
    }
    return {};
}

QString itemHeading(const SheetItem &item)
{
    return sheetKindName(item.kind, item.quiz) + (item.weight == 1 ? u", 1 point"_s : QStringLiteral(", %1 points").arg(item.weight));
}

} // namespace crc8::lab
