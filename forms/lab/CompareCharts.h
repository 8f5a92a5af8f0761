#pragma once
// The two charts of the comparison page, built from the words' curves: the exact miss
// probability against the data length for one model, and the Hamming distance against
// the length as steps. The words keep one colour each in both charts.
//
// A probability of 0 has no place on a logarithmic scale, yet it is the best news a
// curve can give; the probability axis is therefore a linear axis over log10(p), labelled
// in powers of ten, with a marked "0" row one decade under the lowest value, where the
// lengths that miss nothing are drawn. Each word has its own thin lane in that row, so
// words that all miss nothing stay visible.
//
//   auto chart = CompareCharts::missByLength({&curve107, &curve131}, {crc8::ErrorKind::Random, 2});
#include "core/Ranking.h"

#include <QChart>
#include <QColor>
#include <QCoreApplication>

#include <memory>

class CompareCharts
{
    Q_DECLARE_TR_FUNCTIONS(CompareCharts)
public:
    static QColor colour(std::size_t index);
    // "随机差错 4 位", "突发差错 3–12 位中最坏", through tr().
    static QString modelName(const crc8::RankBy &by);
    static std::unique_ptr<QChart> missByLength(const std::vector<const crc8::MissCurve *> &curves,
                                                const crc8::RankBy &by);
    static std::unique_ptr<QChart> distanceByLength(const std::vector<const crc8::MissCurve *> &curves);
};
