#include "core/CodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace crc8 {

QByteArray toCodePage(const QString &text)
{
    QStringEncoder enc("GBK");
    QByteArray out = enc.encode(text);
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
    QStringEncoder enc("GBK");
    qsizetype bytes = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype step = (text.at(i).isHighSurrogate() && i + 1 < text.size()
                                && text.at(i + 1).isLowSurrogate()) ? 2 : 1;
        const qsizetype need = QByteArray(enc.encode(QStringView(text).mid(i, step))).size();
        if (bytes + need > maxBytes)
            break;
        bytes += need;
        i += step;
    }
    return text.left(i);
}

QString clipInsertion(const QString &before, const QString &after, int maxBytes)
{
    if (toCodePage(after).size() <= maxBytes)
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
    const QString inserted = after.mid(prefix, after.size() - prefix - suffix);
    const int kept = static_cast<int>(toCodePage(head).size() + toCodePage(tail).size());
    if (kept > maxBytes) // the text was already too long: keep what fits from the start
        return clipToByteLimit(after, maxBytes);
    return head + clipToByteLimit(inserted, maxBytes - kept) + tail;
}

} // namespace crc8
