#pragma once
// crc8-lab beyond the link's CRC-8: CRCs of every width 3-32 in the usual parameter
// model.
//   crc        the CRC of text, hex bytes or a file, by catalogue name or by parameters
//   catalogue  the named algorithms with their check values, recomputed as listed
//   analyze --width W / --length-bits N, expected --width W: the distances and the exact
//              chances of any width (without --width both stay the CRC-8 commands)
//
//   return runLab(withOtherCrcs(table), argc, argv);   // main.cpp
#include "lab/Cli.h"

namespace crc8::lab {

// The table with `crc` and `catalogue` added and `analyze` and `expected` taught
// --width; every other row as it was.
std::vector<Subcommand> withOtherCrcs(std::vector<Subcommand> table);

} // namespace crc8::lab
