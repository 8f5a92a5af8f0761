#pragma once
// The exact probability that a frame damaged by the channel still passes the
// receiver's check, for a generator word G (100H..1FFH), D data bytes (1..167, a frame
// of N = 8(D + 1) bits) and an error model, as a fraction in lowest terms.
//
//   crc8::Fraction f = crc8::missProbability(0x107, 167, {crc8::ErrorKind::Burst, 9});
//   // f.num == 1, f.den == 128
//
// The models are the channel steps' draws:
// - random k (k = 1..12): k distinct positions among the N, every set of k equally
//   likely, as the n-bit step draws them (redrawing a position already taken);
// - burst n (n = 3..12): the start uniform over 0 .. 8D + 6 - n (random(8D + 7 - n)),
//   bits start and start + n - 1 flipped, each of the n - 2 bits between flipped with
//   chance 1/2.
// The 1- and 2-bit steps also avoid the position(s) their previous step flipped. That
// memory is left out: the steps treat every position alike, so in the long run every
// position (every pair) is still equally likely and the miss rate over many sends is
// the one given here; only the very first step (which never flips position 0) and the
// dependence between neighbouring steps differ, a small effect on the spread of an
// observed rate, not on its mean.
//
// How: the receiver's CRC is linear (register starting at 0, no final XOR), so a
// damaged frame passes exactly when the remainder of the error pattern alone is 0, and
// that remainder is the XOR of the remainders of its single bits (bitSyndromes). For
// a word without x, this means G divides E(x); a word with x^j in it keeps only its
// odd part H = G / x^j, since the receiver divides E(x) * x^8. Random-k counts come
// from the XOR convolution of the bit remainders, done in the Walsh-Hadamard domain
// where it factorises into (1 + z)^a (1 - z)^(N - a) per character; burst counts do
// not depend on the start (E(x) = x^s B(x), and x is a unit modulo H), so only the
// 2^(n-2) inner patterns of one burst are counted. Counts reach C(1344, 12) ~ 7e28 and
// are kept exactly in 128-bit integers.
#include "core/Channel.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace crc8 {

__extension__ typedef unsigned __int128 Count; // C(1344, 12) needs 97 bits

inline constexpr int kMaxErrorBits = 12;

struct ErrorModel {
    ErrorKind kind = ErrorKind::Random;
    int bits = 1;
    friend bool operator==(const ErrorModel &, const ErrorModel &) = default;
};

// Random 1..12 and burst 3..12.
bool isValidModel(const ErrorModel &m);

struct Fraction {
    Count num = 0;
    Count den = 1;
    double value() const;
    friend bool operator==(const Fraction &, const Fraction &) = default;
};

// Exact comparison of two fractions with non-zero denominators: -1, 0 or 1 as a < b,
// a == b, a > b. Numerators and denominators may use all 128 bits.
int compare(const Fraction &a, const Fraction &b);

// The remainder the receiver finds for a frame of frameBytes bytes in which only bit
// p is set, for every p = 0 .. 8 * frameBytes - 1 (x^(8N - 1 - p + 8) mod G).
std::vector<std::uint8_t> bitSyndromes(int generator, int frameBytes);

// The Walsh-Hadamard transform of counts indexed by a remainder 0..255, in place:
// w[u] becomes the sum over v of (-1)^popcount(u & v) * w[v].
void walshHadamard(std::array<int, 256> &w);

// All models for one word and one length; index by the number of bits
// (random[1..12], burst[3..12]; the other entries stay 0/1).
struct MissTable {
    std::array<Fraction, kMaxErrorBits + 1> random{};
    std::array<Fraction, kMaxErrorBits + 1> burst{};
    const Fraction &operator[](const ErrorModel &m) const
    {
        return m.kind == ErrorKind::Random ? random[static_cast<std::size_t>(m.bits)]
                                           : burst[static_cast<std::size_t>(m.bits)];
    }
};

// generator 100H..1FFH, dataBytes 1..167; anything else gives an all-zero table.
MissTable missProbabilities(int generator, int dataBytes);
Fraction missProbability(int generator, int dataBytes, const ErrorModel &m);

// Decimal digits of an unsigned 128-bit integer.
std::string toDecimal(Count v);

// The fraction rounded (half to even) to `significant` digits and written as printf's
// %g would write that value: "0.0078125", "3.90625e-05", "1", "0".
std::string significantText(const Fraction &f, int significant = 9);

} // namespace crc8
