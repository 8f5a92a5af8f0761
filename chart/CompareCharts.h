#pragma once
// The charts that compare generator words, built from their curves: the exact miss
// probability against the data length for one error model, and the Hamming distance
// against the length as steps. The lab's comparison page shows them; `crc8-lab rank
// --plot` writes them to a file. A word keeps its colour and its line style in both.
//
// The probability axis is the one of chart/ChartStyle.h. On its "0" row each word has a
// lane of its own, where the lengths that miss nothing are drawn as bars in the word's
// colour. Curves that coincide stay in sight (each word its own line style, drawn over
// the ones before it) and the legend says which word a curve repeats ("131H, same as
// 107H").
//
//   auto miss = chart::missByLength({&curve107, &curve131}, {crc8::ErrorKind::Random, 2});
//   QString error;
//   chart::saveComparison({&curve107, &curve131}, by, {}, u"words.svg"_s, &error);
#include "chart/ChartStyle.h"
#include "core/Ranking.h"

#include <QChart>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

namespace chart {

// Every text the two charts show. The defaults are the English of crc8-lab; a window
// passes its own translated texts.
struct CompareChartTexts {
    QString missTitle = QStringLiteral("Miss probability: %1");              // the model
    QString dataBytes = QStringLiteral("data bytes");
    QString probability = QStringLiteral("miss probability");
    QString zeroRow = QStringLiteral("0: never missed at these lengths");
    QString sameAs = QStringLiteral("%1, same as %2");                      // word, the word it repeats
    QString distanceTitle = QStringLiteral("Hamming distance (every error of fewer than d bits is caught)");
    QString randomWorst = QStringLiteral("worst of random errors of 1-12 bits");
    QString burstWorst = QStringLiteral("worst of bursts of 3-12 bits");
    QString randomBits = QStringLiteral("random errors of %1 bits");
    QString burstBits = QStringLiteral("bursts of %1 bits");

    // The model's name: "random errors of 4 bits", "worst of bursts of 3-12 bits".
    QString modelName(const crc8::RankBy &by) const;
};

std::unique_ptr<QChart> missByLength(const std::vector<const crc8::MissCurve *> &curves, const crc8::RankBy &by,
                                     const CompareChartTexts &texts = {});
std::unique_ptr<QChart> distanceByLength(const std::vector<const crc8::MissCurve *> &curves,
                                         const CompareChartTexts &texts = {});

// For each curve, the index of the first earlier curve whose exact probabilities for
// `by` it repeats at every length, or -1.
std::vector<int> repeatedCurves(const std::vector<const crc8::MissCurve *> &curves, const crc8::RankBy &by);

// Both charts, one above the other (the probabilities on 60 % of the height), into
// `path` as SVG or PNG through chart::saveCharts().
inline constexpr QSize kComparisonSize{900, 900};
bool saveComparison(const std::vector<const crc8::MissCurve *> &curves, const crc8::RankBy &by,
                    const CompareChartTexts &texts, const QString &path, QString *error);

} // namespace chart
