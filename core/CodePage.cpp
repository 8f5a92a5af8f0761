#include "core/CodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace crc8 {
namespace {
// 2 where a surrogate pair starts at i, else 1: a character is never split.
qsizetype characterLength(QStringView text, qsizetype i)
{
    return text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
}

bool endsLine(QChar c) { return c == u'\n' || c == u'\r' || c == QChar(0); }

// The longest k such that head + middle.left(k) + tail, encoded as a whole, takes at most
// maxBytes bytes; k never falls between the halves of a surrogate pair. Adding a code
// unit never makes a text cheaper, so the cost grows with k and a bisection finds it.
qsizetype fittingLength(const QString &head, const QString &middle, const QString &tail, int maxBytes)
{
    const auto fits = [&](qsizetype k) {
        return toCodePage(head + QStringView(middle).left(k) + tail).size() <= maxBytes;
    };
    if (fits(middle.size()))
        return middle.size();
    // Every character costs a byte at least and holds at most two code units, so no
    // more than 2 * maxBytes units of the middle can fit.
    qsizetype lo = 0;
    qsizetype hi = std::min<qsizetype>(middle.size(), 2 * static_cast<qsizetype>(std::max(maxBytes, 0)));
    while (lo < hi) {
        const qsizetype mid = lo + (hi - lo + 1) / 2;
        if (fits(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    if (lo > 0 && lo < middle.size() && middle.at(lo - 1).isHighSurrogate() && middle.at(lo).isLowSurrogate())
        --lo;
    return lo;
}
} // namespace

QByteArray toCodePage(const QString &text)
{
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii)
        return text.toLatin1();
    // One character at a time: the converter drops some characters without a code
    // (zero-width ones) instead of marking them, and every character must stay visible
    // in the frame. A lone surrogate half never reaches it: the converter would hold a
    // high half back and spend it on the next character, so a text would cost more
    // bytes as a whole than its characters one by one.
    QStringEncoder enc("GBK");
    QByteArray out;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype step = characterLength(text, i);
        const bool lone = step == 1 && text.at(i).isSurrogate();
        const QByteArray bytes = lone ? QByteArray() : enc.encode(QStringView(text).mid(i, step));
        out += bytes.isEmpty() ? QByteArray("?") : bytes;
        i += step;
    }
    return out;
}

QString fromCodePage(const QByteArray &bytes)
{
    const qsizetype zero = bytes.indexOf('\0');
    const QByteArray head = zero < 0 ? bytes : bytes.left(zero);
    // The converter keeps a trailing lead byte back, waiting for its second half; a
    // zero byte after the text flushes it out as a replacement character.
    QStringDecoder dec("GBK");
    QString out = dec.decode(head + '\0');
    if (out.endsWith(QChar(u'\0')))
        out.chop(1);
    return out;
}

QString clipToByteLimit(const QString &text, int maxBytes)
{
    return text.left(fittingLength(QString(), text, QString(), maxBytes));
}

QString clipInsertion(const QString &before, const QString &after, qsizetype cursor, int maxBytes)
{
    if (std::none_of(after.begin(), after.end(), endsLine) && toCodePage(after).size() <= maxBytes)
        return after;
    // The edit replaced before[prefix, before.size() - suffix) by after[prefix, after.size() - suffix),
    // and the cursor stands at the end of what it put in: the tail is what follows the
    // cursor, as far as `before` ends with it, and the head is what both texts start with
    // before the cursor. Diffing without the cursor would take pasted characters that
    // equal the text after it ("ab" pasted before "abc") for that text.
    const qsizetype at = std::clamp<qsizetype>(cursor, 0, after.size());
    qsizetype suffix = 0;
    while (suffix < after.size() - at && suffix < before.size()
           && before.at(before.size() - 1 - suffix) == after.at(after.size() - 1 - suffix))
        ++suffix;
    qsizetype prefix = 0;
    const qsizetype headRoom = std::min(at, before.size() - suffix);
    while (prefix < headRoom && before.at(prefix) == after.at(prefix))
        ++prefix;
    const QString head = after.left(prefix);
    const QString tail = after.right(suffix);
    QString inserted = after.mid(prefix, after.size() - prefix - suffix);
    // A one-line field takes a pasted text up to its first line break (or zero character).
    inserted.truncate(std::find_if(inserted.begin(), inserted.end(), endsLine) - inserted.begin());
    if (toCodePage(head + tail).size() > maxBytes) // never so for a text this function let through
        return clipToByteLimit(head + tail, maxBytes);
    return head + inserted.left(fittingLength(head, inserted, tail, maxBytes)) + tail;
}

} // namespace crc8
