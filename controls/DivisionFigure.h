#pragma once
// Draws the rows of a long division (core/LongDivision.h) as the small pixel figure of
// the worked-example windows: 8-px digits on a 7-px pitch, the divisor left of a black
// bracket, underlined divisor lines, green guide lines from each brought-down digit of
// the dividend to the line that receives it, on a transparent background.
//
//   QImage img = renderDivisionFigure(crc8::divide(crc8::kGen107, crc8::encodingDividend("12")),
//                                     FigureGeometry::encoding(), 8);
//
// Any division can be drawn; lines beyond those the geometry lists continue on a 14-px
// pitch, and whatever falls outside the image is clipped.
#include "core/LongDivision.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QRgb>
#include <QSize>

class QPainter;

inline constexpr QRgb kFigureBlue = 0xFF0404FA;
inline constexpr QRgb kFigureGreen = 0xFF04FA04;
inline constexpr QRgb kFigureRed = 0xFFFA0404;
inline constexpr QRgb kFigureBlack = 0xFF040404;

struct FigureGeometry {
    QSize size;
    int columnX = 0;     // centre of dividend column 0; column c is 7 px further per step
    int divisorX = 0;    // centre of the first divisor digit left of the bracket
    QList<int> lineTops; // row by row: quotient, dividend, then the working lines
    int bracketY = 0;    // horizontal stroke from bracketX to bracketRight
    int bracketX = 0;    // vertical stroke from bracketY to bracketBottom
    int bracketRight = 0;
    int bracketBottom = 0;
    int guideTop = 0;    // where every guide line starts, just below the dividend

    int lineTop(qsizetype row) const;
    int columnCentre(int column) const { return columnX + 7 * column; }

    static FigureGeometry encoding(); // 246 x 232, the sender's example
    static FigureGeometry decoding(); // 252 x 238, the receiver's example
    // The encoding example's design, sized to hold the whole of any division.
    static FigureGeometry fitting(const crc8::LongDivision &division);
};

// appendedDigits: how many digits at the dividend's right end were appended by the
// sender (drawn green instead of blue).
QImage renderDivisionFigure(const crc8::LongDivision &division, const FigureGeometry &geometry,
                            int appendedDigits = 0);

// The same figure drawn with `painter`, one figure pixel a painter unit, leaving out
// what lies outside `exposed` (in figure pixels): for a division too big for one image.
void paintDivisionFigure(QPainter &painter, const crc8::LongDivision &division, const FigureGeometry &geometry,
                         int appendedDigits, const QRect &exposed);
