#pragma once
// CRC-8 engine: the byte-wise, most-significant-bit-first CRC that the simulator's
// sender and receiver both run, with the generator word asked for afresh for every
// byte (the main window hands in its generator panel, so a change of the panel takes
// effect at the next byte).
//
//   std::uint32_t crc = crc8::BlockCRC(bytes, 3, [] { return crc8::kGen107; });
//
// Contract: initial register 0, no reflection, no final XOR; the result is the CRC
// with polynomial (g & 0xFF). The 9-bit word g keeps x^8 only to cancel the bit that
// leaves bit 7. Data followed by its own CRC byte leaves 0 for every word.
#include <cstdint>
#include <functional>

namespace crc8 {

inline constexpr int kGen107 = 0x107; // x^8 + x^2 + x + 1
inline constexpr int kGen131 = 0x131; // x^8 + x^5 + x^4 + 1

// Asked once per byte processed; returns a word 100H..1FFH.
using GenPolyFn = std::function<int()>;

// Feeds one byte into the register. Bits above bit 7 build up inside the loop and are
// never tested; the mask at the end drops them.
void ByteCRC(std::uint32_t &CRC, std::uint8_t Ch, const GenPolyFn &genPoly);

// CRC of BlockLen bytes; 0 without asking for the generator when BlockLen <= 0.
std::uint32_t BlockCRC(const std::uint8_t *Block, std::int32_t BlockLen, const GenPolyFn &genPoly);

// Plain bit-wise reference with a fixed word, for cross-checks and benchmarks.
std::uint8_t referenceCrc(const std::uint8_t *data, std::size_t len, int genPoly);

} // namespace crc8
