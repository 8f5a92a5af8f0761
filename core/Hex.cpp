/*
 * Formats bytes, generator words and counts for display, and reads a generator word back from
 * typed text.
 */
#include "core/Hex.h"

namespace crc8 {
namespace {
QString render(const unsigned char *bytes, qsizetype count, bool spaced)
{
    static constexpr char16_t digits[] = u"0123456789ABCDEF";
    QString out;
    out.reserve(count * (spaced ? 3 : 2));
    for (qsizetype i = 0; i < count; ++i) {
        out += QChar(digits[bytes[i] >> 4]);
        out += QChar(digits[bytes[i] & 0x0F]);
        if (spaced)
            out += QChar(u' ');
    }
    return out;
}
} // namespace

QString hexSpaced(const unsigned char *bytes, qsizetype count) { return render(bytes, count, true); }
QString hexRun(const unsigned char *bytes, qsizetype count) { return render(bytes, count, false); }

QString generatorText(int word) { return QString::number(word, 16).toUpper().rightJustified(3, u'0') + u'H'; }

int parseGeneratorText(const QString &text)
{
    QString t = text.trimmed();
    // Only one of the two marks is removed, so "0x107H" keeps its H, fails to convert and gives 0.
    if (t.startsWith(u"0x", Qt::CaseInsensitive))
        t = t.mid(2);
    else if (t.endsWith(u'h', Qt::CaseInsensitive))
        t.chop(1);
    bool ok = false;
    const int word = t.toInt(&ok, 16);
    // 0 can stand for failure because it lies outside the accepted range.
    return ok && word >= 0x100 && word <= 0x1FF ? word : 0;
}

QString groupedCount(std::uint64_t n)
{
    const QString digits = QString::number(n);
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A blank goes in where the digits still to come divide by three: 1000000 gets one before
        // its second and fifth digits. Testing i > 0 keeps 100000 from starting with a blank.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += u' ';
        out += digits[i];
    }
    return out;
}

} // namespace crc8
