#pragma once
// The chart of an experiment: miss probability against the number of flipped bits on
// a logarithmic axis, the exact values as one line a kind through every non-zero value
// and the observed rates as points with their 95 % interval bars, random and burst
// errors in two colours. The command-line lab writes it to a file; the lab window
// shows the very same chart in a QChartView.
//
//   std::unique_ptr<QChart> chart = chart::missChart(result);   // English texts
//   QString error;
//   chart::saveChart(*chart, QStringLiteral("plot.png"), QSize(900, 600), &error);
//
// The probability axis is the one of chart/ChartStyle.h: exact values, observed rates
// and interval ends of 0 lie on its "0" row. The legend lies under the plot in as many
// rows as the width needs. Needs a QApplication (charts are graphics widgets).
#include "chart/ChartFile.h"
#include "chart/ChartStyle.h"
#include "core/Experiment.h"

#include <QChart>
#include <QString>

#include <memory>

namespace chart {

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

} // namespace chart
