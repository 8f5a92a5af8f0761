#pragma once
// `crc8-lab rank`: all 256 generator words ranked for one data length and one error
// model (or the worst case over a kind), exactly, as text or as a table; with --plot,
// the lab window's comparison chart of the two best words and the presets over every
// length.
//
//   crc8-lab rank --data-bytes 3 --kind random --errors 4 --top 10 --format tsv
//   crc8-lab rank --data-bytes 3 --errors 2 --plot words.svg
#include "lab/Cli.h"

namespace crc8::lab {

// The options of rank's row in the table: --data-bytes, --format and its own.
QList<QCommandLineOption> rankOptions();
int rankCommand(const Invocation &in);

} // namespace crc8::lab
