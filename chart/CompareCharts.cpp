/*
 * Builds two charts over the same data lengths, the miss chance and the distance, and can save
 * them as one picture. A curve's place in the list sets its pen and its small offset in both
 * charts. The distance chart hides its legend and relies on the other for the names, so both need
 * the curves in the same order. Tables and distances are indexed by the data length, and slot 0 is
 * skipped throughout. The curves are only read, and the pointers must not be null.
 */
#include "chart/CompareCharts.h"

#include "chart/ChartFile.h"
#include "core/GeneratorProfile.h"
#include "core/Hex.h"

#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace chart {
namespace {

constexpr double kLane = 0.1; // words' lanes in the 0 row, in decades

void hideFromLegend(QChart &chart, QAbstractSeries *series)
{
    for (QLegendMarker *m : chart.legend()->markers(series))
        m->setVisible(false);
}

// Both charts use this axis, so equal lengths line up when one chart stands above the other. The
// range goes one past the longest length, which leaves room for bars and steps that reach half a
// length beyond their value.
QValueAxis *lengthAxis(const QString &title)
{
    auto *x = new QValueAxis;
    x->setTitleText(title);
    x->setTitleFont(axisTitleFont(x->titleFont()));
    x->setRange(0, crc8::kMaxDataLength + 1);
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(0);
    x->setTickInterval(20);
    x->setMinorTickCount(1);
    x->setLabelFormat(u"%d"_s);
    return x;
}

// The legend's name of curve i: the word, and the word it repeats.
QString curveName(const std::vector<const crc8::MissCurve *> &curves, const std::vector<int> &repeats, std::size_t i,
                  const CompareChartTexts &texts)
{
    const QString word = crc8::generatorText(curves[i]->generator);
    if (repeats[i] < 0)
        return word;
    return texts.sameAs.arg(word, crc8::generatorText(curves[std::size_t(repeats[i])]->generator));
}

} // namespace

// A `bits` of 0 selects the worst-case wording; another number is put into the text, which needs a
// place for it.
QString CompareChartTexts::modelName(const crc8::RankBy &by) const
{
    const bool random = by.kind == crc8::ErrorKind::Random;
    if (by.bits == 0)
        return random ? randomWorst : burstWorst;
    return (random ? randomBits : burstBits).arg(by.bits);
}

// Gives for each curve the index of the earliest curve with equal values at all lengths, or -1.
// The inner loop stops at the first match: if curves 0, 2 and 3 are equal and 1 differs, the
// result is -1, -1, 0, 0. Curves that cover different numbers of lengths do not match.
std::vector<int> repeatedCurves(const std::vector<const crc8::MissCurve *> &curves, const crc8::RankBy &by)
{
    std::vector<int> repeats(curves.size(), -1);
    for (std::size_t i = 0; i < curves.size(); ++i)
        for (std::size_t j = 0; j < i && repeats[i] < 0; ++j) {
            const auto &a = *curves[i], &b = *curves[j];
            bool same = a.tables.size() == b.tables.size();
            for (std::size_t d = 1; same && d < a.tables.size(); ++d)
                same = crc8::compare(crc8::rankValue(a.tables[d], by), crc8::rankValue(b.tables[d], by)) == 0;
            if (same)
                repeats[i] = int(j);
        }
    return repeats;
}

std::unique_ptr<QChart> missByLength(const std::vector<const crc8::MissCurve *> &curves, const crc8::RankBy &by,
                                     const CompareChartTexts &texts)
{
    auto chart = std::make_unique<QChart>();
    compact(*chart);
    chart->setTitle(texts.missTitle.arg(texts.modelName(by)));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);

    double lowest = 1;
    bool anyZero = false;
    for (const auto *c : curves)
        for (std::size_t d = 1; d < c->tables.size(); ++d) {
            // The same ranking value is used for drawing below, so the scale found here covers the
            // points drawn. It also decides whether there is a row of zeros, which the bars need.
            const double p = crc8::rankValue(c->tables[d], by).value();
            if (p > 0)
                lowest = std::min(lowest, p);
            else
                anyZero = true;
        }
    const ProbabilityScale scale = ProbabilityScale::of(lowest, anyZero);

    auto *x = lengthAxis(texts.dataBytes);
    chart->addAxis(x, Qt::AlignBottom);
    auto *y = probabilityAxis(texts.probability, scale);
    chart->addAxis(y, Qt::AlignLeft);
    const auto attach = [&](QAbstractSeries *s) {
        chart->addSeries(s);
        s->attachAxis(x);
        s->attachAxis(y);
    };

    QLineSeries *row = nullptr;
    if (scale.zeroRow) {
        row = zeroRowLine(scale, 0, crc8::kMaxDataLength + 1);
        row->setName(texts.zeroRow);
        attach(row);
    }

    const std::vector<int> repeats = repeatedCurves(curves, by);
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const auto *c = curves[i];
        const QPen pen = curvePen(i);
        // A line joins neighbouring lengths only: across a 0 it would claim values that
        // are not there. The lengths that miss nothing are bars in the word's lane.
        std::vector<QLineSeries *> runs, bars;
        // A factor on a logarithmic axis is a shift. Four words lie from 0.15 of a decade below
        // the row to 0.15 above it, so with the row at 10^-5.6 the lanes run from 10^-5.75 to
        // 10^-5.45, inside the axis's end at 10^-5.9.
        const double lane = scale.zeroAt() * std::pow(10.0, kLane * (static_cast<double>(i) - 1.5));
        bool inRun = false, inBar = false;
        for (std::size_t d = 1; d < c->tables.size(); ++d) {
            const double p = crc8::rankValue(c->tables[d], by).value();
            const double at = static_cast<double>(d);
            // Zeros at lengths 1 to 3 and a positive value at 4 give a bar from 0.5 to 3.5 and a
            // new line starting at 4. The half steps make even a single length a visible bar, one
            // unit long.
            if (p <= 0) {
                if (!inBar) {
                    bars.push_back(new QLineSeries);
                    bars.back()->setPen(QPen(pen.color(), 3.5, Qt::SolidLine, Qt::FlatCap));
                    bars.back()->append(at - 0.5, lane);
                    inBar = true;
                }
                // Ending the run makes the next positive value start a new series, so no line is
                // drawn across the gap.
                inRun = false;
                continue;
            }
            if (inBar) {
                bars.back()->append(at - 0.5, lane);
                inBar = false;
            }
            if (!inRun) {
                runs.push_back(new QLineSeries);
                runs.back()->setPen(pen);
                inRun = true;
            }
            runs.back()->append(at, p);
        }
        // A bar that reaches the last length has no later value to close it. With 10 slots the
        // last length is 9 and the bar ends at 9.5.
        if (inBar)
            bars.back()->append(static_cast<double>(c->tables.size()) - 0.5, lane);

        // The first series of the word carries its name in the legend.
        runs.insert(runs.end(), bars.begin(), bars.end());
        // The line pieces come before the bars, so the legend shows the word's own pen and falls
        // back to a bar only for a word with no positive value at all.
        for (std::size_t r = 0; r < runs.size(); ++r) {
            runs[r]->setName(curveName(curves, repeats, i, texts));
            attach(runs[r]);
            if (r > 0)
                hideFromLegend(*chart, runs[r]);
        }
    }
    labelDecades(*chart, *y, scale, u"0"_s);
    return chart;
}

std::unique_ptr<QChart> distanceByLength(const std::vector<const crc8::MissCurve *> &curves,
                                         const CompareChartTexts &texts)
{
    auto chart = std::make_unique<QChart>();
    compact(*chart);
    chart->setTitle(texts.distanceTitle);
    chart->legend()->setVisible(false); // the colours and lines of the chart above

    auto *x = lengthAxis(texts.dataBytes);
    chart->addAxis(x, Qt::AlignBottom);
    // Only the distances the words reach: nine rows would crowd a short chart.
    int highest = 2;
    // `highest` starts at 2 and is capped at kMaxDistance, so the rows for 1 and 2 are there even
    // when the words reach no further.
    for (const auto *c : curves)
        for (std::size_t d = 1; d < c->distance.size(); ++d)
            highest = std::max(highest, std::min(c->distance[d], crc8::kMaxDistance));
    auto *y = new QValueAxis;
    y->setTitleText(u"d"_s);
    y->setTitleFont(axisTitleFont(y->titleFont()));
    y->setRange(0.5, highest + 0.5);
    y->setTickType(QValueAxis::TicksDynamic);
    y->setTickAnchor(1);
    y->setTickInterval(1);
    y->setMinorTickCount(0);
    y->setLabelFormat(u"%d"_s);
    chart->addAxis(y, Qt::AlignLeft);

    for (std::size_t i = 0; i < curves.size(); ++i) {
        const auto *c = curves[i];
        auto *steps = new QLineSeries;
        steps->setName(crc8::generatorText(c->generator));
        steps->setPen(curvePen(i));
        // Words at the same distance would hide each other: each keeps a small offset.
        const double offset = 0.07 * (static_cast<double>(i) - 1.5);
        for (std::size_t d = 1; d < c->distance.size(); ++d) {
            // Two points a length make a staircase. Distance 4 at length 9 and 3 at length 10
            // give, before the offset, (8.5, 4), (9.5, 4), (9.5, 3), (10.5, 3), with the drop
            // halfway between the lengths.
            const double level = c->distance[d] + offset;
            steps->append(static_cast<double>(d) - 0.5, level);
            steps->append(static_cast<double>(d) + 0.5, level);
        }
        chart->addSeries(steps);
        steps->attachAxis(x);
        steps->attachAxis(y);
    }
    return chart;
}

// Stacks the miss chart on the upper 60 % of the picture and the distance chart on the lower 40 %.
// Both charts belong to this function: they must live until saveCharts() has taken them out of its
// scene again, and they are deleted on return, whether or not the write succeeded.
bool saveComparison(const std::vector<const crc8::MissCurve *> &curves, const crc8::RankBy &by,
                    const CompareChartTexts &texts, const QString &path, QString *error)
{
    const QSizeF size(kComparisonSize);
    const auto miss = missByLength(curves, by, texts);
    const auto distance = distanceByLength(curves, texts);
    return saveCharts({{miss.get(), QRectF(0, 0, size.width(), size.height() * 0.6)},
                       {distance.get(), QRectF(0, size.height() * 0.6, size.width(), size.height() * 0.4)}},
                      path, kComparisonSize, error);
}

} // namespace chart
