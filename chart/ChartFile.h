#pragma once
// Charts into files: a scene as an SVG or PNG picture, and the one checked write every
// export of the lab goes through (the lab window's pages and crc8-lab alike).
//
//   QString error;
//   if (!chart::saveChart(*chart, u"plot.svg"_s, QSize(900, 600), &error))
//       report(error);                    // "cannot write plot.svg: No space left on device"
//
// Needs a QApplication (charts are graphics widgets).
#include <QByteArray>
#include <QRectF>
#include <QSize>
#include <QString>

#include <vector>

class QChart;
class QGraphicsScene;

namespace chart {

// What `scene` shows in the rectangle (0, 0, size) as an SVG picture titled `title`, or
// as a PNG picture; empty when it cannot be made.
QByteArray scenePicture(QGraphicsScene &scene, QSize size, bool svg, const QString &title);

// Whether `path` names an SVG picture (it ends in ".svg", any case); PNG otherwise.
bool isSvgPath(const QString &path);

// Writes `bytes` to `path` whole or not at all: through a temporary file renamed into
// place once written and flushed, so a full disk or a lost mount leaves no cut file and
// an older file as it was. A path that leads to something other than a regular file (a
// device, a pipe) cannot be replaced and is written directly, checked all the same.
// False with one line in `error` ("cannot write PATH: reason") when it fails.
bool saveBytes(const QString &path, const QByteArray &bytes, QString *error);

// A chart and where it stands in the picture.
struct PlacedChart {
    QChart *chart;
    QRectF place;
};

// Renders the charts (each laid out in its place, on a white picture of `size`) to
// `path`, as SVG or PNG by its ending, through saveBytes(). The charts stay the
// caller's. The SVG picture's title is the first chart's.
bool saveCharts(const std::vector<PlacedChart> &charts, const QString &path, QSize size, QString *error);
bool saveChart(QChart &chart, const QString &path, QSize size, QString *error);

} // namespace chart
