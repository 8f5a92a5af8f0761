/*
 * Draws a frame as rows of bits grouped by byte and lets mouse and keyboard flip them. m_frame
 * keeps the bytes as given and m_flipped holds one mark a bit; received() and paintEvent() combine
 * the two. cellRect() and positionAt() are each other's inverse over the same metrics, so a change
 * of layout has to be made in both. A press takes a snapshot of the marks, and applyRun() works
 * each step of the drag out from it. flipsChanged() follows each update of the marks,
 * editFinished() the end of an edit by hand.
 */
#include "forms/lab/FrameBitsView.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace {

const QColor kFlipped(255, 176, 32);    // amber: damaged by hand
const QColor kCrcByte(221, 232, 255);   // pale blue: the check byte
const QColor kGrid(176, 176, 176);

} // namespace

FrameBitsView::FrameBitsView(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Tells Qt that paintEvent() covers the whole area itself, which is why that starts by filling
    // the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Without this flag a layout would not ask heightForWidth(), and the rows could not wrap with
    // the width.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

FrameBitsView::Metrics FrameBitsView::metrics() const
{
    const QFontMetrics fm(font());
    Metrics m;
    // For a digit 8 wide and a font 15 high: max(8, 9) + 6 = 15 for the cell, and from it a gap of
    // 7.
    m.cell = std::max(fm.horizontalAdvance(QLatin1Char('0')), fm.height() * 3 / 5) + 6;
    m.rowHeight = fm.height() + 6;
    m.byteGap = m.cell / 2;
    // Room for four digits: 1344 is 8 * 168, the bits of a 168-byte frame.
    m.label = fm.horizontalAdvance(QStringLiteral("1344")) + 8;
    return m;
}

int FrameBitsView::bytesPerRow(int width) const
{
    const Metrics m = metrics();
    // The last byte needs no gap after it, so one gap is added to the width. With cells of 15,
    // gaps of 7 and 374 pixels beside the label, 381 / 127 gives 3 bytes; without the addition it
    // would be 2. At least 1 is returned, since callers divide by it.
    return std::max(1, (width - m.label + m.byteGap) / (8 * m.cell + m.byteGap));
}

int FrameBitsView::heightForWidth(int width) const
{
    const int bytes = std::max<int>(1, int(m_frame.size()));
    const int perRow = bytesPerRow(width);
    // Rounds up: 10 bytes at 4 a row take (10 + 3) / 4 = 3 rows. An empty frame is counted as one
    // byte and keeps the height of a row.
    return ((bytes + perRow - 1) / perRow) * metrics().rowHeight + 2;
}

QSize FrameBitsView::sizeHint() const
{
    const Metrics m = metrics();
    const int w = m.label + 4 * (8 * m.cell + m.byteGap);
    return {w, heightForWidth(w)};
}

QSize FrameBitsView::minimumSizeHint() const
{
    const Metrics m = metrics();
    return {m.label + 8 * m.cell + 2, m.rowHeight};
}

QRect FrameBitsView::cellRect(int position, const Metrics &m, int perRow) const
{
    // Positions run from the top left, high bit first. At 4 bytes a row, position 45 is byte 5:
    // second row, second group, sixth cell.
    const int byte = position / 8;
    const int x = m.label + (byte % perRow) * (8 * m.cell + m.byteGap) + (position % 8) * m.cell;
    return {x, 1 + (byte / perRow) * m.rowHeight, m.cell, m.rowHeight - 4};
}

int FrameBitsView::positionAt(const QPoint &point) const
{
    const Metrics m = metrics();
    const int perRow = bytesPerRow(width());
    const int row = (point.y() - 1) / m.rowHeight;
    const int x = point.x() - m.label;
    // Integer division rounds toward zero, so points just above or left of the cells would pass
    // for row or column 0; the raw coordinates rule them out.
    if (point.y() < 1 || x < 0)
        return -1;
    const int column = x / (8 * m.cell + m.byteGap);
    const int inByte = (x % (8 * m.cell + m.byteGap)) / m.cell;
    // An eighth index is the gap after a byte: with cells of 15 and gaps of 7, offset 123 gives
    // 123 / 15 = 8.
    if (column >= perRow || inByte > 7)
        return -1;
    const int p = (row * perRow + column) * 8 + inByte;
    return p < bitCount() ? p : -1;
}

void FrameBitsView::setFrame(const QByteArray &frame)
{
    m_frame = frame;
    m_flipped.assign(std::size_t(8 * frame.size()), 0);
    m_count = 0;
    // Ends a drag under way, whose snapshot was sized for the old frame.
    m_anchor = -1;
    // The inner max() keeps the upper bound from falling below the lower one when the frame is
    // empty, which clamp() does not allow.
    m_cursor = std::clamp(m_cursor, 0, std::max(0, bitCount() - 1));
    updateGeometry();
    update();
    Q_EMIT flipsChanged();
}

std::vector<int> FrameBitsView::flippedPositions() const
{
    std::vector<int> out;
    out.reserve(std::size_t(m_count));
    for (std::size_t p = 0; p < m_flipped.size(); ++p)
        if (m_flipped[p])
            out.push_back(int(p));
    return out;
}

void FrameBitsView::setFlips(const std::vector<int> &positions)
{
    std::fill(m_flipped.begin(), m_flipped.end(), 0);
    for (const int p : positions)
        if (p >= 0 && p < bitCount())
            m_flipped[std::size_t(p)] = 1;
    // Counted from the marks and not from the list, because positions may repeat or lie outside
    // the frame.
    m_count = int(std::count(m_flipped.begin(), m_flipped.end(), 1));
    m_anchor = -1;
    update();
    Q_EMIT flipsChanged();
}

void FrameBitsView::flip(int position)
{
    if (position < 0 || position >= bitCount())
        return;
    char &f = m_flipped[std::size_t(position)];
    f = !f;
    m_count += f ? 1 : -1;
    updateCell(position);
    Q_EMIT flipsChanged();
}

QByteArray FrameBitsView::received() const
{
    QByteArray r = m_frame;
    // Position 10 is byte 1, bit 2 from the left, so the mask is 0x80 >> 2 = 0x20.
    for (std::size_t p = 0; p < m_flipped.size(); ++p)
        if (m_flipped[p])
            r[qsizetype(p / 8)] = char(r[qsizetype(p / 8)] ^ (0x80 >> (p % 8)));
    return r;
}

void FrameBitsView::setCursorPosition(int position)
{
    if (bitCount() == 0)
        return;
    position = std::clamp(position, 0, bitCount() - 1);
    if (position == m_cursor)
        return;
    const int old = m_cursor;
    m_cursor = position;
    updateCell(old);
    updateCell(m_cursor);
}

void FrameBitsView::updateCell(int position)
{
    // Two pixels wider on each side, so that the cursor's thick outline is redrawn with the cell.
    update(cellRect(position, metrics(), bytesPerRow(width())).adjusted(-2, -2, 2, 2));
}

void FrameBitsView::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.fillRect(event->rect(), palette().color(QPalette::Base));
    if (m_frame.isEmpty())
        return;
    const Metrics m = metrics();
    const int perRow = bytesPerRow(width());
    const int rows = (int(m_frame.size()) + perRow - 1) / perRow;
    // Only the rows that the update touches are drawn.
    const int firstRow = std::max(0, (event->rect().top() - 1) / m.rowHeight);
    const int lastRow = std::min(rows - 1, (event->rect().bottom() - 1) / m.rowHeight);
    // The last byte is the check byte: in a 4-byte frame it starts at bit 24.
    const int crcFirst = 8 * (int(m_frame.size()) - 1);
    const QColor text = palette().color(QPalette::Text);
    const QColor label = palette().color(QPalette::PlaceholderText);
    const QString digits[2] = {QStringLiteral("0"), QStringLiteral("1")};

    for (int row = firstRow; row <= lastRow; ++row) {
        const int first = row * perRow * 8;
        const QRect head(0, 1 + row * m.rowHeight, m.label - 6, m.rowHeight - 4);
        p.setPen(label);
        p.drawText(head, Qt::AlignRight | Qt::AlignVCenter, QString::number(first + 1));
        const int last = std::min(bitCount(), first + perRow * 8);
        for (int bit = first; bit < last; ++bit) {
            const QRect r = cellRect(bit, m, perRow);
            const bool flipped = m_flipped[std::size_t(bit)];
            if (flipped)
                p.fillRect(r, kFlipped);
            else if (bit >= crcFirst)
                p.fillRect(r, kCrcByte);
            // Shows the bit as received: the stored bit, inverted if marked. The cast keeps a byte
            // of 0x80 or more from being shifted as a negative number.
            const int value = ((static_cast<unsigned char>(m_frame[bit / 8]) >> (7 - bit % 8)) & 1) ^ (flipped ? 1 : 0);
            p.setPen(text);
            p.drawText(r, Qt::AlignCenter, digits[value]);
            if (bit % 8 == 0) {
                p.setPen(kGrid);
                p.drawRect(QRect(r.left(), r.top(), 8 * m.cell - 1, r.height() - 1));
            }
        }
    }
    // Drawn last, so that no cell's background covers the cursor.
    if (hasFocus() && m_cursor < bitCount()) {
        const QRect r = cellRect(m_cursor, m, perRow);
        if (r.intersects(event->rect())) {
            p.setPen(QPen(palette().color(QPalette::Highlight), 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.adjusted(1, 1, -1, -1));
        }
    }
}

void FrameBitsView::applyRun(int to)
{
    m_dragEnd = to;
    // Starting over from the snapshot lets a run shrink: dragging from 5 to 9 and back to 7 leaves
    // 5 to 7 toggled, and 8 and 9 as they were before.
    m_flipped = m_beforeDrag;
    const int low = std::min(m_anchor, to), high = std::max(m_anchor, to);
    for (int b = low; b <= high; ++b)
        m_flipped[std::size_t(b)] = !m_flipped[std::size_t(b)];
    m_count = int(std::count(m_flipped.begin(), m_flipped.end(), 1));
    update();
    Q_EMIT flipsChanged();
}

void FrameBitsView::mousePressEvent(QMouseEvent *event)
{
    const int p = positionAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || p < 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    setCursorPosition(p);
    // The anchor and the snapshot must both be set before applyRun() reads them. A plain click is
    // a run of one bit.
    m_anchor = p;
    m_beforeDrag = m_flipped;
    applyRun(p);
}

void FrameBitsView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_anchor < 0)
        return;
    const int p = positionAt(event->position().toPoint());
    // Gaps between bytes and moves within the same cell change nothing.
    if (p < 0 || p == m_dragEnd)
        return;
    setCursorPosition(p);
    applyRun(p);
}

void FrameBitsView::mouseReleaseEvent(QMouseEvent *event)
{
    // If setFrame() or setFlips() ended the drag meanwhile, the release does not report an edit.
    if (event->button() != Qt::LeftButton || m_anchor < 0)
        return;
    m_anchor = -1;
    m_dragEnd = -1;
    Q_EMIT editFinished();
}

void FrameBitsView::keyPressEvent(QKeyEvent *event)
{
    const int row = bitsPerRow();
    switch (event->key()) {
    case Qt::Key_Left: setCursorPosition(m_cursor - 1); break;
    case Qt::Key_Right: setCursorPosition(m_cursor + 1); break;
    // setCursorPosition() clamps: Up from position 5 with 32 bits a row asks for -27 and lands on
    // 0.
    case Qt::Key_Up: setCursorPosition(m_cursor - row); break;
    case Qt::Key_Down: setCursorPosition(m_cursor + row); break;
    case Qt::Key_Home: setCursorPosition(0); break;
    case Qt::Key_End: setCursorPosition(bitCount() - 1); break;
    case Qt::Key_Space:
        if (bitCount() > 0) {
            flip(m_cursor);
            Q_EMIT editFinished();
        }
        break;
    default:
        QWidget::keyPressEvent(event);
        // Returns before accept(), so that a key not used here can go on to the parent.
        return;
    }
    event->accept();
}

bool FrameBitsView::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        // In a 32-bit frame the leftmost bit has p = 0 and reads as bit 1, x^31.
        const int p = positionAt(help->pos());
        if (p < 0) {
            QToolTip::hideText();
        } else {
            // The bit is the term x^(N-n) of the frame, n counted from 1 at the left.
            QToolTip::showText(help->globalPos(), tr("左数第%1位：x^%2").arg(p + 1).arg(bitCount() - 1 - p), this);
        }
        return true;
    }
    // The cursor shows only with the focus, so its cell is redrawn on both changes; the event then
    // still goes to the base class.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        updateCell(m_cursor);
    return QWidget::event(event);
}

void FrameBitsView::changeEvent(QEvent *event)
{
    // All sizes derive from the font, so the layout has to ask for them again.
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}
