#include "core/CodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace crc8 {
namespace {
// 2 where a surrogate pair starts at i, else 1: a character is never split.
qsizetype characterLength(const QString &text, qsizetype i)
{
    return text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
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
    // in the frame.
    QStringEncoder enc("GBK");
    QByteArray out;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype step = characterLength(text, i);
        const QByteArray bytes = enc.encode(QStringView(text).mid(i, step));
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
    if (toCodePage(text).size() <= maxBytes)
        return text;
    qsizetype bytes = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype step = characterLength(text, i);
        const qsizetype need = toCodePage(text.mid(i, step)).size();
        if (bytes + need > maxBytes)
            break;
        bytes += need;
        i += step;
    }
    return text.left(i);
}

QString clipInsertion(const QString &before, const QString &after, int maxBytes)
{
    const auto lineEnd = [](QChar c) { return c == u'\n' || c == u'\r' || c == QChar(0); };
    if (std::none_of(after.begin(), after.end(), lineEnd) && toCodePage(after).size() <= maxBytes)
        return after;
    // The edit replaced before[prefix, before.size() - suffix) by after[prefix, after.size() - suffix).
    qsizetype prefix = 0;
    const qsizetype common = std::min(before.size(), after.size());
    while (prefix < common && before.at(prefix) == after.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < common - prefix
           && before.at(before.size() - 1 - suffix) == after.at(after.size() - 1 - suffix))
        ++suffix;
    // Never cut a surrogate pair at either seam.
    if (prefix > 0 && after.at(prefix - 1).isHighSurrogate())
        --prefix;
    if (suffix > 0 && after.at(after.size() - suffix).isLowSurrogate())
        --suffix;
    const QString head = after.left(prefix);
    const QString tail = after.right(suffix);
    QString inserted = after.mid(prefix, after.size() - prefix - suffix);
    // A one-line field takes a pasted text up to its first line break (or zero character).
    inserted.truncate(std::find_if(inserted.begin(), inserted.end(), lineEnd) - inserted.begin());
    const int kept = static_cast<int>(toCodePage(head).size() + toCodePage(tail).size());
    if (kept > maxBytes) // the text was already too long: keep what fits from the start
        return clipToByteLimit(after, maxBytes);
    return head + clipToByteLimit(inserted, maxBytes - kept) + tail;
}

} // namespace crc8
