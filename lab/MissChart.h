#pragma once
// The chart of an experiment: miss probability against the number of flipped bits on
// a logarithmic axis, the exact values as lines and the observed rates as points with
// their 95 % interval bars, random and burst errors in two colours. The command-line
// lab writes it to a file; a window shows the very same chart in a QChartView.
//
//   std::unique_ptr<QChart> chart = missChart(result);
//   QString error;
//   saveChart(*chart, QStringLiteral("plot.png"), QSize(900, 600), &error);
//
// A probability of 0 has no place on a logarithmic axis: such values are not drawn
// (the y axis title says so), and an interval reaching down to 0 ends at the axis.
// Needs a QApplication (charts are graphics widgets).
#include "core/Experiment.h"

#include <QChart>
#include <QSize>
#include <QString>

#include <memory>

std::unique_ptr<QChart> missChart(const crc8::ExperimentResult &result);

// Renders the chart to `path`, an SVG picture when it ends in ".svg" (any case) and
// a PNG picture otherwise. The file appears whole or not at all (a temporary file
// renamed into place). False with one line in `error` ("cannot write PATH: reason")
// when it cannot be written.
bool saveChart(QChart &chart, const QString &path, QSize size, QString *error);
