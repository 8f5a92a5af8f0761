#pragma once
// Errors chosen by hand, and the hunt for one the receiver cannot see.
//
// The receiver's CRC is linear, so the remainder of a damaged frame depends on the
// flipped bits alone: it is the XOR of the remainders that each flipped bit has on its
// own (bitSyndromes() of core/MissProbability.h: bit p of an N-bit frame leaves
// x^(N-1-p+8) mod G, the receiver's dividend being E(x)*x^8). A damaged frame passes
// exactly when those remainders cancel.
//
//   const auto r = crc8::bitSyndromes(0x107, 4);            // 32 remainders
//   crc8::flipsRemainder(r, {0, 6, 7, 8});                  // 0: the error is G(x) itself
//   crc8::HuntTable t = crc8::huntUndetected(0x107, 4);
//   // t.minimumWeight() == 4, t.errors[4] == {23, 29, 30, 31}: G(x) at the frame's end
//
// Positions count from 0 at the most significant bit of the first byte, as the channel
// names them.
#include "core/MissProbability.h"

#include <array>
#include <cstdint>
#include <vector>

namespace crc8 {

// The largest error the hunt looks for. Eight bits of check can be beaten by at most
// nine flipped bits in any frame of the simulator, so this is well beyond the distance.
inline constexpr int kMaxHuntBits = 16;

// XOR of the remainders of the given positions; positions outside the frame count for
// nothing, and a position given twice cancels as a bit flipped twice does.
std::uint8_t flipsRemainder(const std::vector<std::uint8_t> &bitRemainders, const std::vector<int> &positions);

// For each weight k = 1..kMaxHuntBits one undetected error of exactly k bits in a frame
// of frameBytes bytes (data and CRC byte), or none. The error of each weight is the one
// of the shortest span, ending at the frame's last bit (moving an error along the frame
// does not change whether it passes); positions ascend. Found by a search over the bit
// remainders: a few milliseconds for a 168-byte frame (bench/hunt.cpp).
struct HuntTable {
    int generator = 0;
    int frameBytes = 0; // 0 when the input was refused
    std::array<std::vector<int>, kMaxHuntBits + 1> errors{};

    // The smallest weight of an undetected error (the frame's distance), 0 when no
    // error of up to kMaxHuntBits bits passes.
    int minimumWeight() const;
};

// generator 100H..1FFH and frameBytes 2..168 (1..167 data bytes); anything else gives a
// table with frameBytes 0 and no errors.
HuntTable huntUndetected(int generator, int frameBytes);

// Why a k-bit undetected error exists or not, in the order a student would ask.
enum class HuntAnswer {
    Found,          // table.errors[k] holds one
    OutOfRange,     // k outside 1..kMaxHuntBits (every frame has more bits), or the table was refused
    OddWithXPlus1,  // x+1 divides G, so every odd number of flipped bits is seen
    BelowDistance,  // fewer bits than the smallest undetected error has
    NoneOfThisSize, // none of exactly k bits fits this frame for another reason
};
HuntAnswer huntAnswer(const HuntTable &table, int k);

} // namespace crc8
