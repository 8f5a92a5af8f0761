#pragma once
// The chart of the "other CRCs" page that puts CRCs of 8, 16 and 32 bits side by side
// over the data length: the exact chance that one error model slips through (solid,
// left axis, powers of ten with a "0" row for the lengths that miss nothing) and the
// Hamming distance (dashed, right axis). A chance that is only bounded is drawn as a
// hollow marker at the bound.
//
//   auto c = chart::WidthsChart::chart(curves, {title, length, probability}, 3, 1500);
#include <QChart>
#include <QColor>
#include <QString>

#include <memory>
#include <vector>

namespace chart {

class WidthsChart
{
public:
    // The texts it shows; the page passes them translated.
    struct Texts {
        QString title;
        QString length = QStringLiteral("Data bytes");
        QString probability = QStringLiteral("Miss chance");
    };
    struct Point {
        double dataBytes = 1;
        double chance = 0;     // 0: nothing of the model passes
        bool exact = true;     // false: chance is an upper bound
        int distance = 0;
        bool atLeast = false;  // the distance is a lower bound
    };
    struct Curve {
        QString name;
        QColor colour;
        std::vector<Point> points; // in increasing length
    };
    static QColor colour(std::size_t index);
    static std::unique_ptr<QChart> chart(const std::vector<Curve> &curves, const Texts &texts, int mainDataBytes,
                                         int payloadBytes);
};

} // namespace chart
