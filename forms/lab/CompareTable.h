#pragma once
// The comparison page's table of the picked words at the main window's data length:
// distance, period, x+1 and every model's exact probability, one column a word, the best
// value of each row in green and bold, the exact fraction in a probability's tooltip.
//
//   fillCompareTable(*TableCompare, {{0x107, &curve, &profile}, ...}, 3);
#include "core/GeneratorProfile.h"
#include "core/Ranking.h"

#include <vector>

class QTableWidget;

struct ComparedWord {
    int word = 0;
    const crc8::MissCurve *curve = nullptr;
    const crc8::GeneratorProfile *profile = nullptr;
};

// The table for `words` (each with its curve and profile) at `dataBytes` (1..167).
void fillCompareTable(QTableWidget &table, const std::vector<ComparedWord> &words, int dataBytes);
