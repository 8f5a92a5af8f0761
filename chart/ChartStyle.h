#pragma once
// What every chart of the lab shares: the palette, the pen of each series, the fonts of
// titles, and the probability axis with its "0" row.
//
// A probability of 0 has no place on a logarithmic axis, yet it is the best news a CRC
// can give. Every probability axis therefore reaches from a little above 1 down to its
// lowest decade, and where there are zeros to show, one row further down marked "0",
// drawn as a dashed line. The decades are labelled "1", "10⁻¹", "10⁻²"... in one style,
// in the place of the axis's own labels.
//
//   const chart::ProbabilityScale scale = chart::ProbabilityScale::of(lowestValue, anyZero);
//   auto *y = chart::probabilityAxis(texts.probability, scale);
//   chart->addAxis(y, Qt::AlignLeft);
//   ...                                   // series at scale.onAxis(p): zeros on the row
//   chart::labelDecades(*chart, *y, scale, u"0"_s);
#include <QColor>
#include <QFont>
#include <QPen>
#include <QString>

#include <cstddef>

class QChart;
class QLogValueAxis;
class QLineSeries;

namespace chart {

// The colours of the series in the order they are drawn: random errors and the first
// word in blue, burst errors and the second word in orange, then green and purple.
QColor colour(std::size_t index);
QColor zeroRowColour();

// The pen of the index-th of several curves that may coincide: the first solid and
// widest, the others dashed, dotted and dash-dotted on top of it, so that a curve drawn
// over another leaves the one under it in sight.
QPen curvePen(std::size_t index);

// The font for an axis title made from `f`. The y axis title is drawn turned on its
// side; bitmap faces do not turn (their characters land on top of each other), and a
// bold CJK fallback may be one: outline faces only, in regular weight.
QFont axisTitleFont(QFont f);

// A chart's title font, larger and bold.
QFont titleFont(const QChart &chart);

// "10⁻³": a power of ten with the exponent raised; "1" for 10⁰.
QString powerOfTen(int exponent);

// Where a probability axis reaches. lowDecade is the power of ten of the lowest decade
// shown (at most -1); with a zero row, zeros are drawn at zeroAt(), under it.
struct ProbabilityScale {
    int lowDecade = -1;
    bool zeroRow = false;

    // The scale for values whose lowest non-zero one is `lowestPositive` (1 when there
    // is none), and whether any is 0.
    static ProbabilityScale of(double lowestPositive, bool anyZero);

    double zeroAt() const;
    double low() const;
    double high() const; // a point at 1 is whole
    // Where `p` is drawn: p itself, or the row of zeros for 0.
    double onAxis(double p) const { return p > 0 ? p : zeroAt(); }
};

// The logarithmic axis for `scale`. Its own labels only reserve their room; the decades
// and the "0" are written by labelDecades().
QLogValueAxis *probabilityAxis(const QString &title, const ProbabilityScale &scale);

// Writes the decades' labels, and with a zero row its label `zeroText`, beside the
// chart's plot area where `axis` (attached to the chart) has its own, and keeps them there
// as the chart changes size. The chart owns them.
void labelDecades(QChart &chart, const QLogValueAxis &axis, const ProbabilityScale &scale, const QString &zeroText);

// The dashed line of the row of zeros from x0 to x1, to attach to the chart's axes.
QLineSeries *zeroRowLine(const ProbabilityScale &scale, double x0, double x1);

// Small margins and square corners: charts that stand in a page beside others.
void compact(QChart &chart);

} // namespace chart
