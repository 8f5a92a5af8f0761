#pragma once
// The reference listing of the byte-wise CRC-8, as the listing window shows it under its
// title and as the step-through page runs it: one source for both, so the two never
// differ. Its lines are code, the same in every language.
//
//   const QStringList lines = crc8::byteCrcListing();       // "void ByteCRC(...)" .. "}"
//   lines.at(crc8::byteCrcLine(crc8::ListingLine::XorIn));  // "    CRC ^= Ch;"
#include "core/Trace.h"

#include <QStringList>

namespace crc8 {

// ByteCRC and BlockCRC with generator 107H between rules of dashes, 21 lines.
const QStringList &referenceListing();

// ByteCRC alone, from its head to its closing brace.
const QStringList &byteCrcListing();

// Where the line that `line` stands for is in byteCrcListing(), found by its text: the
// head for Entry, `CRC ^= Ch;`, the shift with the generator, the plain shift.
int byteCrcLine(ListingLine line);

} // namespace crc8
