#include "core/CodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>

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

} // namespace crc8
