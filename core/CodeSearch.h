#pragma once
// "Fool it": the smallest damage to the data alone that a code lets pass on one
// codeword, found by search over the contributions of core/Codes.h (a damaged codeword
// passes when the contributions of its flipped bits cancel). The damage stays in the
// data so that the same flips can be laid on any other code's codeword of that data
// (the link's frame, above all) to see whether that code catches them.
//
//   const auto c = crc8::codes::sum8();
//   const auto w = crc8::codes::encode(c, bytes);          // "ab": 61 62
//   const std::vector<int> e = crc8::codes::smallestMiss(c, w);
//   // {6, 14}: the bit worth 2 of "a" 0 -> 1 and of "b" 1 -> 0, the sum unchanged
//
// Weights 1 to 4, found as a single, a pair, a pair against a single, or two pairs with
// opposite sums (sorted lists of up to N^2 / 2 pair sums): a few milliseconds for 167
// data bytes. The first error found in that order: the fewest bits, then the earliest
// positions. Empty when no damage of up to 4 data bits passes. Data longer than the
// link's (167 bytes) is searched for 1 and 2 bits only: its pair lists would not fit.
#include "core/Codes.h"

#include <vector>

namespace crc8::codes {

inline constexpr int kMaxSearchBits = 4;
inline constexpr int kMaxSearchDataBits = 8 * 167;

std::vector<int> smallestMiss(const Code &c, const Codeword &w);

} // namespace crc8::codes
