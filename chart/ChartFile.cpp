/*
 * Turns a graphics scene into SVG or PNG bytes in memory, then writes those bytes to disk in one
 * checked step. A single chart is wrapped as a list of one, so both ways of saving share the same
 * path: the charts are lent to a temporary scene, pending layout work is run, the scene is
 * rendered and the bytes are handed to the writer. An empty byte array is the sign of a failed
 * picture. Error text is set only when the caller passes a place for it.
 */
#include "chart/ChartFile.h"

#include <QBuffer>
#include <QChart>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

using namespace Qt::StringLiterals;

namespace chart {

QByteArray scenePicture(QGraphicsScene &scene, QSize size, bool svg, const QString &title)
{
    const QRectF area(QPointF(0, 0), QSizeF(size));
    QBuffer picture;
    picture.open(QIODevice::WriteOnly);
    bool ok = true;
    if (svg) {
        QSvgGenerator generator;
        generator.setOutputDevice(&picture);
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setTitle(title);
        QPainter painter;
        ok = painter.begin(&generator);
        if (ok) {
            scene.render(&painter, area, area);
            // The generator writes its document when painting ends, so the buffer holds a whole
            // picture only after this call.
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
    return ok ? picture.data() : QByteArray();
}

bool isSvgPath(const QString &path) { return path.endsWith(u".svg"_s, Qt::CaseInsensitive); }

bool saveBytes(const QString &path, const QByteArray &bytes, QString *error)
{
    bool ok = false;
    QString why;
    const QFileInfo target(path);
    // A directory also takes the QSaveFile branch, where open() refuses it and supplies the
    // reason.
    if (target.exists() && !target.isFile() && !target.isDir()) {
        QFile file(path);
        ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
        why = file.errorString();
    } else {
        QSaveFile file(path);
        // The chain stops at the first failure, so commit() is reached only with all bytes written
        // and flushed. Without it the temporary file is dropped when `file` is destroyed, and the
        // target is not replaced.
        ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() && file.commit();
        why = file.errorString();
    }
    if (!ok && error)
        *error = u"cannot write %1: %2"_s.arg(path, why);
    return ok;
}

bool saveCharts(const std::vector<PlacedChart> &charts, const QString &path, QSize size, QString *error)
{
    if (charts.empty()) {
        if (error)
            *error = u"cannot write %1: there is no chart to draw"_s.arg(path);
        return false;
    }
    QGraphicsScene scene;
    for (const auto &c : charts) {
        scene.addItem(c.chart);
        c.chart->setGeometry(c.place);
    }
    // A chart lays itself out on posted events (a hidden legend, new margins): let it,
    // or the picture shows the layout of before.
    QCoreApplication::sendPostedEvents();
    // The picture is made in memory first: an encoder that meets a full disk halfway
    // tells of it in its own words, or not at all.
    const QByteArray picture = scenePicture(scene, size, isSvgPath(path), charts.front().chart->title());
    // This comes before the checks below, so that a failed picture gives the charts back too.
    for (const auto &c : charts)
        scene.removeItem(c.chart); // the scene must not delete the caller's charts
    if (picture.isEmpty()) {
        if (error)
            *error = u"cannot write %1: the picture could not be made"_s.arg(path);
        return false;
    }
    return saveBytes(path, picture, error);
}

bool saveChart(QChart &chart, const QString &path, QSize size, QString *error)
{
    return saveCharts({{&chart, QRectF(QPointF(0, 0), QSizeF(size))}}, path, size, error);
}

} // namespace chart
