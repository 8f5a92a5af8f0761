#pragma once
// One row of a table for a spreadsheet or a script, from cells that may hold what a
// student typed.
//
//   print(crc8::lab::csvRow({u"Ada, 7"_s, u"=1+1"_s}, u','));   // "\"Ada, 7\",'=1+1\n"
//
// Comma-separated cells are quoted as RFC 4180 has it when they hold a comma, a quote or
// a line break; tab-separated cells get blanks for tabs and line breaks. A cell that
// begins with = + - or @ gets a leading ' so that a spreadsheet shows it instead of
// running it as a formula.
#include <QString>
#include <QStringList>

namespace crc8::lab {

QString csvRow(const QStringList &cells, QChar separator);

} // namespace crc8::lab
