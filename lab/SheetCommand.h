#pragma once
// crc8-lab's lesson-sheet subcommands:
//   sheet new FILE                          the example sheet, every kind at least once
//   sheet variant SHEET --student ID [--answers] [--format text|json]
//                                           a student's numbers (and the answers)
//   sheet export SHEET --students N [--format moodle|csv]
//                                           N variants of every item for a platform
//   mark SHEET REPORT... [--format text|csv|tsv]
//                                           the class's marks, computed afresh
//
// A sheet or a report that cannot be used is refused in one line naming the file and
// the field. mark skips such a report (and one of another sheet) and goes on with the
// others; its exit code is then kSomeSkipped.
//
//   // main.cpp: {u"sheet"_s, ..., sheetOptions(), sheetCommand, 2},
//   //           {u"mark"_s, ..., {o.format}, markCommand, -1},
#include "core/Sheet.h"
#include "lab/Cli.h"

namespace crc8::lab {

constexpr int kSomeSkipped = 3;

QList<QCommandLineOption> sheetOptions();

// The sheet in a file (and its bytes, for the reports' hash); RunError naming the file
// and the field when it cannot be used.
Sheet readSheetFile(const QString &path, QByteArray *bytes = nullptr);
int sheetCommand(const Invocation &in);
int markCommand(const Invocation &in);

} // namespace crc8::lab
