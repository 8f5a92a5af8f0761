/*
 * Plots the miss chance and the Hamming distance of several CRCs over one logarithmic length axis.
 * A first pass over all points finds the lowest positive chance and the largest distance, which
 * set the two vertical axes. The left axis is linear and holds exponents: the code takes the
 * logarithm of each chance itself, which leaves room for a row of zeros one unit below the lowest
 * decade. Each curve then becomes a solid line, hollow markers for its bounds and a dashed
 * staircase on the right axis.
 */
#include "chart/WidthsChart.h"

#include "chart/ChartStyle.h"

#include <QCategoryAxis>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QScatterSeries>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Call it only after the series was added to the chart; before that the legend has no markers for
// it.
void hideFromLegend(QChart &chart, QAbstractSeries *series)
{
    for (QLegendMarker *m : chart.legend()->markers(series))
        m->setVisible(false);
}

} // namespace

namespace chart {

// The lab's palette, and a fifth colour for the fifth CRC.
QColor WidthsChart::colour(std::size_t index)
{
    // The palette repeats after five, so index 9 gets the fifth colour again. Unqualified,
    // colour() would call this function itself.
    return index % 5 == 4 ? QColor(0x10, 0x90, 0x90) : ::chart::colour(index % 5);
}

std::unique_ptr<QChart> WidthsChart::chart(const std::vector<Curve> &curves, const Texts &texts, int mainDataBytes,
                                           int payloadBytes)
{
    auto chart = std::make_unique<QChart>();
    compact(*chart);
    chart->setTitle(texts.title);
    chart->legend()->setAlignment(Qt::AlignBottom);

    double lowest = 1;
    int highest = 2;
    for (const auto &c : curves)
        for (const auto &p : c.points) {
            if (p.chance > 0)
                lowest = std::min(lowest, p.chance);
            highest = std::max(highest, p.distance);
        }
    // A lowest chance of 3e-7 has the logarithm -6.52 and gives decade -7, with the zeros at -8.
    // The cap at -1 keeps at least one decade when no chance is below 1.
    const int lowDecade = std::min(-1, static_cast<int>(std::floor(std::log10(lowest))));
    const double zeroRow = lowDecade - 1;

    auto *x = new QLogValueAxis;
    x->setBase(10);
    x->setRange(1, payloadBytes * 1.2);
    x->setLabelFormat(u"%g"_s);
    x->setMinorTickCount(-1);
    x->setTitleText(texts.length);
    x->setTitleFont(axisTitleFont(x->titleFont()));
    chart->addAxis(x, Qt::AlignBottom);

    auto *y = new QCategoryAxis;
    y->setTitleText(texts.probability);
    y->setTitleFont(axisTitleFont(y->titleFont()));
    y->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    y->setRange(zeroRow - 0.5, 0.3);
    y->append(u"0"_s, zeroRow);
    // For a lowest decade of -7 the step is (7 + 4) / 5 = 2, which labels 0, -2, -4 and -6.
    const int step = std::max(1, (-lowDecade + 4) / 5); // about five labels: a short chart stays legible
    std::vector<int> decades; // a category axis takes its labels in increasing order
    for (int e = 0; e >= lowDecade; e -= step)
        decades.insert(decades.begin(), e);
    for (const int e : decades)
        y->append(powerOfTen(e), e);
    chart->addAxis(y, Qt::AlignLeft);

    auto *d = new QCategoryAxis; // labelled on the distances themselves, as the left axis
    d->setTitleText(u"d"_s);     // the chart's title names it
    d->setTitleFont(axisTitleFont(d->titleFont()));
    d->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    d->setRange(0, highest + 1);
    for (int v = 0; v <= highest; v += highest > 4 ? 2 : 1)
        d->append(QString::number(v), v);
    // A second set of grid lines would run between those of the left axis.
    d->setGridLineVisible(false);
    chart->addAxis(d, Qt::AlignRight);

    const auto attach = [&](QAbstractSeries *s, QAbstractAxis *vertical) {
        chart->addSeries(s);
        s->attachAxis(x);
        s->attachAxis(vertical);
    };
    // The main window's length and the payload, as thin upright lines.
    for (const int at : {mainDataBytes, payloadBytes}) {
        // A logarithmic axis has no place for 0 or less.
        if (at < 1)
            continue;
        auto *mark = new QLineSeries;
        mark->setPen(QPen(QColor(0x80, 0x80, 0x80), 1, Qt::DotLine));
        mark->append(at, zeroRow - 0.5);
        mark->append(at, 0.3);
        attach(mark, y);
        hideFromLegend(*chart, mark);
    }

    for (std::size_t i = 0; i < curves.size(); ++i) {
        const Curve &c = curves[i];
        auto *line = new QLineSeries;
        line->setName(c.name);
        line->setPen(QPen(c.colour, 2));
        auto *bounds = new QScatterSeries;
        bounds->setMarkerSize(8);
        bounds->setColor(Qt::white);
        bounds->setBorderColor(c.colour);
        auto *steps = new QLineSeries;
        steps->setPen(QPen(c.colour, 1.5, Qt::DashLine));
        // The first curve is shifted by -0.16, the third by 0 and the fifth by 0.16. The row of
        // zeros uses the same shift, so curves that miss nothing stay apart there too.
        const double lane = 0.08 * (static_cast<double>(i) - 2); // equal distances stay apart
        for (std::size_t k = 0; k < c.points.size(); ++k) {
            const Point &p = c.points[k];
            const double v = p.chance > 0 ? std::log10(p.chance) : zeroRow + lane;
            line->append(p.dataBytes, v);
            if (!p.exact)
                bounds->append(p.dataBytes, v);
            // Repeating the previous distance at the new length makes a step instead of a slope: 6
            // at 10 bytes and 4 at 20 give (10, 6), (20, 6), (20, 4), before the shift.
            if (k > 0)
                steps->append(p.dataBytes, c.points[k - 1].distance + lane);
            steps->append(p.dataBytes, p.distance + lane);
        }
        attach(line, y);
        attach(bounds, y);
        attach(steps, d);
        hideFromLegend(*chart, bounds);
        hideFromLegend(*chart, steps);
    }
    return chart;
}

} // namespace chart
