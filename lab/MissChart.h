#pragma once
// The chart of an experiment: miss probability against the number of flipped bits on
// a logarithmic axis, the exact values as one line a kind through every non-zero value
// and the observed rates as points with their 95 % interval bars, random and burst
// errors in two colours. The command-line lab writes it to a file; the lab window
// shows the very same chart in a QChartView.
//
//   std::unique_ptr<QChart> chart = missChart(result);          // English texts
//   QString error;
//   saveChart(*chart, QStringLiteral("plot.png"), QSize(900, 600), &error);
//
// A probability of 0 has no place on a logarithmic axis: when there is one, a row
// marked "0" lies under the axis's lowest decade, and exact values, observed rates and
// interval ends of 0 are drawn on it. The y axis reaches a little above 1, so a point
// at 1 is whole. The legend lies under the plot in as many rows as the width needs.
// Needs a QApplication (charts are graphics widgets).
#include "core/Experiment.h"

#include <QByteArray>
#include <QChart>
#include <QFont>
#include <QSize>
#include <QString>

#include <memory>

class QGraphicsScene;

// Every text the chart shows. The defaults are the English of crc8-lab; a window
// passes its own translated texts.
struct MissChartTexts {
    QString title = QStringLiteral("Generator %1, frame %2 bytes (%3 data bytes)"); // word ("107H"), frame, data
    QString flippedBits = QStringLiteral("flipped bits");
    QString probability = QStringLiteral("miss probability");
    QString randomExact = QStringLiteral("random: exact");
    QString randomObserved = QStringLiteral("random: observed, 95 % interval");
    QString burstExact = QStringLiteral("burst: exact");
    QString burstObserved = QStringLiteral("burst: observed, 95 % interval");
    QString zeroRow = QStringLiteral("0");                              // the label of the row of zeros
    QString exactZero = QStringLiteral("exact value 0 (row 0)");          // legend entry of a zero on that row
    QString emptyHint = QStringLiteral("Run an experiment to see its chart here.");
};

std::unique_ptr<QChart> missChart(const crc8::ExperimentResult &result, const MissChartTexts &texts = {});

// The chart before the first run: the axes and, in the middle of the plot, texts.emptyHint.
std::unique_ptr<QChart> emptyMissChart(const MissChartTexts &texts = {});

// The font for an axis title made from `f`. The y axis title is drawn turned on its
// side; bitmap faces do not turn (their characters land on top of each other), and a
// bold CJK fallback may be one: outline faces only, in regular weight.
QFont axisTitleFont(QFont f);

// What `scene` shows in the rectangle (0, 0, size) as an SVG picture titled `title`, or
// as a PNG picture; empty when it cannot be made.
QByteArray scenePicture(QGraphicsScene &scene, QSize size, bool svg, const QString &title);

// Renders the chart to `path`, an SVG picture when it ends in ".svg" (any case) and
// a PNG picture otherwise. The file appears whole or not at all (a temporary file
// renamed into place). False with one line in `error` ("cannot write PATH: reason")
// when it cannot be written.
bool saveChart(QChart &chart, const QString &path, QSize size, QString *error);
