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

} // namespace crc8
