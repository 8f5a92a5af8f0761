/*
 * Keeps a list of text lines and the index of the marked one, and paints them from top to bottom
 * in the widget's font. New lines ask the layout for a new size as well as a repaint, while a
 * moved mark or changed note only repaints, since neither size hint depends on them. The size
 * hints and the painting use the same padding and line height, so a change to one must be made in
 * the others.
 */
#include "controls/CodeListing.h"

#include "controls/Fonts.h"

#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
const QColor kRunning(255, 230, 140);
const QColor kNote(170, 20, 20);
constexpr int kPad = 6;
} // namespace

CodeListing::CodeListing(QWidget *parent) : QWidget(parent)
{
    setFont(layoutFont(QStringLiteral("Courier New"), 12));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
}

void CodeListing::setLines(const QStringList &lines)
{
    // The mark and the note stay as they were, so the same index now marks a line of the new list.
    m_lines = lines;
    updateGeometry();
    update();
}

void CodeListing::setCurrent(int line, const QString &note)
{
    if (line == m_current && note == m_note)
        return;
    m_current = line;
    m_note = note;
    update();
}

QSize CodeListing::sizeHint() const
{
    const QFontMetrics fm(font());
    int w = 0;
    for (const QString &l : m_lines)
        w = std::max(w, fm.horizontalAdvance(l));
    // Room for a sample note beside the longest line, and one extra row for the spare line: three
    // lines at a spacing of 15 give 4 * 15 + 12 = 72 pixels of height.
    return {w + fm.horizontalAdvance(QStringLiteral("  CRC = 00  Ch = 00  i = 0")) + 2 * kPad,
            int(m_lines.size() + 1) * fm.lineSpacing() + 2 * kPad};
}

QSize CodeListing::minimumSizeHint() const
{
    // Every line whole; the note goes under the listing when it has no room beside.
    const QFontMetrics fm(font());
    int w = 0;
    for (const QString &l : m_lines)
        w = std::max(w, fm.horizontalAdvance(l));
    return {w + 2 * kPad, int(m_lines.size() + 1) * fm.lineSpacing() + 2 * kPad};
}

void CodeListing::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    const QFontMetrics fm(font());
    const int h = fm.lineSpacing();
    for (int i = 0; i < m_lines.size(); ++i) {
        const QRect line(0, kPad + i * h, width(), h);
        if (i == m_current)
            p.fillRect(line, kRunning);
        p.setPen(palette().color(QPalette::Text));
        p.drawText(line.adjusted(kPad, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, m_lines.at(i));
        if (i == m_current && !m_note.isEmpty()) {
            // Beside the line's own text; where that leaves no room, on the spare line
            // under the listing, with a marker at the line's end.
            p.setPen(kNote);
            const int x = kPad + fm.horizontalAdvance(m_lines.at(i)) + 2 * fm.horizontalAdvance(u' ');
            // The padding is kept free at the right edge too.
            if (x + fm.horizontalAdvance(m_note) <= width() - kPad) {
                p.drawText(QRect(x, line.top(), width() - x, h), Qt::AlignLeft | Qt::AlignVCenter, m_note);
            } else {
                p.drawText(line.adjusted(0, 0, -kPad, 0), Qt::AlignRight | Qt::AlignVCenter, u"◀"_s);
                const QRect spare(0, kPad + int(m_lines.size()) * h, width(), h);
                p.drawText(spare.adjusted(kPad, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, u"▲ "_s + m_note);
            }
        }
    }
}
