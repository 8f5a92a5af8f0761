// The code page: encoding, decoding, clipping to the byte limit and the data field's
// handling of an edit (line breaks end a paste, the text keeps within the limit, and
// nothing of the field outside the replaced selection is lost).
#include "FuzzSupport.h"
#include "core/CodePage.h"

#include <algorithm>

using crc8::toCodePage;

namespace {
bool endsLine(QChar c) { return c == u'\n' || c == u'\r' || c == QChar(0); }

// Code units of the character at i: a pair is one character.
qsizetype charLength(const QString &t, qsizetype i)
{
    return t.at(i).isHighSurrogate() && i + 1 < t.size() && t.at(i + 1).isLowSurrogate() ? 2 : 1;
}

bool fits(const QString &t, int maxBytes) { return toCodePage(t).size() <= maxBytes; }

void checkEncoding(const QString &text)
{
    // A text costs what its characters cost one by one, 1 or 2 bytes each, however it
    // is cut between characters.
    const QByteArray whole = toCodePage(text);
    QByteArray pieces;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n = charLength(text, i);
        const QByteArray one = toCodePage(text.mid(i, n));
        FUZZ_CHECK(one.size() == 1 || one.size() == 2);
        FUZZ_CHECK(one.size() == 1 || static_cast<unsigned char>(one.at(0)) >= 0x80);
        pieces += one;
        i += n;
    }
    FUZZ_CHECK(whole == pieces);

    // What went out as code-page bytes comes back as the same bytes, up to a zero.
    const qsizetype zero = whole.indexOf('\0');
    const QByteArray sent = zero < 0 ? whole : whole.left(zero);
    FUZZ_CHECK(toCodePage(crc8::fromCodePage(whole)) == sent);
}

void checkDecoding(const QByteArray &bytes)
{
    // Any bytes decode, damaged ones too; the text ends at the first zero byte.
    const QString text = crc8::fromCodePage(bytes);
    FUZZ_CHECK(!text.contains(QChar(0)));
    const qsizetype zero = bytes.indexOf('\0');
    FUZZ_CHECK(text == crc8::fromCodePage(zero < 0 ? bytes : bytes.left(zero)));
    FUZZ_CHECK(text.size() <= (zero < 0 ? bytes.size() : zero));
}

void checkClip(const QString &text, int maxBytes)
{
    const QString clipped = crc8::clipToByteLimit(text, maxBytes);
    FUZZ_CHECK(text.startsWith(clipped));
    FUZZ_CHECK(fits(clipped, maxBytes) || clipped.isEmpty());
    const qsizetype k = clipped.size();
    if (k == text.size())
        return;
    FUZZ_CHECK(!(k > 0 && text.at(k - 1).isHighSurrogate() && text.at(k).isLowSurrogate())); // pair kept whole
    FUZZ_CHECK(!fits(text.left(k + charLength(text, k)), maxBytes)); // the next character would not fit
}

// A field text (one line, within the limit), a selection in it and a pasted text.
void checkPaste(const QString &field, qsizetype from, qsizetype to, const QString &pasted, int maxBytes)
{
    const QString after = field.left(from) + pasted + field.mid(to);
    const qsizetype cursor = from + pasted.size();
    const QString got = crc8::clipInsertion(field, after, cursor, maxBytes);

    FUZZ_CHECK(fits(got, maxBytes));
    FUZZ_CHECK(std::none_of(got.begin(), got.end(), endsLine));
    if (std::none_of(after.begin(), after.end(), endsLine) && fits(after, maxBytes)) {
        FUZZ_CHECK(got == after);
        return;
    }
    // The text before and after the selection stays; between them a leading part of
    // the paste, up to its first line break, as much of it as fits.
    const QString head = field.left(from), tail = field.mid(to);
    FUZZ_CHECK(got.startsWith(head) && got.endsWith(tail) && got.size() >= head.size() + tail.size());
    const QString taken = got.mid(head.size(), got.size() - head.size() - tail.size());
    QString line = pasted;
    line.truncate(std::find_if(line.begin(), line.end(), endsLine) - line.begin());
    FUZZ_CHECK(line.startsWith(taken));
    const qsizetype k = taken.size();
    if (k < line.size())
        FUZZ_CHECK(!fits(head + line.left(k + charLength(line, k)) + tail, maxBytes));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const int maxBytes = in.ConsumeBool() ? crc8::kMaxDataLength : in.ConsumeIntegralInRange<int>(0, 40);
    switch (in.ConsumeIntegralInRange<int>(0, 2)) {
    case 0: {
        const QString text = fuzz::consumeText(in, 600);
        checkEncoding(text);
        checkClip(text, maxBytes);
        break;
    }
    case 1: {
        const std::vector<std::uint8_t> bytes = in.ConsumeRemainingBytes<std::uint8_t>();
        checkDecoding(QByteArray(reinterpret_cast<const char *>(bytes.data()), static_cast<qsizetype>(bytes.size())));
        break;
    }
    default: {
        // The field only ever holds one line within the limit.
        QString field = fuzz::consumeText(in, in.ConsumeIntegralInRange<std::size_t>(0, 400));
        field.removeIf(endsLine);
        field = crc8::clipToByteLimit(field, maxBytes);
        auto from = in.ConsumeIntegralInRange<qsizetype>(0, field.size());
        auto to = in.ConsumeIntegralInRange<qsizetype>(from, field.size());
        // The field's cursor never stands between the halves of a pair.
        if (from > 0 && from < field.size() && charLength(field, from - 1) == 2)
            --from;
        if (to > 0 && to < field.size() && charLength(field, to - 1) == 2)
            ++to;
        const QString pasted = fuzz::consumeText(in, 800);
        checkPaste(field, from, to, pasted, maxBytes);
        break;
    }
    }
    return 0;
}
