#pragma once
// The exact chance that each code of core/Codes.h misses a random k-bit error
// (k = 1..12, every set of k distinct codeword positions alike) or a k-bit burst
// (k = 3..12: the start uniform over every place where the burst lies inside the
// codeword, its first and last bit flipped, each bit between flipped with chance 1/2),
// as fractions in lowest terms, for the actual data or for a random codeword.
//
//   const crc8::codes::Code c = crc8::codes::sum8();
//   const auto t = crc8::codes::chances(c, crc8::codes::encode(c, bytes), crc8::codes::DataModel::Actual);
//   t.random[2].num, t.random[2].den;   // exact, lowest terms (GMP integers)
//
// A CRC's misses do not depend on the data: a frame passes when the contributions of
// its flipped bits cancel, and a CRC's contributions do not depend on the bits' values.
// A sum's do: a 0 that becomes 1 adds, a 1 that becomes 0 subtracts. DataModel::Random
// averages over codewords whose every bit is 0 or 1 with equal chance independently,
// that is every flipped bit adds or subtracts with equal chance. For sum8 this is the
// average over random data exactly when there are more data bytes than flipped bits
// (a data byte left alone makes the check byte uniform and independent of the flipped
// bits); for inet16 and fletcher16, whose sums run mod 65535 and 255 over bytes that
// take 256 values, it is the model of a random frame, not an average over data.
//
// How, exactly and fast:
// - parity misses every even number of flips, nothing else;
// - sum8 and inet16: a miss is sum_b 2^b d_b = 0 mod 256 (or = m (2^16 - 1)), d_b the
//   signed number of flips in bit column b. A walk over the columns with the carry as
//   state and binomial counts per column (C(plus, i) C(minus, j)) counts every set;
// - CRCs of up to 16 bits: the number of k-sets whose remainders XOR to 0 through the
//   Walsh-Hadamard transform of the remainders (MacWilliams over the 2^w dual words);
//   the link's CRC-8 reuses core/MissProbability where its lengths reach;
// - fletcher16 and 32-bit CRCs, k <= 4: Newton's identities over the power sums of
//   the contributions, the pair sums counted in full (N^2 / 2 pairs); k >= 5 one set
//   at a time where there are at most 4 million (short frames). Beyond that no exact
//   count is had in reasonable time; the table holds an upper bound then
//   (exact == false): every passing k-set holds C(k, 2) pairs whose sum cancels the
//   other k - 2 bits, so P <= m / C(N - k + 2, 2), m the most pairs sharing one sum;
// - bursts: every start and every inner pattern in Gray-code order, one group addition
//   a step (a CRC's burst misses do not depend on the start, so one start does).
// Counts reach C(12032, 12) ~ 2e40 for 1500 data bytes: GMP integers throughout, 128-bit
// integers inside a computation where the frame is short enough for them.
#include "core/Codes.h"

#include <gmpxx.h>

#include <array>
#include <span>
#include <string>

namespace crc8::codes {

inline constexpr int kMaxFlips = 12;
inline constexpr int kMinBurst = 3;
// The longest data the lab computes for (a frame of an Ethernet payload).
inline constexpr int kMaxCodeDataBytes = 1500;

struct Chance {
    mpz_class num = 0;
    mpz_class den = 1;
    bool exact = true; // false: num / den is an upper bound on the chance

    double value() const;
    // Rounded to `significant` digits as printf's %g writes it ("0.0078125", "1.5e-05").
    std::string text(int significant = 9) const;
    friend bool operator==(const Chance &a, const Chance &b)
    {
        return a.exact == b.exact && a.num == b.num && a.den == b.den;
    }
};

enum class DataModel { Actual, Random };

struct ChanceTable {
    std::array<Chance, kMaxFlips + 1> random{}; // [1..12]
    std::array<Chance, kMaxFlips + 1> burst{};  // [3..12]
};

// Whether a code's chances depend on the data (the sums) or not (parity, CRCs).
bool dependsOnData(const Code &c);

// The codeword comes from encode(c, data) with 1..kMaxCodeDataBytes data bytes; for
// DataModel::Random only its length counts.
ChanceTable chances(const Code &c, const Codeword &w, DataModel model);

// n / d in lowest terms.
Chance reducedChance(mpz_class n, mpz_class d, bool exact = true);

} // namespace crc8::codes
