#include "core/MissExplanation.h"

#include "core/LongDivision.h"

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

    e.generatorHasX = (generator & 1) == 0;
    if (e.generatorHasX) {
        const LongDivision shifted = divide(generator, errorDigits + QString(8, u'0'));
        e.shiftedQuotientPoly = polynomialText(shifted.quotient().digits);
        e.shiftedRemainderPoly = polynomialText(shifted.remainder().digits);
    }
    return e;
}

} // namespace crc8
