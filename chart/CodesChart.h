#pragma once
// The chart of the page "Parity, checksum, CRC": each code's exact chance of missing
// an error of this frame against the number of flipped bits, one line a code. As on the
// comparison page, the probability axis is log10(p) labelled in powers of ten, with a
// marked "0" row one decade under the lowest value where a code misses nothing (each
// code in a lane of its own there). An upper bound, where no exact figure is had, is
// drawn dashed.
//
//   auto c = chart::CodesChart::missByErrors(codes, tables, crc8::ErrorKind::Random, texts);
#include "chart/ChartStyle.h"
#include "core/Channel.h"
#include "core/CodeChances.h"

#include <QChart>
#include <QColor>
#include <QString>

#include <memory>
#include <vector>

namespace chart {

class CodesChart
{
public:
    // The words of the chart, in the page's language.
    struct Texts {
        QString title;       // "Miss chance on this frame: random errors"
        QString flips;       // the x axis
        QString probability; // the y axis
        QString bound;       // the legend's entry for a dashed line
    };
    static QColor colour(std::size_t index);
    static std::unique_ptr<QChart> missByErrors(const std::vector<crc8::codes::Code> &codes,
                                                const std::vector<crc8::codes::ChanceTable> &tables,
                                                crc8::ErrorKind kind, const Texts &texts);
};

} // namespace chart
