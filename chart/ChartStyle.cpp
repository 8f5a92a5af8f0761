/*
 * Supplies the common look of the charts: colours, pens, fonts and a logarithmic probability axis
 * with an optional row for zeros. The lowest decade, worked out once from the data, determines the
 * axis limits, the place of the zero row and the labels, so one scale object has to serve them
 * all. The axis must have its final range before the decades are labelled, because the labels read
 * its limits once and afterwards follow only the plot area.
 */
#include "chart/ChartStyle.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QLogValueAxis>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace chart {

QColor colour(std::size_t index)
{
    static const QColor colours[] = {QColor(0x1F, 0x5F, 0xBF), QColor(0xD0, 0x50, 0x10), QColor(0x2E, 0x8B, 0x2E),
                                     QColor(0x8E, 0x3C, 0xA8)};
    return colours[index % std::size(colours)];
}

QColor zeroRowColour() { return QColor(0x80, 0x80, 0x80); }

QPen curvePen(std::size_t index)
{
    static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine};
    QPen pen(colour(index), index == 0 ? 3.5 : 2);
    // Colours and styles both repeat after four, so index 4 is solid blue again, but at width 2
    // instead of 3.5.
    pen.setStyle(styles[index % std::size(styles)]);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

QFont axisTitleFont(QFont f)
{
    f.setBold(false);
    f.setStyleStrategy(QFont::ForceOutline);
    return f;
}

QFont titleFont(const QChart &chart)
{
    QFont f = chart.titleFont();
    f.setPointSizeF(f.pointSizeF() * 1.3);
    f.setBold(true);
    return f;
}

QString powerOfTen(int exponent)
{
    if (exponent == 0)
        return u"1"_s;
    static const QString digits = u"⁰¹²³⁴⁵⁶⁷⁸⁹"_s;
    QString raised = exponent < 0 ? u"⁻"_s : QString();
    // For -12 the minus sign is already in place, and the digits 1 and 2 are looked up in turn,
    // giving 10⁻¹².
    for (const QChar c : QString::number(std::abs(exponent)))
        raised += digits[c.digitValue()];
    return u"10"_s + raised;
}

ProbabilityScale ProbabilityScale::of(double lowestPositive, bool anyZero)
{
    ProbabilityScale s;
    const double low = lowestPositive > 0 ? lowestPositive : 1;
    // A lowest value of 0.00003 has the logarithm -4.52 and gives decade -5. The cap at -1 keeps a
    // full decade on the axis when the values are all near 1.
    s.lowDecade = std::min(static_cast<int>(std::floor(std::log10(low))), -1);
    s.zeroRow = anyZero;
    return s;
}

// With lowDecade -5 the row lies at 10^-5.6, which is 0.6 of a decade under the lowest label and
// 0.3 above the axis's end at 10^-5.9.
double ProbabilityScale::zeroAt() const { return std::pow(10.0, lowDecade - 0.6); }

double ProbabilityScale::low() const
{
    // 0.999: the lowest power keeps its label.
    return zeroRow ? std::pow(10.0, lowDecade - 0.9) : std::pow(10.0, lowDecade) * 0.999;
}

// The room above 1 grows with the number of decades, so it stays visible on a long axis: 0.085 of
// a decade for lowDecade -1, 0.4 for -10.
double ProbabilityScale::high() const { return std::pow(10.0, 0.05 - 0.035 * lowDecade); }

QLogValueAxis *probabilityAxis(const QString &title, const ProbabilityScale &scale)
{
    auto *y = new QLogValueAxis;
    y->setTitleText(title);
    y->setTitleFont(axisTitleFont(y->titleFont()));
    y->setBase(10);
    // As wide as the widest label labelDecades() writes in their place.
    y->setLabelFormat(u"%.0e"_s);
    y->setLabelsBrush(Qt::transparent);
    y->setRange(scale.low(), scale.high());
    y->setMinorTickCount(8);
    return y;
}

void labelDecades(QChart &chart, const QLogValueAxis &axis, const ProbabilityScale &scale, const QString &zeroText)
{
    struct Label {
        double value;
        QGraphicsSimpleTextItem *item;
    };
    std::vector<Label> labels;
    const auto add = [&](double value, const QString &text) {
        auto *item = new QGraphicsSimpleTextItem(text, &chart);
        item->setFont(axis.labelsFont());
        item->setBrush(QColor(0x40, 0x40, 0x40));
        labels.push_back({value, item});
    };
    for (int e = scale.lowDecade; e <= 0; ++e)
        add(std::pow(10.0, e), powerOfTen(e));
    if (scale.zeroRow)
        add(scale.zeroAt(), zeroText);

    const double low = std::log10(axis.min()), high = std::log10(axis.max());
    const auto place = [labels, low, high](const QRectF &plot) {
        for (const Label &l : labels) {
            // Linear in the logarithm, as the axis is. On a range from 10^-5.9 to 10^0.225 the
            // value 1 lies 5.9 / 6.125, or 96 %, of the way up.
            const double y = plot.bottom() - (std::log10(l.value) - low) / (high - low) * plot.height();
            const QRectF r = l.item->boundingRect();
            l.item->setPos(plot.left() - r.width() - 7, y - r.height() / 2);
        }
    };
    // The chart is the connection's context and the labels' parent, so the captured item pointers
    // are not used after the chart is gone. The signal tells only of later changes, hence the
    // direct call that follows.
    QObject::connect(&chart, &QChart::plotAreaChanged, &chart, place);
    place(chart.plotArea());
}

QLineSeries *zeroRowLine(const ProbabilityScale &scale, double x0, double x1)
{
    auto *row = new QLineSeries;
    row->setPen(QPen(zeroRowColour(), 1, Qt::DashLine));
    row->append(x0, scale.zeroAt());
    row->append(x1, scale.zeroAt());
    return row;
}

void compact(QChart &chart)
{
    chart.setMargins(QMargins(4, 4, 4, 4));
    chart.layout()->setContentsMargins(0, 0, 0, 0);
    chart.setBackgroundRoundness(0);
}

} // namespace chart
