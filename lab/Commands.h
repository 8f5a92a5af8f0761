#pragma once
// The lab's first three subcommands (the table in main.cpp names them):
//   expected    the exact chance that a damaged frame passes the check, every model
//   analyze     what a generator word promises (factors, period, distances, check)
//   experiment  many damaged frames through the channel steps' draws, counted against
//               the exact values, optionally drawn as a chart
#include "lab/Cli.h"

namespace crc8::lab {

int expectedCommand(const Invocation &in);
int analyzeCommand(const Invocation &in);
int experimentCommand(const Invocation &in);

} // namespace crc8::lab
