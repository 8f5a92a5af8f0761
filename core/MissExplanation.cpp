/*
 * Turns a sent and a received frame into the polynomials of a division by hand. explainMiss() XORs
 * the frames into an error pattern, divides it with divide() and stores the results as text;
 * divisionLines() lays those texts out and picks its closing sentences by comparing the remainders
 * with "0". polynomialText() therefore has to return exactly "0" for digits without a 1.
 */
#include "core/MissExplanation.h"

#include "core/Hex.h"
#include "core/LongDivision.h"

#include <QCoreApplication>

namespace crc8 {

QString polynomialText(const QString &digits)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (digits[i] != u'1')
            continue;
        const qsizetype power = n - 1 - i;
        if (!out.isEmpty())
            out += u'+';
        if (power == 0)
            out += u'1';
        else if (power == 1)
            out += u'x';
        else
            out += u"x^" + QString::number(power);
    }
    return out.isEmpty() ? QStringLiteral("0") : out;
}

QString groupedBits(const QByteArray &bytes)
{
    const QString bits = bitString(bytes);
    QString out;
    out.reserve(bits.size() + bytes.size());
    for (qsizetype i = 0; i < bits.size(); i += 8) {
        if (i > 0)
            out += u' ';
        out += QStringView(bits).mid(i, 8);
    }
    return out;
}

MissExplanation explainMiss(const QByteArray &sent, const QByteArray &received, int generator)
{
    MissExplanation e;
    // Two bytes give 16 digits, enough for divide()'s nine, and the generator range is the one
    // divide() accepts. quotient() and remainder() are read below without asking isValid(), so
    // they depend on these checks.
    if (sent.size() != received.size() || sent.size() < 2 || generator < 0x100 || generator > 0x1FF)
        return e;
    QByteArray error(sent.size(), '\0');
    for (qsizetype i = 0; i < sent.size(); ++i)
        error[i] = static_cast<char>(sent[i] ^ received[i]);

    e.valid = true;
    e.sentBits = groupedBits(sent);
    e.receivedBits = groupedBits(received);
    e.errorBits = groupedBits(error);
    const QString errorDigits = bitString(error);
    e.errorPoly = polynomialText(errorDigits);
    e.generatorPoly = polynomialText(QString::number(generator, 2));

    const LongDivision plain = divide(generator, errorDigits);
    e.quotientPoly = polynomialText(plain.quotient().digits);
    e.remainderPoly = polynomialText(plain.remainder().digits);

    // With a constant term of 1, G(x) shares no factor with x^8, so appended zeros do not change
    // whether it divides. Without one they can: for G = 100H and E(x) = 1 the plain remainder is
    // 1, but E(x)·x^8 divides with quotient 1 and remainder 0.
    e.generatorHasX = (generator & 1) == 0;
    if (e.generatorHasX) {
        const LongDivision shifted = divide(generator, errorDigits + QString(8, u'0'));
        e.shiftedQuotientPoly = polynomialText(shifted.quotient().digits);
        e.shiftedRemainderPoly = polynomialText(shifted.remainder().digits);
    }
    return e;
}

// The generator passed must be the one e was made with, since its text is printed beside
// e.generatorPoly.
QStringList divisionLines(const MissExplanation &e, int generator)
{
    if (!e.valid)
        return {};
    QStringList lines{
        QStringLiteral("E(x) = ") + e.errorPoly,
        QStringLiteral("G(x) = ") + e.generatorPoly + QStringLiteral("  (") + generatorText(generator) + u')',
        QString(),
        QCoreApplication::translate("crc8", "E(x) = Q(x)·G(x) + R(x)："),
        QStringLiteral("Q(x) = ") + e.quotientPoly,
        QStringLiteral("R(x) = ") + e.remainderPoly,
    };
    if (e.remainderPoly == u"0") {
        lines << QString() << QStringLiteral("E(x) = (%1)·(%2)").arg(e.quotientPoly, e.generatorPoly)
              << QCoreApplication::translate("crc8", "余数为 0：E(x) 是 G(x) 的倍数。")
              << QCoreApplication::translate("crc8", "接收端的余数只取决于 E(x)，所以它与未损坏的帧一样是 0，")
              << QCoreApplication::translate("crc8", "损坏的帧被当作正确的收下了。");
    }
    // This can follow a nonzero R(x), and then only the shifted remainder explains the miss. When
    // R(x) is 0, R'(x) is 0 too and both conclusions appear.
    if (e.generatorHasX) {
        lines << QString() << QCoreApplication::translate("crc8", "G(x) 含因子 x：接收端除的是 E(x)·x^8。")
              << QCoreApplication::translate("crc8", "E(x)·x^8 = Q'(x)·G(x) + R'(x)：")
              << QStringLiteral("Q'(x) = ") + e.shiftedQuotientPoly
              << QStringLiteral("R'(x) = ") + e.shiftedRemainderPoly;
        if (e.shiftedRemainderPoly == u"0")
            lines << QCoreApplication::translate("crc8", "余数为 0，所以损坏的帧被当作正确的收下了。");
    }
    return lines;
}

} // namespace crc8
