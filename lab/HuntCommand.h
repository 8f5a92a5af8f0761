#pragma once
// crc8-lab hunt: one error that the receiver cannot see, for a generator word and a data
// length: the smallest there is (the frame's Hamming distance) or one of exactly K bits,
// as flipped bit positions (0 = the first bit sent) and as E(x) = Q(x)*G(x); or why
// none exists. Both are answers, not failures.
//
//   print(huntReport(0x107, 3, 0, false));   // 4 bits: 23, 29, 30, 31; E(x) = x^8+x^2+x+1
//   // main.cpp: {u"hunt"_s, ..., {o.generator, o.dataBytes, o.format, huntBitsOption()}, huntCommand}
#include "lab/Cli.h"

#include <QString>

#include <optional>

namespace crc8::lab {

// --bits K: the size of the error asked for.
const QCommandLineOption &huntBitsOption();

// The subcommand: --generator, --data-bytes, [--bits K], [--format text|tsv].
int huntCommand(const Invocation &in);

// generator 100H..1FFH and dataBytes 1..167, already checked; bits 0 for the smallest,
// else 1..kMaxHuntBits. tsv: a header line "bits positions polynomial" and one row,
// positions comma-separated in ascending order ("-" for none).
QString huntReport(int generator, int dataBytes, int bits, bool tsv);

// The value of --bits: 1..kMaxHuntBits, or nothing when the text is not such a number.
std::optional<int> parseHuntBits(const QString &text);
// The line that says so.
QString huntBitsError(const QString &text);

} // namespace crc8::lab
