#pragma once
// What a CRC of any width from 3 to 32 catches, exactly: its Hamming distance by length
// and the chance that a k-bit random error or an n-bit burst passes the check.
//
//   crc8::DistanceProfile p = crc8::distanceProfile(16, 0x1021);
//   // p.dataBitsLimit(4) == 32751: every error of fewer than 4 bits is caught up to there
//   crc8::WideMissTable t = *crc8::wideMissTable(32, 0x04C11DB7, 12112 + 32);
//   // t.random[4]: exact; t.random[5]: an upper bound (t.random[5].exact == false)
//
// A frame is the data followed by the width's check bits, and an error pattern E(x)
// passes exactly when G = x^width + poly divides E(x) * x^width, that is when the odd
// part H of G (G without its factors x) divides E(x). Whether a pattern passes does not
// depend on the initial value or the final XOR, nor on reflection (which only
// renumbers the bits), so everything here depends on the width and the poly alone.
//
// With bit p of the pattern standing for x^p mod H (its syndrome), a pattern passes when
// its syndromes XOR to 0.
// - H of degree 16 or less: the syndromes take at most 65,536 values, and the counts of
//   k-bit errors that pass come from the Walsh-Hadamard transform of how often each
//   value occurs (the MacWilliams identities in another dress); the distances come from
//   the sets of XORs of j syndromes, grown one position at a time.
// - H of degree 17 to 32: the pair sums s_a ^ s_b are listed 1/256 at a time (by their
//   top byte), sorted and counted: equal pair sums give the 4-bit errors, pair sums that
//   are a syndrome the 3-bit ones, pair sums that differ from another only in x^0 the
//   5-bit ones (any codeword can be shifted to start at x^0). Errors of 5 to 12 bits get
//   a proven upper bound: at most max_v(pairs summing to v) ways to finish any k-2 bits.
// Counts exceed 128 bits (C(12144, 12) ~ 2e40): they are GMP integers, fractions in
// lowest terms.
#include <gmpxx.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace crc8 {

inline constexpr int kWideErrorBits = 12;

struct ExactFraction {
    mpz_class num = 0;
    mpz_class den = 1;
    double value() const;
    // "123/456" with both in decimal.
    std::string text() const;
    // Rounded to `significant` digits as printf's %g writes it: "3.90625e-05".
    std::string significant(int digits = 9) const;
    friend bool operator==(const ExactFraction &, const ExactFraction &) = default;
};

// count / total in lowest terms (0/1 for a count of 0).
ExactFraction exactFraction(const mpz_class &count, const mpz_class &total);

// The generator x^width + poly without its factors x: H's low bits and degree (0 when
// nothing is left, and then every error passes).
struct OddPart {
    std::uint64_t word = 1; // with its top bit
    int degree = 0;
};
OddPart oddPartOf(int width, std::uint32_t poly);

// The full Hamming distance profile of a generator whose odd part has degree 16 or less.
struct DistanceProfile {
    int width = 0;
    std::uint32_t poly = 0;
    std::uint64_t period = 0;
    // firstMiss[w]: the shortest frame, in bits, on which some w-bit error passes; 0 when
    // none does on any frame up to one that a lighter error already spoils.
    std::vector<std::int64_t> firstMiss;

    // The smallest number of flipped bits that can pass on a frame of n bits.
    int distanceAt(std::int64_t frameBits) const;
    // The longest data, in bits, at which every error of fewer than d bits is caught:
    // -1 when not even one data bit, kUnlimited when at every length.
    std::int64_t dataBitsLimit(int d) const;
    // The largest d whose limit is at least one data bit.
    int maxDistance() const;
    static constexpr std::int64_t kUnlimited = INT64_MAX;
};
inline constexpr int kMaxProfileDegree = 16;
// Empty (width 0) when the odd part's degree exceeds kMaxProfileDegree.
DistanceProfile distanceProfile(int width, std::uint32_t poly);

// The exact counts of 2-, 3- and 4-bit errors that pass on a frame of n bits, whether a
// 5-bit one does, and the largest number of pairs of bits that share one pair sum (for
// the bound on heavier errors). Any degree of H up to 32; frames of up to
// kMaxCountedFrameBits bits.
struct SmallWeightCounts {
    std::int64_t frameBits = 0;
    std::uint64_t passing2 = 0, passing3 = 0, passing4 = 0;
    bool passing5 = false;         // asked only when no lighter error passes
    std::uint64_t maxPairsPerSum = 0;
    // 2..5, or 6 for "6 or more" (no error of 5 bits or fewer passes).
    int distance() const;
};
inline constexpr std::int64_t kMaxCountedFrameBits = 32768;
// Progress reports passes done of `total`; returning false cancels (nullopt then).
using Progress = std::function<bool(int done, int total)>;
std::optional<SmallWeightCounts> smallWeightCounts(int width, std::uint32_t poly, std::int64_t frameBits,
                                                   const Progress &progress = {});

// One figure of a table: exact, or an upper bound where the exact figure would take too
// long (random errors of 5 bits or more on a generator whose odd part exceeds degree 16).
struct WideMiss {
    ExactFraction p;
    bool exact = true;
};

struct WideMissTable {
    std::int64_t frameBits = 0;
    std::array<WideMiss, kWideErrorBits + 1> random{}; // [1..12]
    std::array<WideMiss, kWideErrorBits + 1> burst{};  // [3..12]
    int distance = 0;          // the Hamming distance at this length
    bool distanceAtLeast = false; // distance is a lower bound ("≥6")
};

// Every model for one generator and frame: random k distinct bits among frameBits (every
// set alike), burst n (first and last bit flipped, each between with chance 1/2, start
// anywhere). frameBits from width + 1 to kMaxCountedFrameBits when H exceeds degree 16,
// to 2^24 otherwise; nullopt when cancelled or out of range.
std::optional<WideMissTable> wideMissTable(int width, std::uint32_t poly, std::int64_t frameBits,
                                           const Progress &progress = {});
inline constexpr std::int64_t kMaxTabledFrameBits = std::int64_t{1} << 24;

} // namespace crc8
