/*
 * Registers substitute families for the faces the layouts name, builds fonts by pixel height, and
 * stretches labels too short for their font.
 */
#include "controls/Fonts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStringList>

void installFontSubstitutes()
{
    const QString cjkMono = QStringLiteral("WenQuanYi Zen Hei Mono");
    const QString cjk = QStringLiteral("WenQuanYi Zen Hei");
    const auto sub = [&](const QString &face, const QString &primary) {
        // Tried in this order: the second family supplies the Chinese characters that a Latin face
        // such as Liberation Sans lacks.
        QFont::insertSubstitutions(face, {primary, cjk});
    };
    sub(QStringLiteral("宋体"), cjkMono);
    sub(QStringLiteral("SimSun"), cjkMono);
    sub(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    sub(QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif"));
    sub(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    sub(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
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
    // Only the height grows, downwards from the label's top edge; a label already tall enough is
    // left alone.
    if (label->height() < line)
        label->resize(label->width(), line);
}
