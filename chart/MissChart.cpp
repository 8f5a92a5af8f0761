/*
 * Draws an experiment's result as a chart, or a placeholder with the same kind of axes before
 * there is one. missChart() first scans the whole result for its lowest positive value and for
 * zeros, because the probability scale must be settled before anything is placed on it. It then
 * walks the outcomes once per error kind, fills that kind's series, attaches those that received
 * points and collects their legend entries. The entries go to a RowLegend, a child item of the
 * chart that is laid out again whenever the chart's geometry changes.
 */
#include "chart/MissChart.h"

#include "core/Hex.h"

#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QtMath>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace chart {
namespace {

using crc8::ErrorKind;

const QColor kRandomColour = colour(0);
const QColor kBurstColour = colour(1);
const QColor kZeroRowColour = zeroRowColour();

// The offset is in units of the bits axis and moves only the observed points and their bars. At 2
// bits the random point sits at 1.88 and the burst point at 2.12, while the exact values stay on
// 2.
struct KindStyle {
    ErrorKind kind;
    QColor colour;
    QScatterSeries::MarkerShape shape; // of the observed points
    double offset;                     // observed points sit beside each other, not on top
};

// The order here is the order in which missChart() adds the series and the legend entries.
const KindStyle kStyles[] = {
    {ErrorKind::Random, kRandomColour, QScatterSeries::MarkerShapeCircle, -0.12},
    {ErrorKind::Burst, kBurstColour, QScatterSeries::MarkerShapeRectangle, 0.12},
};

constexpr qreal kObservedSize = 8;
constexpr qreal kExactZeroSize = 9;

// One entry of the legend and how its sign is drawn.
struct LegendEntry {
    enum class Sign { Line, Observed, ZeroRow };
    Sign sign;
    QString text;
    std::vector<QColor> colours; // one, or for the row of zeros every kind shown
    // Read only for the Observed sign; the other signs draw circles whatever it holds.
    QScatterSeries::MarkerShape shape = QScatterSeries::MarkerShapeCircle;
};

// The legend under the plot. QLegend keeps its entries on one row and cuts their texts
// when the chart is narrow; this one starts a new row instead, so every text stays whole
// at every width.
class RowLegend : public QGraphicsItem
{
public:
    // The parent item owns the legend. Until arrange() has run there are no positions, so paint()
    // draws nothing.
    RowLegend(std::vector<LegendEntry> entries, const QFont &font, QGraphicsItem *parent)
        : QGraphicsItem(parent), m_entries(std::move(entries)), m_font(font)
    {
    }

    // Lays the entries out in centred rows no wider than `width`; the height they take.
    qreal arrange(qreal width)
    {
        // Must come before m_size changes, because the scene relies on the old bounding rectangle
        // to update its index and repaint the area left behind.
        prepareGeometryChange();
        const QFontMetricsF fm(m_font);
        const qreal rowHeight = std::max(fm.height(), qreal{16}) + 4;
        m_at.assign(m_entries.size(), QPointF());
        std::vector<std::size_t> row;
        // `used` is the width of the open row, including the gaps between its entries but none
        // after the last.
        qreal y = 0, used = 0;
        const auto closeRow = [&] {
            // Two entries of 100 in a width of 300 use 218, so the row starts at 41 and the second
            // entry at 159. A row wider than the legend starts at 0 instead of at a negative x.
            qreal x = std::max<qreal>(0, (width - used) / 2);
            for (const std::size_t i : row) {
                m_at[i] = QPointF(x, y);
                x += entryWidth(i, fm) + kGap;
            }
            row.clear();
            used = 0;
            y += rowHeight;
        };
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            const qreal w = entryWidth(i, fm);
            // An entry wider than the whole legend still gets a row, since an empty row is never
            // closed. With entries of 100 and a width of 300, a third would need 218 + 18 + 100 =
            // 336 and so opens a new row.
            if (!row.empty() && used + kGap + w > width)
                closeRow();
            used += (row.empty() ? 0 : kGap) + w;
            row.push_back(i);
        }
        if (!row.empty())
            closeRow();
        // The item takes the full width, not just that of its rows. Without entries the height is
        // 0.
        m_size = QSizeF(width, y);
        m_rowHeight = rowHeight;
        return y;
    }

    QRectF boundingRect() const override { return QRectF(QPointF(0, 0), m_size); }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setFont(m_font);
        const QFontMetricsF fm(m_font);
        // The second bound covers a paint before the first arrange(), when m_at is still empty.
        for (std::size_t i = 0; i < m_entries.size() && i < m_at.size(); ++i) {
            const LegendEntry &e = m_entries[i];
            const QPointF mid = m_at[i] + QPointF(kSignWidth / 2, m_rowHeight / 2);
            drawSign(*painter, e, mid);
            painter->setPen(Qt::black);
            // The text box has the same sign width, gap and 2 extra units as entryWidth(). Change
            // them together, or texts will overlap or be cut.
            painter->drawText(QRectF(m_at[i] + QPointF(kSignWidth + kSignGap, 0),
                                     QSizeF(fm.horizontalAdvance(e.text) + 2, m_rowHeight)),
                              Qt::AlignLeft | Qt::AlignVCenter, e.text);
        }
        painter->restore();
    }

private:
    static constexpr qreal kSignWidth = 26;
    static constexpr qreal kSignGap = 5;
    static constexpr qreal kGap = 18;

    // Used both to break the rows and to place the entries, so the two cannot disagree.
    qreal entryWidth(std::size_t i, const QFontMetricsF &fm) const
    {
        return kSignWidth + kSignGap + fm.horizontalAdvance(m_entries[i].text) + 2;
    }

    static void drawMarker(QPainter &p, QScatterSeries::MarkerShape shape, QPointF at, qreal size)
    {
        const QRectF r(at - QPointF(size / 2, size / 2), QSizeF(size, size));
        if (shape == QScatterSeries::MarkerShapeRectangle)
            p.drawRect(r);
        else
            p.drawEllipse(r);
    }

    static void drawSign(QPainter &p, const LegendEntry &e, QPointF mid)
    {
        // The fallback keeps front() from being called on an empty list.
        const QColor c = e.colours.empty() ? kZeroRowColour : e.colours.front();
        switch (e.sign) {
        case LegendEntry::Sign::Line:
            p.setPen(QPen(c, 2));
            p.drawLine(mid - QPointF(kSignWidth / 2, 0), mid + QPointF(kSignWidth / 2, 0));
            p.setBrush(c);
            drawMarker(p, QScatterSeries::MarkerShapeCircle, mid, 5);
            break;
        case LegendEntry::Sign::Observed:
            p.setPen(QPen(c.darker(120), 1.5));
            p.drawLine(mid - QPointF(0, 7), mid + QPointF(0, 7));
            p.setPen(QPen(c.darker(140), 1));
            p.setBrush(c);
            drawMarker(p, e.shape, mid, kObservedSize);
            break;
        case LegendEntry::Sign::ZeroRow: {
            p.setPen(QPen(kZeroRowColour, 1, Qt::DashLine));
            p.drawLine(mid - QPointF(kSignWidth / 2, 0), mid + QPointF(kSignWidth / 2, 0));
            const qreal step = 10;
            // Centres the circles on the sign: one colour lies at 0, two lie at -5 and 5. The cast
            // comes before the subtraction so that it is not done in unsigned arithmetic.
            qreal x = -step * (static_cast<qreal>(e.colours.size()) - 1) / 2;
            for (const QColor &colour : e.colours) {
                p.setPen(QPen(colour, 1.5));
                p.setBrush(Qt::white);
                drawMarker(p, QScatterSeries::MarkerShapeCircle, mid + QPointF(x, 0), kExactZeroSize - 1);
                x += step;
            }
            break;
        }
        }
    }

    std::vector<LegendEntry> m_entries;
    QFont m_font;
    std::vector<QPointF> m_at; // top left of each entry
    QSizeF m_size;
    qreal m_rowHeight = 20;
};

QValueAxis *flippedBitsAxis(const MissChartTexts &texts)
{
    auto *x = new QValueAxis;
    x->setTitleText(texts.flippedBits);
    x->setTitleFont(axisTitleFont(x->titleFont()));
    // Half a unit of room at either end keeps the outermost points, shifted by 0.12, clear of the
    // frame.
    x->setRange(0.5, crc8::kMaxErrorBits + 0.5);
    // Fixed ticks would divide the range evenly starting from 0.5; dynamic ones anchored at 1 fall
    // on the whole bit counts.
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(1);
    x->setTickInterval(1);
    x->setLabelFormat(QStringLiteral("%d"));
    x->setMinorTickCount(0);
    return x;
}

// Keeps the legend under the plot as the chart changes size: the chart's bottom margin
// makes room for as many rows as the width needs.
void keepLegendUnderPlot(QChart *chart, RowLegend *legend)
{
    // Taken once, before the first change. Reading the margins inside the lambda would add the
    // legend's height again at every resize.
    const QMargins base = chart->margins();
    const auto arrange = [chart, legend, base] {
        const QRectF area = chart->rect();
        const qreal width = std::max<qreal>(80, area.width() - base.left() - base.right());
        const qreal height = legend->arrange(width);
        // Margins are whole numbers, so the height is rounded up: a base margin of 20 and a legend
        // of 40.2 give 20 + 41 + 6 = 67, the 6 being the space above the legend.
        chart->setMargins(QMargins(base.left(), base.top(), base.right(), base.bottom() + qCeil(height) + 6));
        legend->setPos(area.left() + base.left(), area.bottom() - base.bottom() - height);
    };
    // The chart is also the context object, so the connection ends with it, and the legend it
    // captures is the chart's child.
    QObject::connect(chart, &QGraphicsWidget::geometryChanged, chart, arrange);
    // The first layout is done here, without waiting for a change of geometry.
    arrange();
}

// Zeros are skipped because they have no place on a logarithmic axis. An outcome without trials
// contributes 1.0 for its observed values, which cannot lower the minimum. The result is 1 when
// nothing is positive.
double lowestPositive(const crc8::ExperimentResult &r)
{
    double low = 1;
    for (const auto &o : r.outcomes)
        for (const double v : {o.exact.value(), o.trials ? o.rate : 1.0, o.trials ? o.interval.low : 1.0,
                               o.trials ? o.interval.high : 1.0})
            if (v > 0)
                low = std::min(low, v);
    return low;
}

// Decides whether the scale gets a row of zeros, so it has to cover each value missChart() may put
// there. An interval that reaches down to 0 is enough, even if the observed rate is positive;
// without trials only the exact value counts.
bool hasZero(const crc8::ExperimentResult &r)
{
    for (const auto &o : r.outcomes)
        if (o.exact.value() <= 0 || (o.trials > 0 && (o.rate <= 0 || o.interval.low <= 0)))
            return true;
    return false;
}

} // namespace

std::unique_ptr<QChart> missChart(const crc8::ExperimentResult &result, const MissChartTexts &texts)
{
    auto chart = std::make_unique<QChart>();
    // The frame is one byte longer than the data: 3 data bytes read as "frame 4 bytes (3 data
    // bytes)".
    chart->setTitle(texts.title.arg(crc8::generatorText(result.generator))
                        .arg(result.dataBytes + 1)
                        .arg(result.dataBytes));
    chart->setTitleFont(titleFont(*chart));
    chart->legend()->setVisible(false); // RowLegend below takes its place

    // The decades from the lowest non-zero value up to a little above 1, and under them
    // the row of zeros when there is a zero to show.
    const ProbabilityScale scale = ProbabilityScale::of(lowestPositive(result), hasZero(result));
    const double zeroAt = scale.zeroAt();
    auto *x = flippedBitsAxis(texts);
    auto *y = probabilityAxis(texts.probability, scale);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    // A series must belong to the chart before axes can be attached to it. addSeries() also hands
    // its ownership to the chart.
    const auto attach = [&](QAbstractSeries *s) {
        chart->addSeries(s);
        s->attachAxis(x);
        s->attachAxis(y);
    };
    const auto onLog = [&](double v) { return scale.onAxis(v); };

    if (scale.zeroRow)
        attach(zeroRowLine(scale, 0.5, crc8::kMaxErrorBits + 0.5));

    std::vector<LegendEntry> legend;
    std::vector<QColor> zeroColours;
    // The series start without an owner. Each is either attached, which gives it to the chart, or
    // deleted when it stayed empty, which also keeps its entry out of the legend.
    for (const auto &style : kStyles) {
        auto *exact = new QLineSeries;
        exact->setPen(QPen(style.colour, 2));
        exact->setPointsVisible(true);
        auto *exactZero = new QScatterSeries;
        exactZero->setMarkerShape(QScatterSeries::MarkerShapeCircle);
        exactZero->setMarkerSize(kExactZeroSize);
        exactZero->setColor(Qt::white);
        exactZero->setBorderColor(style.colour);
        auto *observed = new QScatterSeries;
        observed->setColor(style.colour);
        observed->setBorderColor(style.colour.darker(140));
        observed->setMarkerSize(kObservedSize);
        observed->setMarkerShape(style.shape);
        std::vector<QLineSeries *> bars;
        for (const auto &o : result.outcomes) {
            if (o.model.kind != style.kind)
                continue;
            const double at = o.model.bits;
            // A zero does not break the line. With positive values at 3 and 5 bits and a zero at
            // 4, the line runs straight from 3 to 5 and a hollow circle marks 4 on the row of
            // zeros.
            if (o.exact.value() > 0)
                exact->append(at, o.exact.value()); // one line through every non-zero value
            else
                exactZero->append(at, zeroAt);
            // Without trials there is no observed rate or interval to draw, only the exact value.
            if (o.trials == 0)
                continue;
            observed->append(at + style.offset, onLog(o.rate));
            // Each interval is a series of its own; in a shared one the line would also join
            // neighbouring bars.
            auto *bar = new QLineSeries;
            bar->setPen(QPen(style.colour.darker(120), 1.5));
            bar->append(at + style.offset, onLog(o.interval.low));
            bar->append(at + style.offset, onLog(o.interval.high));
            bars.push_back(bar);
        }
        const bool isRandom = style.kind == ErrorKind::Random;
        if (exact->count() > 0) {
            attach(exact);
            legend.push_back({LegendEntry::Sign::Line, isRandom ? texts.randomExact : texts.burstExact, {style.colour}});
        } else {
            delete exact;
        }
        // The bars go in before the observed points, so that the markers lie on top of them.
        for (auto *bar : bars)
            attach(bar);
        if (observed->count() > 0) {
            attach(observed);
            legend.push_back({LegendEntry::Sign::Observed, isRandom ? texts.randomObserved : texts.burstObserved,
                              {style.colour}, style.shape});
        } else {
            delete observed;
        }
        if (exactZero->count() > 0) {
            attach(exactZero);
            // Collected over both kinds, so that the row of zeros gets a single legend entry with
            // a circle for each kind that has one.
            zeroColours.push_back(style.colour);
        } else {
            delete exactZero;
        }
    }
    if (!zeroColours.empty())
        legend.push_back({LegendEntry::Sign::ZeroRow, texts.exactZero, zeroColours});

    labelDecades(*chart, *y, scale, texts.zeroRow);
    // QLegend stays hidden but still supplies the font. The chart, as parent, deletes the new
    // item.
    keepLegendUnderPlot(chart.get(), new RowLegend(std::move(legend), chart->legend()->font(), chart.get()));
    return chart;
}

std::unique_ptr<QChart> emptyMissChart(const MissChartTexts &texts)
{
    auto chart = std::make_unique<QChart>();
    chart->legend()->setVisible(false);
    auto *x = flippedBitsAxis(texts);
    // No result sets the scale here, so it is fixed and has no row of zeros. labelDecades() below
    // must get the same one, or the labels would not match the axis.
    auto *y = probabilityAxis(texts.probability, ProbabilityScale{-4, false});
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    // An axis without a series draws no grid; an invisible one gives it its grid.
    auto *frame = new QLineSeries;
    frame->setPen(Qt::NoPen);
    frame->append(1, 0.001);
    chart->addSeries(frame);
    frame->attachAxis(x);
    frame->attachAxis(y);
    labelDecades(*chart, *y, ProbabilityScale{-4, false}, texts.zeroRow);

    // The hint on a plain box of its own, so the grid does not run through its words.
    auto *box = new QGraphicsRectItem(chart.get());
    box->setBrush(Qt::white);
    box->setPen(QPen(QColor(0xC8, 0xC8, 0xC8)));
    box->setZValue(10);
    // A child of the box, so it moves along when the box is centred.
    auto *hint = new QGraphicsSimpleTextItem(texts.emptyHint, box);
    QFont font = chart->titleFont();
    font.setPointSizeF(font.pointSizeF() * 1.15);
    hint->setFont(font);
    hint->setBrush(QColor(0x40, 0x40, 0x40));
    // Measured only after the larger font is set, since the box takes its size from this
    // rectangle.
    const QRectF text = hint->boundingRect();
    constexpr qreal pad = 10;
    box->setRect(QRectF(0, 0, text.width() + 2 * pad, text.height() + 2 * pad));
    hint->setPos(pad, pad);
    // The box's rectangle starts at its own origin, so subtracting its centre gives the position
    // that centres it in the plot, again after each resize.
    QObject::connect(chart.get(), &QChart::plotAreaChanged, chart.get(), [box](const QRectF &plot) {
        box->setPos(plot.center() - box->rect().center());
    });
    return chart;
}

} // namespace chart
