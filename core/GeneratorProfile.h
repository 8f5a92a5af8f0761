#pragma once
// What a generator word promises: its factors over GF(2), whether x + 1 divides it
// (then every odd number of flipped bits is caught), its period, the longest data
// lengths at which every error of fewer than d bits is caught, its check value and
// the catalogued CRC-8 it is, if any.
//
//   crc8::GeneratorProfile p = crc8::analyzeGenerator(0x107);
//   // p.period == 127, p.check == 0xF4, p.catalogueName == "CRC-8/SMBUS"
//
// Every statement is about this receiver, which divides E(x) * x^8 by G: a word with x
// in it (no constant term) catches only what its odd part catches, and 100H catches
// nothing at all.
#include "core/Gf2Poly.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace crc8 {

// One irreducible power f^m of the word (poly and multiplicity come with the gf2::Factor,
// so a profile's factor goes straight into gf2::factorsText).
struct FactorProfile : gf2::Factor {
    std::uint64_t period = 0; // of f^m; 0 for the factor x
    bool primitive = false;   // never for m >= 2
};

// At one data bit a frame holds two code words, 0 and G itself, so no word catches
// every error of G's weight; 1FFH, of weight 9, reaches furthest. Every word gets a
// limit for every d up to here.
inline constexpr int kMaxDistance = 9;

// The longest data length at which every error of fewer than `distance` bits is
// caught, in bits (any number of bits, the check byte after them) and in whole bytes
// as the simulator sends them (1..167). Up to 167 bytes only: `throughout` says no
// such error is missed at any length up to there.
struct DistanceLimit {
    int distance = 2;
    int dataBits = -1; // -1: not even at the shortest length
    int dataBytes = 0; // 0: not at one data byte
    bool throughout = false;
};

struct GeneratorProfile {
    int word = 0;
    std::vector<FactorProfile> factors;
    bool divisibleByX = false;
    bool divisibleByXPlus1 = false;
    std::uint64_t period = 0; // the lcm of the factors' periods; 0: none (x divides the word)
    bool primitive = false;
    std::array<DistanceLimit, kMaxDistance - 1> distance{}; // d = 2..kMaxDistance
    std::uint8_t check = 0;                  // CRC of the nine bytes "123456789"
    std::string catalogueName;               // empty when no catalogued CRC-8 matches
};

// word 100H..1FFH; other words give a profile with word 0.
GeneratorProfile analyzeGenerator(int word);

// The word as the product of its factors: "(x+1)(x^7+x^6+x^5+x^4+x^3+x^2+1)".
std::string factorsText(const GeneratorProfile &p);

// The catalogued CRC-8 that this engine computes with the word (width 8, register
// starting at 0, no reflection, no final XOR), or an empty string.
std::string catalogueName(int word);

} // namespace crc8
