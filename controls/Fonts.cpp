/*
 * Two routes lead from a Windows face to its substitute, and both read the same table of Latin
 * pairs: QFont's substitution lists and, where the build allows, aliases in Qt's font database.
 * The remaining functions build a font from pixel measures and grow a label to its font's line
 * height.
 */
#include "controls/Fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>

#ifdef CRC8_HAVE_QPA_FONTS
#include <qpa/qplatformfontdatabase.h>
#endif

namespace {
struct LatinTwin {
    const char *face;
    const char *twin;
};
constexpr LatinTwin kLatinTwins[] = {{"MS Sans Serif", "Liberation Sans"},
                                     {"MS Serif", "Liberation Serif"},
                                     {"Arial", "Liberation Sans"},
                                     {"Courier New", "Liberation Mono"}};
} // namespace

void installFontSubstitutes()
{
    const QString cjkMono = QStringLiteral("WenQuanYi Zen Hei Mono");
    const QString cjk = QStringLiteral("WenQuanYi Zen Hei");
    // The CJK face stands second in each list, so characters that the primary face lacks, such as
    // Chinese text in an "Arial" label, are still drawn from it.
    const auto sub = [&](const QString &face, const QString &primary) {
        QFont::insertSubstitutions(face, {primary, cjk});
    };
    sub(QStringLiteral("宋体"), cjkMono);
    sub(QStringLiteral("SimSun"), cjkMono);
    for (const LatinTwin &t : kLatinTwins)
        sub(QString::fromLatin1(t.face), QString::fromLatin1(t.twin));
}

void installFaceAliases()
{
#ifdef CRC8_HAVE_QPA_FONTS
    // The aliases go with the families Qt has read, so it reads them here; should it read
    // them again (an application font added), the faces take the long way again.
    QFontDatabase::families();
    // The twin goes first here and the face second, the reverse of the table's order: the
    // installed family, then its alias.
    for (const LatinTwin &t : kLatinTwins)
        QPlatformFontDatabase::registerAliasToFontFamily(QString::fromLatin1(t.twin), QString::fromLatin1(t.face));
#endif
}

QFont layoutFont(const QString &family, int pixelHeight, bool bold, bool italic)
{
    QFont f(family);
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

void fitLineHeight(QLabel *label)
{
    const int line = QFontMetrics(label->font()).height();
    // Only ever grows: with a 15 px line, a 12 px label becomes 15 px tall and a 20 px one stays;
    // the top edge keeps its place.
    if (label->height() < line)
        label->resize(label->width(), line);
}
