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

// One step of the register, the listing's `if (CRC & 0x80) CRC = (CRC << 1) ^ genPoly;
// else CRC <<= 1;`: shift up by one and fold in the word when the bit that leaves is 1.
// The word's x^8 only cancels that bit, so its low byte is all that is folded in. The
// same step multiplies a remainder by x modulo the word: from the receiver's remainder
// of one bit to that of the bit before it. Every computation of the lab steps with it.
constexpr std::uint8_t shiftStep(std::uint8_t reg, int generator)
{
    return static_cast<std::uint8_t>((reg << 1) ^ ((reg & 0x80u) ? static_cast<unsigned>(generator) : 0u));
}

// Feeds one byte into the register: CRC ^= Ch, then eight steps; the register keeps its
// low byte (the listing's CRC &= 0xff).
void ByteCRC(std::uint32_t &CRC, std::uint8_t Ch, const GenPolyFn &genPoly);

// CRC of BlockLen bytes; 0 without asking for the generator when BlockLen <= 0.
std::uint32_t BlockCRC(const std::uint8_t *Block, std::int32_t BlockLen, const GenPolyFn &genPoly);

// Plain bit-wise reference with a fixed word, for cross-checks and benchmarks.
std::uint8_t referenceCrc(const std::uint8_t *data, std::size_t len, int genPoly);

} // namespace crc8
