#pragma once
// Generator words side by side: one word's exact miss probabilities at every data
// length at once (its curves), and all 256 words ranked for one length and one error
// model, exactly.
//
//   crc8::MissCurve c = crc8::missCurve(0x107);           // c.tables[3] == missProbabilities(0x107, 3)
//   auto ranking = crc8::rankWords(3, {crc8::ErrorKind::Random, 4});
//   // ranking[0]: the best word for 3 data bytes against 4 random bit errors
//
// The ranking puts the word with the higher Hamming distance at that length first,
// then the one with the lower exact miss probability for the model, then the lower
// word; words equal in distance and probability share a rank (1, 2, 2, 4, ...).
//
// Both give exactly the fractions missProbabilities() gives; they are only faster. The
// count of k-bit errors that pass depends on how many frame positions leave each
// remainder, and a frame one byte longer adds eight positions to those counts, so a
// curve costs one Walsh-Hadamard transform per length. Binomials come from one table,
// and fractions are reduced with a binary gcd (128-bit division is slow).
#include "core/CodePage.h"
#include "core/MissProbability.h"

#include <vector>

namespace crc8 {

// The least number of flipped bits that some error pattern needs to pass at the
// table's length: the Hamming distance of the code there. kMaxErrorBits + 1 when no
// error of up to 12 bits passes (no real length: every frame holds the word's odd
// part, of weight 9 at most).
int hammingDistance(const MissTable &table);

// What words are ranked by: one error model (random 1..12, burst 3..12), or with bits
// 0 the worst case over every model of the kind (random 1..12 or burst 3..12).
struct RankBy {
    ErrorKind kind = ErrorKind::Random;
    int bits = 0;
    friend bool operator==(const RankBy &, const RankBy &) = default;
};
bool isValid(const RankBy &by);

// The probability a table gives for what words are ranked by; for a worst case the
// largest over the kind's models.
Fraction rankValue(const MissTable &table, const RankBy &by);

// One word at every data length 1..maxDataBytes: tables[D] and distance[D] for D data
// bytes (index 0 unused). An invalid word or length gives empty vectors.
struct MissCurve {
    int generator = 0;
    std::vector<MissTable> tables;
    std::vector<int> distance;
};
MissCurve missCurve(int generator, int maxDataBytes = kMaxDataLength);

// Every word 100H..1FFH at one length (1..167): index word - 100H. Empty otherwise.
std::vector<MissTable> tablesOfAllWords(int dataBytes);

struct RankedWord {
    int rank = 0; // 1 for the best; words that tie exactly share one
    int word = 0;
    int distance = 0;
    Fraction miss; // rankValue() of the word's table
};

struct Candidate {
    int word = 0;
    MissTable table;
};

// The candidates in ranking order. An invalid RankBy gives an empty list.
std::vector<RankedWord> rankWords(const std::vector<Candidate> &candidates, const RankBy &by);

// All 256 words, ranked from tablesOfAllWords(dataBytes) (or from tables already made).
std::vector<RankedWord> rankWords(const std::vector<MissTable> &allWords, const RankBy &by);
std::vector<RankedWord> rankWords(int dataBytes, const RankBy &by);

} // namespace crc8
