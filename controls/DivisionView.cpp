/*
 * Shows a long division in a scrolling view, with coloured bands behind the digits of the marked
 * column and line. A new division yields a geometry, the geometry sets the scroll ranges, and the
 * scroll values then shift the painting. View pixels are figure pixels plus the margin, times
 * kScale: cellRect makes that conversion for the marks and the scrolling, and paintEvent must
 * match it for the digits.
 */
#include "controls/DivisionView.h"

#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>

namespace {
const QColor kColumnBand(255, 244, 190);
const QColor kRowBand(214, 230, 255);
const QColor kCell(255, 196, 110);
constexpr int kMargin = 4; // figure pixels around the figure
} // namespace

DivisionView::DivisionView(QWidget *parent) : QAbstractScrollArea(parent)
{
    viewport()->setAutoFillBackground(true);
    QPalette p = viewport()->palette();
    p.setColor(QPalette::Window, Qt::white);
    viewport()->setPalette(p);
    horizontalScrollBar()->setSingleStep(7 * kScale);
    verticalScrollBar()->setSingleStep(14 * kScale);
}

void DivisionView::setDivision(const crc8::LongDivision &division, int appendedDigits)
{
    m_division = division;
    m_appended = appendedDigits;
    m_geometry = FigureGeometry::fitting(division);
    m_column = m_row = -1;
    updateScrollBars();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

QRect DivisionView::cellRect(int column, int row) const
{
    if (column < 0 || row < 0)
        return {};
    const int x = (kMargin + m_geometry.columnCentre(column) - 3) * kScale;
    const int y = (kMargin + m_geometry.lineTop(row) - 2) * kScale;
    return {x, y, 7 * kScale, 12 * kScale};
}

void DivisionView::setMark(int column, int row)
{
    if (column == m_column && row == m_row)
        return;
    m_column = column;
    m_row = row;
    if (column >= 0 && row >= 0) {
        // Keep the mark in view with some room around it; jump to centre it when it left.
        const QRect cell = cellRect(column, row);
        // At most a quarter of the view, so that the cell and the room on both sides can fit in a
        // narrow one: a width of 360 gives 90, not 120.
        const int mx = std::min(viewport()->width() / 4, 60 * kScale);
        const int my = std::min(viewport()->height() / 4, 40 * kScale);
        QScrollBar *h = horizontalScrollBar();
        QScrollBar *v = verticalScrollBar();
        if (cell.left() - mx < h->value() || cell.right() + mx > h->value() + viewport()->width())
            h->setValue(cell.center().x() - viewport()->width() / 2);
        if (cell.top() - my < v->value() || cell.bottom() + my > v->value() + viewport()->height())
            v->setValue(cell.center().y() - viewport()->height() / 2);
    }
    viewport()->update();
}

QSize DivisionView::sizeHint() const { return {360, 280}; }

void DivisionView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void DivisionView::updateScrollBars()
{
    const QSize content = (m_geometry.size + QSize(2 * kMargin, 2 * kMargin)) * kScale;
    // Content that fits gives an empty range, which pins the view at 0; 508 pixels of content in a
    // 360-pixel view give 0 to 148.
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, std::max(0, content.height() - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
}

void DivisionView::paintEvent(QPaintEvent *event)
{
    QPainter p(viewport());
    const QPoint offset(horizontalScrollBar()->value(), verticalScrollBar()->value());
    if (!m_division.isValid())
        return;
    const QRect shown = event->rect().translated(offset);

    // The marks under the figure: the column down the whole division, the line across
    // its digits, the quotient digit this column decides, and where they meet.
    p.translate(-offset);
    if (m_column >= 0) {
        const QRect c = cellRect(m_column, 0);
        p.fillRect(QRect(c.left(), 0, c.width(), (m_geometry.size.height() + 2 * kMargin) * kScale), kColumnBand);
        // Eight columns to the right, where a nine-digit divisor that starts in the marked column
        // has its last digit.
        const QRect q = cellRect(m_column + 8, 0);
        p.fillRect(q, kCell);
    }
    // setMark takes any line number, so the range is checked here, before rows.at.
    if (m_row >= 0 && m_row < m_division.rows.size()) {
        const crc8::DivisionRow &r = m_division.rows.at(m_row);
        const QRect first = cellRect(r.firstColumn, m_row);
        const QRect last = cellRect(r.lastColumn(), m_row);
        p.fillRect(first.united(last).adjusted(-2 * kScale, 0, 2 * kScale, 0), kRowBand);
        if (m_column >= 0)
            p.fillRect(cellRect(m_column, m_row), kCell);
    }

    p.scale(kScale, kScale);
    // Moved after scaling, so the margin counts in figure pixels, as in cellRect.
    p.translate(kMargin, kMargin);
    // Back to figure pixels; the division rounds, so the area is widened a little to keep digits
    // cut by the edge.
    const QRect exposed(shown.left() / kScale - kMargin - 1, shown.top() / kScale - kMargin - 1,
                        shown.width() / kScale + 3, shown.height() / kScale + 3);
    paintDivisionFigure(p, m_division, m_geometry, m_appended, exposed);
}
