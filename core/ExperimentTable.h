#pragma once
// An experiment's results as a table, one row per error model, for tsv and csv files:
// kind, bits, trials, misses, observed rate, its 95 % interval, the exact probability
// (as a fraction and to 9 significant digits) and whether the interval holds it.
//
//   QString csv = crc8::experimentTable(result, u',');
#include "core/Experiment.h"

#include <QString>

#include <vector>

namespace crc8 {

// The models of an experiment over first..last flipped bits: random ones first, then
// bursts (which span 3 bits at least). Empty when the range holds none.
std::vector<ErrorModel> modelRange(int first, int last, bool random, bool burst);

// The header line and the rows, every line ending in '\n'.
QString experimentTable(const ExperimentResult &result, QChar separator);

} // namespace crc8
