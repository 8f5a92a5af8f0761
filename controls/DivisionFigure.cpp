#include "controls/DivisionFigure.h"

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
class Canvas
{
public:
    explicit Canvas(QSize size) : img(size, QImage::Format_ARGB32) { img.fill(Qt::transparent); }

    void plot(int x, int y, QRgb c)
    {
        if (x >= 0 && y >= 0 && x < img.width() && y < img.height())
            img.setPixel(x, y, c);
    }
    void hline(int x0, int x1, int y, QRgb c)
    {
        for (int x = x0; x <= x1; ++x)
            plot(x, y, c);
    }
    void vline(int x, int y0, int y1, QRgb c)
    {
        for (int y = y0; y <= y1; ++y)
            plot(x, y, c);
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

    QImage img;
};
} // namespace

QImage renderDivisionFigure(const crc8::LongDivision &division, const FigureGeometry &g, int appendedDigits)
{
    Canvas canvas(g.size);
    if (!division.isValid())
        return canvas.img;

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

    for (qsizetype i = 0; i < rows.size(); ++i) {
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
    return canvas.img;
}
