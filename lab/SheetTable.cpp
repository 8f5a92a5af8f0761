/*
 * Turns cells into one line of text, guarding formula starts first and separators, quotes and line
 * breaks second.
 */
#include "lab/SheetTable.h"

using namespace Qt::StringLiterals;

namespace crc8::lab {

QString csvRow(const QStringList &cells, QChar separator)
{
    QStringList out;
    for (QString c : cells) {
        // Done before quoting, so that the apostrophe ends up inside the quotes: =A,B becomes
        // "'=A,B".
        if (!c.isEmpty() && QStringView(u"=+-@").contains(c.front()))
            c.prepend(u'\'');
        if (separator == u'\t') {
            for (QChar &ch : c)
                if (ch == u'\t' || ch == u'\n' || ch == u'\r')
                    ch = u' ';
        } else if (c.contains(separator) || c.contains(u'"') || c.contains(u'\n') || c.contains(u'\r')) {
            c = u'"' + c.replace(u'"', u"\"\""_s) + u'"';
        }
        out << c;
    }
    return out.join(separator) + u'\n';
}

} // namespace crc8::lab
