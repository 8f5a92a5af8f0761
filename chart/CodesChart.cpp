/*
 * Draws each code's chance of a missed error as its decimal logarithm on a linear axis. A first
 * pass finds the lowest positive chance, which settles the decades and the row for zeros; the axes
 * follow from that, and then each code gets its series, split into exact values and bounds. Codes,
 * tables and colours are matched by index, so the two lists must be in the same order, and the
 * shorter one decides how many codes are drawn.
 */
#include "chart/CodesChart.h"

#include <QCategoryAxis>
#include <QGraphicsLayout>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// In decades above a chance of 1, so that a marker there is not cut by the edge of the plot.
constexpr double kTopRoom = 0.15;
// The step, in decades, between neighbouring codes in the row of zeros.
constexpr double kLane = 0.1;

// The series must already be in the chart: the legend makes its markers when a series is added,
// and before that there is nothing to hide.
void hideFromLegend(QChart &chart, QAbstractSeries *series)
{
    for (QLegendMarker *m : chart.legend()->markers(series))
        m->setVisible(false);
}

} // namespace

namespace chart {

// Seven codes: the lab's four colours for the CRCs and Fletcher's sums, three more for
// parity and the simple sums.
QColor CodesChart::colour(std::size_t index)
{
    static const QColor extra[] = {QColor(0x80, 0x80, 0x80), QColor(0xC0, 0x9A, 0x00), QColor(0x00, 0x8B, 0x8B)};
    switch (index) {
    case 0: return extra[0];           // parity
    case 1: return chart::colour(1);   // sum8
    case 2: return extra[1];           // inet16
    case 3: return chart::colour(3);   // fletcher16
    case 4: return chart::colour(0);   // crc8
    case 5: return chart::colour(2);   // crc16
    default: return extra[2];          // crc32
    }
}

std::unique_ptr<QChart> CodesChart::missByErrors(const std::vector<crc8::codes::Code> &codes,
                                                 const std::vector<crc8::codes::ChanceTable> &tables, crc8::ErrorKind kind,
                                                 const Texts &texts)
{
    using namespace crc8::codes;
    const bool random = kind == crc8::ErrorKind::Random;
    const int first = random ? 1 : kMinBurst;
    // The arrays are indexed by the number of flipped bits itself, which is why they have
    // kMaxFlips + 1 slots. The loops start at `first`, so slot 0 is not read.
    const auto row = [&](const ChanceTable &t) -> const std::array<Chance, kMaxFlips + 1> & {
        return random ? t.random : t.burst;
    };

    auto chart = std::make_unique<QChart>();
    compact(*chart);
    chart->setTitle(texts.title);
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);

    double lowest = 1;
    for (const ChanceTable &t : tables)
        for (int k = first; k <= kMaxFlips; ++k)
            if (const double p = row(t)[static_cast<std::size_t>(k)].value(); p > 0)
                lowest = std::min(lowest, p);
    // A lowest chance of 0.0000002 has the logarithm -6.7, so lowDecade is -7, the zeros go to -8
    // and the axis starts at -8.5. With no positive chance, `lowest` is still 1 and the decades
    // start at -1.
    const int lowDecade = std::min(-1, static_cast<int>(std::floor(std::log10(lowest))));
    const double zeroRow = lowDecade - 1;

    auto *x = new QValueAxis;
    x->setTitleText(texts.flips);
    x->setTitleFont(axisTitleFont(x->titleFont()));
    x->setRange(first - 0.5, kMaxFlips + 0.5);
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(first);
    x->setTickInterval(1);
    x->setLabelFormat(u"%d"_s);
    chart->addAxis(x, Qt::AlignBottom);
    // A category axis takes free text at chosen values, so "0" can stand on the same axis as the
    // powers of ten.
    auto *y = new QCategoryAxis;
    y->setTitleText(texts.probability);
    y->setTitleFont(axisTitleFont(y->titleFont()));
    y->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    y->setMin(zeroRow - 0.5);
    y->setMax(kTopRoom);
    y->append(u"0"_s, zeroRow);
    // Every decade on a short axis, every other on a long one; in rising order, as the
    // axis takes its categories.
    const int step = -lowDecade > 8 ? 2 : 1;
    // The start is moved up to a multiple of the step so that the loop ends on 0 and the label "1"
    // is kept. From -9 in steps of 2 it starts at -8; starting at -9 it would go from -1 to 1 and
    // miss 0.
    for (int e = lowDecade + (-lowDecade) % step; e <= 0; e += step)
        y->append(powerOfTen(e), e);
    chart->addAxis(y, Qt::AlignLeft);

    // An axis can be attached only to a series of the same chart, so the series is added first;
    // both axes were added above.
    const auto attach = [&](QAbstractSeries *s) {
        chart->addSeries(s);
        s->attachAxis(x);
        s->attachAxis(y);
    };

    auto *zeroLine = new QLineSeries;
    zeroLine->setPen(QPen(QColor(0x90, 0x90, 0x90), 1, Qt::DashLine));
    zeroLine->append(first - 0.5, zeroRow);
    zeroLine->append(kMaxFlips + 0.5, zeroRow);
    attach(zeroLine);
    hideFromLegend(*chart, zeroLine);

    bool anyBound = false;
    for (std::size_t i = 0; i < codes.size() && i < tables.size(); ++i) {
        const QColor colour = CodesChart::colour(i);
        const QString name = QString::fromStdString(codes[i].name());
        const auto &values = row(tables[i]);
        auto *exact = new QScatterSeries;
        exact->setColor(colour);
        exact->setBorderColor(colour);
        exact->setMarkerSize(7);
        // Bounds get hollow markers, so a single one is still told from an exact value when no
        // dashed line leads to it.
        auto *bound = new QScatterSeries;
        bound->setColor(Qt::white);
        bound->setBorderColor(colour);
        bound->setMarkerSize(7);
        auto *line = new QLineSeries;
        line->setPen(QPen(colour, 2));
        auto *dashed = new QLineSeries;
        dashed->setPen(QPen(colour, 1.5, Qt::DashLine));
        // Index 3 lies on the row itself. With the row at -8, seven codes spread from -8.3 to
        // -7.7, clear of the decade at -7.
        const double lane = zeroRow + kLane * (static_cast<double>(i) - 3.0);
        for (int k = first; k <= kMaxFlips; ++k) {
            const Chance &c = values[static_cast<std::size_t>(k)];
            const double p = c.value();
            const double at = p > 0 ? std::log10(p) : lane;
            (c.exact ? exact : bound)->append(k, at);
            anyBound = anyBound || !c.exact;
            (c.exact ? line : dashed)->append(k, at);
            // If 4 flips is exact and 5 is a bound, `dashed` holds only the point at 5 here;
            // putting the point at 4 in front closes the gap. The front is the right place as long
            // as the bounds form one run after the exact values.
            if (!c.exact && k > first && values[static_cast<std::size_t>(k - 1)].exact)
                dashed->insert(0, line->at(line->count() - 1)); // the bound continues the line
        }
        // Only this line keeps its legend entry, and it is attached even when empty, so a code
        // with nothing but bounds is still named.
        line->setName(name);
        attach(line);
        attach(dashed);
        attach(exact);
        attach(bound);
        hideFromLegend(*chart, dashed);
        hideFromLegend(*chart, exact);
        hideFromLegend(*chart, bound);
    }
    if (anyBound) { // a legend entry alone: what a dashed line means
        auto *key = new QLineSeries;
        key->setName(texts.bound);
        key->setPen(QPen(QColor(0x60, 0x60, 0x60), 1.5, Qt::DashLine));
        attach(key);
    }
    return chart;
}

} // namespace chart
