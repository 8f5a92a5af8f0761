#include "controls/DivisionFigure.h"

#include <QPainter>

#include <algorithm>

using crc8::DivisionRow;
using crc8::RowRole;

int FigureGeometry::lineTop(qsizetype row) const
{
    if (lineTops.isEmpty())
        return int(14 * row);
    if (row < lineTops.size())
        return lineTops.at(row);
    return lineTops.back() + int(14 * (row - lineTops.size() + 1));
}

FigureGeometry FigureGeometry::encoding()
{
    FigureGeometry g;
    g.size = QSize(246, 232);
    g.columnX = 73;
    g.divisorX = 3;
    g.lineTops = {2, 23, 36, 50, 64, 79, 93, 107, 121, 135, 149, 164, 178, 192, 206, 221};
    g.bracketY = 17;
    g.bracketX = 67;
    g.bracketRight = 242;
    g.bracketBottom = 31;
    g.guideTop = 33;
    return g;
}

FigureGeometry FigureGeometry::decoding()
{
    FigureGeometry g;
    g.size = QSize(252, 238);
    g.columnX = 74;
    g.divisorX = 4;
    g.lineTops = {4, 25, 39, 53, 67, 81, 95, 109, 123, 138, 152, 167, 181, 195, 209, 224};
    g.bracketY = 19;
    g.bracketX = 68;
    g.bracketRight = 251;
    g.bracketBottom = 33;
    g.guideTop = 35;
    return g;
}

FigureGeometry FigureGeometry::fitting(const crc8::LongDivision &division)
{
    FigureGeometry g = encoding();
    g.lineTops = {2, 23};
    const int columns = division.isValid() ? int(division.dividend().digits.size()) : 24;
    const qsizetype rows = std::max<qsizetype>(division.rows.size(), 2);
    g.bracketRight = g.columnCentre(columns - 1) + 8;
    g.size = QSize(g.bracketRight + 4, g.lineTop(rows - 1) + 11);
    return g;
}

namespace {
// Where the figure's pixels go: an image of its own (the example windows), or a painter
// that is shown only part of a figure too big to hold as one image.
class ImageSink
{
public:
    explicit ImageSink(QSize size) : img(size, QImage::Format_ARGB32) { img.fill(Qt::transparent); }
    void fill(int x, int y, int w, int h, QRgb c)
    {
        const QRect r = QRect(x, y, w, h) & img.rect();
        for (int yy = r.top(); yy <= r.bottom(); ++yy)
            for (int xx = r.left(); xx <= r.right(); ++xx)
                img.setPixel(xx, yy, c);
    }
    QImage img;
};

class PainterSink
{
public:
    PainterSink(QPainter &p, const QRect &exposed) : m_p(p), m_exposed(exposed) {}
    void fill(int x, int y, int w, int h, QRgb c)
    {
        const QRect r(x, y, w, h);
        if (r.intersects(m_exposed))
            m_p.fillRect(r, QColor::fromRgba(c));
    }

private:
    QPainter &m_p;
    QRect m_exposed;
};

template <class Sink>
class Canvas
{
public:
    explicit Canvas(Sink &sink) : m_sink(sink) {}

    void plot(int x, int y, QRgb c) { m_sink.fill(x, y, 1, 1, c); }
    void hline(int x0, int x1, int y, QRgb c)
    {
        if (x1 >= x0)
            m_sink.fill(x0, y, x1 - x0 + 1, 1, c);
    }
    void vline(int x, int y0, int y1, QRgb c)
    {
        if (y1 >= y0)
            m_sink.fill(x, y0, 1, y1 - y0 + 1, c);
    }

    // An 8-px digit centred on x: "0" a 5-px ring with its corners cut, "1" a stem with
    // a flag up-left and a 3-px foot.
    void digit(QChar d, int x, int top, QRgb c)
    {
        if (d == u'1') {
            vline(x, top, top + 7, c);
            plot(x - 1, top + 1, c);
            hline(x - 1, x + 1, top + 7, c);
        } else {
            hline(x - 1, x + 1, top, c);
            hline(x - 1, x + 1, top + 7, c);
            vline(x - 2, top + 1, top + 6, c);
            vline(x + 2, top + 1, top + 6, c);
        }
    }

private:
    Sink &m_sink;
};

template <class Sink>
void drawFigure(Canvas<Sink> &canvas, const crc8::LongDivision &division, const FigureGeometry &g,
                int appendedDigits, int firstRow, int lastRow)
{
    const auto &rows = division.rows;
    const auto underlineY = [&](qsizetype row) { return g.lineTop(row) + 10; };

    // Guide lines first, so that nothing drawn later is broken by them. The first digit
    // brought down after a subtraction lies just right of its underline and stops above
    // it; the others run on to the line that receives them.
    for (qsizetype i = 2; i < rows.size(); ++i) {
        const DivisionRow &r = rows.at(i);
        const DivisionRow &above = rows.at(i - 1);
        for (const int column : r.broughtDown) {
            const bool besideUnderline = above.role == RowRole::Divisor && column == above.lastColumn() + 1;
            const int stop = besideUnderline ? underlineY(i - 1) - 2 : g.lineTop(i) - 3;
            canvas.vline(g.columnCentre(column) + 2, g.guideTop, stop, kFigureGreen);
        }
    }

    canvas.hline(g.bracketX, g.bracketRight, g.bracketY, kFigureBlack);
    canvas.vline(g.bracketX, g.bracketY, g.bracketBottom, kFigureBlack);

    for (int k = 0; k < division.divisor.size(); ++k)
        canvas.digit(division.divisor[k], g.divisorX + 7 * k, g.lineTop(1), kFigureBlue);

    for (qsizetype i = std::max(0, firstRow); i < rows.size() && i <= lastRow; ++i) {
        const DivisionRow &r = rows.at(i);
        const int top = g.lineTop(i);
        const int n = int(r.digits.size());
        for (int k = 0; k < n; ++k) {
            QRgb colour = kFigureBlue;
            if (r.role == RowRole::Remainder || (r.role == RowRole::Quotient && k == n - 1))
                colour = kFigureRed;
            else if (r.role == RowRole::Dividend && k >= n - appendedDigits)
                colour = kFigureGreen;
            canvas.digit(r.digits[k], g.columnCentre(r.firstColumn + k), top, colour);
        }
        if (r.role == RowRole::Divisor) {
            const int x = g.columnCentre(r.firstColumn) - 2;
            canvas.hline(x, x + 63, underlineY(i), kFigureBlue);
        }
    }
}
} // namespace

QImage renderDivisionFigure(const crc8::LongDivision &division, const FigureGeometry &g, int appendedDigits)
{
    ImageSink sink(g.size);
    if (!division.isValid())
        return sink.img;
    Canvas<ImageSink> canvas(sink);
    drawFigure(canvas, division, g, appendedDigits, 0, int(division.rows.size()) - 1);
    return sink.img;
}

void paintDivisionFigure(QPainter &painter, const crc8::LongDivision &division, const FigureGeometry &g,
                         int appendedDigits, const QRect &exposed)
{
    if (!division.isValid())
        return;
    // Only the lines that reach into the exposed band: a whole frame's division has
    // more than a thousand of them.
    int firstRow = 0;
    while (firstRow < division.rows.size() && g.lineTop(firstRow) + 11 < exposed.top())
        ++firstRow;
    int lastRow = firstRow;
    while (lastRow + 1 < division.rows.size() && g.lineTop(lastRow + 1) <= exposed.bottom())
        ++lastRow;
    PainterSink sink(painter, exposed);
    Canvas<PainterSink> canvas(sink);
    // The quotient and the dividend stand at the top; they are drawn when that is shown.
    drawFigure(canvas, division, g, appendedDigits, firstRow, lastRow);
}
