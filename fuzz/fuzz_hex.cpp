// The two hex renderings: two upper-case digits per byte, spaced ("61 62 ") or run
// together ("6162"), and both read back to the same bytes.
#include "FuzzSupport.h"
#include "core/Hex.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const auto n = bytes.size();
    const QString spaced = crc8::hexSpaced(bytes);
    const QString run = crc8::hexRun(bytes);
    FUZZ_CHECK(spaced == crc8::hexSpaced(data, n) && run == crc8::hexRun(data, n));
    FUZZ_CHECK(spaced.size() == 3 * n && run.size() == 2 * n);
    for (qsizetype i = 0; i < n; ++i) {
        FUZZ_CHECK(spaced.at(3 * i) == run.at(2 * i) && spaced.at(3 * i + 1) == run.at(2 * i + 1));
        FUZZ_CHECK(spaced.at(3 * i + 2) == u' ');
    }
    for (QChar c : run)
        FUZZ_CHECK((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'));
    FUZZ_CHECK(QByteArray::fromHex(run.toLatin1()) == bytes);
    return 0;
}
