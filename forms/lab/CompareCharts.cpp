/*
 * Turns the miss curves of several generator words into two Qt charts sharing the same length axis
 * layout and the same colour per word index. One pass over the curves finds the range of the
 * vertical axis, then a second pass adds the series. Entries are indexed by data length, so the
 * loops start at 1 and skip index 0. A series has to be in the chart before its axes are attached
 * or its legend marker is hidden. The caller receives sole ownership of the finished chart, which
 * owns its axes and series.
 */
#include "forms/lab/CompareCharts.h"

#include "core/GeneratorProfile.h"
#include "core/Hex.h"
#include "core/MissTally.h"
#include "lab/MissChart.h"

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

constexpr double kTopRoom = 0.15; // the axis reaches above 1, so a point at 1 is whole
constexpr double kLane = 0.12;    // words' lanes in the 0 row, in decades

// Legend markers exist only for series already in the chart; called before addSeries, this finds
// no marker and hides nothing.
void hideFromLegend(QChart &chart, QAbstractSeries *series)
{
    for (QLegendMarker *m : chart.legend()->markers(series))
        m->setVisible(false);
}

// The range runs from 0 to one past the longest length, so points at both ends stay clear of the
// frame. Ticks are anchored at 0, giving labels 0, 20, 40 and so on, whatever the upper end is.
// The axis is returned without an owner until the caller adds it to a chart.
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

// "10⁻³": the power of ten with the exponent raised.
QString powerOfTen(int e)
{
    if (e == 0)
        return u"1"_s;
    static const QString digits = u"⁰¹²³⁴⁵⁶⁷⁸⁹"_s;
    QString exponent = e < 0 ? u"⁻"_s : QString();
    // The digits of the absolute value index the superscript string, so -12 becomes the raised
    // minus followed by raised 1 and 2. Exponent 0 has already returned as a plain 1.
    for (const QChar c : QString::number(std::abs(e)))
        exponent += digits[c.digitValue()];
    return u"10"_s + exponent;
}

void compactChart(QChart &chart)
{
    chart.setMargins(QMargins(4, 4, 4, 4));
    chart.layout()->setContentsMargins(0, 0, 0, 0);
    chart.setBackgroundRoundness(0);
}

} // namespace

QColor CompareCharts::colour(std::size_t index)
{
    static const QColor colours[] = {QColor(0x1F, 0x5F, 0xBF), QColor(0xD0, 0x50, 0x10), QColor(0x2E, 0x8B, 0x2E),
                                     QColor(0x8E, 0x3C, 0xA8)};
    // Colours repeat after four words: index 4 gets the colour of index 0.
    return colours[index % std::size(colours)];
}

QString CompareCharts::modelName(const crc8::RankBy &by)
{
    const bool random = by.kind == crc8::ErrorKind::Random;
    // Zero bits stands for the worst case over the whole range of error counts; other values name
    // one exact count.
    if (by.bits == 0)
        return random ? tr("随机差错 1–12 位中最坏") : tr("突发差错 3–12 位中最坏");
    return crc8::errorModelText({by.kind, by.bits});
}

std::unique_ptr<QChart> CompareCharts::missByLength(const std::vector<const crc8::MissCurve *> &curves,
                                                    const crc8::RankBy &by)
{
    auto chart = std::make_unique<QChart>();
    compactChart(*chart);
    chart->setTitle(tr("漏检概率：%1").arg(modelName(by)));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);

    // Only positive probabilities count here, because log10(0) is not finite. If no length misses
    // anything, lowest stays 1 and the minimum below still yields decade -1, so the axis keeps a
    // sensible span.
    double lowest = 1;
    for (const auto *c : curves)
        for (std::size_t d = 1; d < c->tables.size(); ++d)
            if (const double p = crc8::rankValue(c->tables[d], by).value(); p > 0)
                lowest = std::min(lowest, p);
    // For a lowest value of 0.00003, log10 is about -4.5, so lowDecade is -5, the 0 row lies at -6
    // and the axis starts at -6.5.
    const int lowDecade = std::min(-1, static_cast<int>(std::floor(std::log10(lowest))));
    const double zeroRow = lowDecade - 1;

    auto *x = lengthAxis(tr("数据字节数"));
    chart->addAxis(x, Qt::AlignBottom);
    auto *y = new QCategoryAxis;
    y->setTitleText(tr("漏检概率"));
    y->setTitleFont(axisTitleFont(y->titleFont()));
    y->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    y->setMin(zeroRow - 0.5);
    y->setMax(kTopRoom);
    // QCategoryAxis takes its categories in increasing order, so the 0 row goes in first and the
    // decades follow upwards. The label 0 belongs to the row, while exponent 0 is labelled 1, so
    // the labels stay distinct.
    y->append(u"0"_s, zeroRow);
    for (int e = lowDecade; e <= 0; ++e)
        y->append(powerOfTen(e), e);
    chart->addAxis(y, Qt::AlignLeft);

    // The order matters: both axes are already in the chart, and the series must join it before
    // attachAxis can bind the two.
    const auto attach = [&](QAbstractSeries *s) {
        chart->addSeries(s);
        s->attachAxis(x);
        s->attachAxis(y);
    };

    // The 0 row itself, named in the legend.
    auto *row = new QLineSeries;
    row->setName(tr("0：这些长度下从不漏检"));
    row->setPen(QPen(QColor(0x90, 0x90, 0x90), 1, Qt::DashLine));
    row->append(0, zeroRow);
    row->append(crc8::kMaxDataLength + 1, zeroRow);

    for (std::size_t i = 0; i < curves.size(); ++i) {
        const auto *c = curves[i];
        const QColor colour = CompareCharts::colour(i);
        // A line joins neighbouring lengths only: across a 0 it would claim values that
        // are not there.
        std::vector<QLineSeries *> runs;
        auto *zeros = new QScatterSeries;
        zeros->setColor(colour);
        zeros->setBorderColor(colour);
        zeros->setMarkerSize(4);
        // For i = 0 to 3 the lanes lie at -0.18, -0.06, 0.06 and 0.18 around the row, well inside
        // the half decade left below it.
        const double lane = zeroRow + kLane * (static_cast<double>(i) - 1.5);
        bool inRun = false;
        for (std::size_t d = 1; d < c->tables.size(); ++d) {
            const double p = crc8::rankValue(c->tables[d], by).value();
            if (p <= 0) {
                zeros->append(static_cast<double>(d), lane);
                inRun = false;
                continue;
            }
            // A positive value after a zero, or at the first length, opens a new line series. With
            // misses at lengths 1 to 5 and from 9 on, but none at 6 to 8, the word gets two runs
            // and three markers in its lane.
            if (!inRun) {
                runs.push_back(new QLineSeries);
                runs.back()->setPen(QPen(colour, 2));
                inRun = true;
            }
            runs.back()->append(static_cast<double>(d), std::log10(p));
        }
        // Every run carries the word's name, but only the first keeps its legend marker, so a word
        // broken into several runs is still listed once.
        for (std::size_t r = 0; r < runs.size(); ++r) {
            runs[r]->setName(crc8::generatorText(c->generator));
            attach(runs[r]);
            if (r > 0)
                hideFromLegend(*chart, runs[r]);
        }
        zeros->setName(crc8::generatorText(c->generator));
        attach(zeros);
        // The zero markers represent the word in the legend only if it has no run at all, that is,
        // when it misses nothing at any length. Hiding them in that case too would leave the word
        // unnamed.
        if (!runs.empty())
            hideFromLegend(*chart, zeros);
    }
    // Added last, so its entry follows the words in the legend.
    attach(row);
    return chart;
}

std::unique_ptr<QChart> CompareCharts::distanceByLength(const std::vector<const crc8::MissCurve *> &curves)
{
    auto chart = std::make_unique<QChart>();
    compactChart(*chart);
    chart->setTitle(tr("汉明距离（每个少于 d 位的差错都能检出）"));
    chart->legend()->setVisible(false); // the colours of the chart above

    auto *x = lengthAxis(tr("数据字节数"));
    chart->addAxis(x, Qt::AlignBottom);
    // Only the distances the words reach: nine rows would crowd a short chart.
    int highest = 2;
    // The axis covers at least 1 and 2 and grows with the largest distance found, but not past
    // kMaxDistance. With a highest value of 4 the range is 0.5 to 4.5, and ticks anchored at 1
    // fall on the whole distances.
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
        steps->setPen(QPen(colour(i), 2));
        // Words at the same distance would hide each other: each keeps a small offset.
        const double offset = 0.07 * (static_cast<double>(i) - 1.5);
        // Each length contributes a flat piece from d - 0.5 to d + 0.5. The next piece starts at
        // the same x, so a change of distance draws as a vertical edge: going from 4 at length 5
        // to 2 at length 6, the line drops at 5.5. For up to four words the offset is at most
        // 0.105, too small to be read as another distance.
        for (std::size_t d = 1; d < c->distance.size(); ++d) {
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
