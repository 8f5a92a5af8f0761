#pragma once
// `crc8-lab codes`: parity, sum8, inet16, fletcher16 and CRCs of 8, 16 and 32 bits side
// by side: the exact chance that each misses a random k-bit error or a k-bit burst, for
// the given data or for a random frame of a given length (core/CodeChances.h).
//
//   crc8-lab codes --data abc --kind random --errors 2 --format tsv
//   code	errors	numerator	denominator	probability	exact
//   parity	2	1	1	1	yes
//   sum8	2	...
//
// --frame takes the main window's frame (data bytes and the CRC-8 byte, which must be
// right for the crc8 word); --data-bytes D --random-data averages over random frames.
// A row whose figure could not be had exactly holds an upper bound, `exact` "bound".
#include "lab/Cli.h"

namespace crc8::lab {

QList<QCommandLineOption> codesOptions();
int codesCommand(const Invocation &in);

} // namespace crc8::lab
