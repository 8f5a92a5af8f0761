#include "lab/MissChart.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImage>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QSaveFile>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

using crc8::ErrorKind;

const QColor kRandomColour(0x1F, 0x5F, 0xBF);
const QColor kBurstColour(0xD0, 0x50, 0x10);

struct KindStyle {
    ErrorKind kind;
    QString name;
    QColor colour;
    double offset; // observed points sit beside each other, not on top
};

double lowestPositive(const crc8::ExperimentResult &r)
{
    double low = 1;
    for (const auto &o : r.outcomes)
        for (const double v : {o.exact.value(), o.rate, o.interval.low, o.interval.high})
            if (v > 0)
                low = std::min(low, v);
    return low;
}

void hideFromLegend(QChart &chart, QAbstractSeries *series)
{
    for (QLegendMarker *m : chart.legend()->markers(series))
        m->setVisible(false);
}

} // namespace

std::unique_ptr<QChart> missChart(const crc8::ExperimentResult &result)
{
    auto chart = std::make_unique<QChart>();
    chart->setTitle(QStringLiteral("Generator %1H, frame %2 bytes (%3 data bytes)")
                        .arg(QString::number(result.generator, 16).toUpper())
                        .arg(result.dataBytes + 1)
                        .arg(result.dataBytes));
    QFont titleFont = chart->titleFont();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries); // a line as a line, a point as a point

    auto *x = new QValueAxis;
    x->setTitleText(QStringLiteral("flipped bits"));
    x->setRange(0.5, crc8::kMaxErrorBits + 0.5);
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(1);
    x->setTickInterval(1);
    x->setLabelFormat(QStringLiteral("%d"));
    x->setMinorTickCount(0);
    chart->addAxis(x, Qt::AlignBottom);

    auto *y = new QLogValueAxis;
    y->setTitleText(QStringLiteral("miss probability (0 is not drawn)"));
    y->setBase(10);
    y->setLabelFormat(QStringLiteral("%g"));
    const double floorExp = std::floor(std::log10(lowestPositive(result)));
    const double yMin = std::pow(10.0, std::min(floorExp, -1.0));
    y->setRange(yMin * 0.999, 1); // a hair below the lowest power, so that it gets its label
    y->setMinorTickCount(8);
    chart->addAxis(y, Qt::AlignLeft);

    const auto attach = [&](QAbstractSeries *s) {
        chart->addSeries(s);
        s->attachAxis(x);
        s->attachAxis(y);
    };

    const KindStyle styles[] = {
        {ErrorKind::Random, QStringLiteral("random"), kRandomColour, -0.12},
        {ErrorKind::Burst, QStringLiteral("burst"), kBurstColour, 0.12},
    };
    for (const auto &style : styles) {
        // A line joins neighbouring counts only: across a 0, which the axis cannot
        // show, it would claim values that are not there.
        std::vector<QLineSeries *> exact;
        int previous = -1;
        auto *observed = new QScatterSeries;
        observed->setName(style.name + QStringLiteral(", observed (95 % interval)"));
        observed->setColor(style.colour);
        observed->setBorderColor(style.colour.darker(140));
        observed->setMarkerSize(8);
        observed->setMarkerShape(style.kind == ErrorKind::Random ? QScatterSeries::MarkerShapeCircle
                                                                 : QScatterSeries::MarkerShapeRectangle);
        std::vector<QLineSeries *> bars;
        for (const auto &o : result.outcomes) {
            if (o.model.kind != style.kind)
                continue;
            const double at = o.model.bits;
            if (o.exact.value() > 0) {
                if (exact.empty() || o.model.bits != previous + 1) {
                    exact.push_back(new QLineSeries);
                    exact.back()->setPen(QPen(style.colour, 2));
                    exact.back()->setPointsVisible(true);
                }
                exact.back()->append(at, o.exact.value());
                previous = o.model.bits;
            }
            if (o.trials == 0)
                continue;
            if (o.rate > 0)
                observed->append(at + style.offset, o.rate);
            auto *bar = new QLineSeries;
            bar->setPen(QPen(style.colour.darker(120), 1.5));
            bar->append(at + style.offset, std::max(o.interval.low, yMin));
            bar->append(at + style.offset, o.interval.high);
            bars.push_back(bar);
        }
        if (exact.empty() && observed->count() == 0 && bars.empty()) {
            delete observed;
            continue;
        }
        for (std::size_t i = 0; i < exact.size(); ++i) {
            exact[i]->setName(style.name + QStringLiteral(", exact"));
            attach(exact[i]);
            if (i > 0)
                hideFromLegend(*chart, exact[i]);
        }
        for (auto *bar : bars) {
            attach(bar);
            hideFromLegend(*chart, bar);
        }
        attach(observed);
    }
    return chart;
}

namespace {

// Writes `path` through a temporary file that is renamed into place once complete, so
// a failed write (a full disk, a lost mount) leaves no cut file behind and an older
// file as it was. A path that leads to something other than a regular file (a
// device, a pipe) cannot be replaced and is written directly, checked all the same.
bool writeFile(const QString &path, const QByteArray &bytes, QString *why)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isFile() && !target.isDir()) {
        QFile file(path);
        const bool ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
        *why = file.errorString();
        return ok;
    }
    QSaveFile file(path);
    const bool ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    *why = file.errorString();
    return ok;
}

} // namespace

bool saveChart(QChart &chart, const QString &path, QSize size, QString *error)
{
    QGraphicsScene scene;
    scene.addItem(&chart);
    chart.setGeometry(QRectF(QPointF(0, 0), QSizeF(size)));
    const QRectF area(QPointF(0, 0), QSizeF(size));

    // The picture is made in memory first: an encoder that meets a full disk halfway
    // tells of it in its own words, or not at all.
    QBuffer picture;
    picture.open(QIODevice::WriteOnly);
    bool ok = true;
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator generator;
        generator.setOutputDevice(&picture);
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setTitle(chart.title());
        QPainter painter;
        ok = painter.begin(&generator);
        if (ok) {
            scene.render(&painter, area, area);
            ok = painter.end();
        }
    } else {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, area, area);
        painter.end();
        ok = image.save(&picture, "PNG");
    }
    scene.removeItem(&chart); // the scene must not delete the caller's chart
    QString why = QStringLiteral("the picture could not be made");
    ok = ok && writeFile(path, picture.data(), &why);
    if (!ok && error)
        *error = QStringLiteral("cannot write %1: %2").arg(path, why);
    return ok;
}
