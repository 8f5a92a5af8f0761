#pragma once
// `crc8-lab rank`: all 256 generator words ranked for one data length and one error
// model (or the worst case over a kind), exactly, as text or as a table.
//
//   crc8-lab rank --data-bytes 3 --kind random --errors 4 --top 10 --format tsv
#include "lab/Cli.h"

namespace crc8::lab {

// The options of rank's row in the table: --data-bytes, --format and its own.
QList<QCommandLineOption> rankOptions();
int rankCommand(const Invocation &in);

} // namespace crc8::lab
