#pragma once
// Questions from the theory for one generator word and one data length, and the score
// of a student's predictions. Every answer is computed from the word's profile
// (core/GeneratorProfile) and the exact miss probabilities (core/MissProbability), so
// a question holds for whatever word the student has set; the window writes the texts.
//
//   crc8::QuizQuestion q = crc8::makeQuestion(crc8::QuizKind::TwoBitLongest, 0x107, 3, crc8::random);
//   // q.choices[q.answer].number == 14: every 2-bit error is caught up to 14 data bytes
//
//   crc8::PredictionScore s;
//   s.add(false, false, 0.0078125); // said "caught", it was caught, exact chance of a miss
//   // s.brier() == 0, s.expectedBrier() == 0.0078125
#include "core/GeneratorProfile.h"
#include "core/MissProbability.h"
#include "core/Random.h"

#include <vector>

namespace crc8 {

enum class QuizKind {
    OddError,       // can an odd number k of random bits be missed at this length? (x+1)
    TwoBitLongest,  // longest data at which every 2-bit error is caught (period)
    BurstAlways,    // is every n-bit burst caught? (degree)
    BurstChance,    // the exact chance that an n-bit burst passes
    FrameDistance,  // the fewest flipped bits that can pass in this frame
    Period,         // the period of G(x)
    XPlus1,         // does x+1 divide G(x)?
    Primitive,      // is G(x) primitive?
    RandomVsBurst,  // k random bits against a k-bit burst: which passes more often?
    RandomChance,   // the exact chance that k random bits pass
    LongerData,     // from D to D' data bytes: does the chance for k random bits rise?
    ExpectedMisses, // of 10 000 sends with k random bits, about how many pass?
};
inline constexpr int kQuizKinds = 12;

// How the window writes a question's choices.
enum class QuizForm {
    YesNo,     // number 1 = yes, 0 = no
    Bytes,     // number = data bytes (0: not even at one byte; 167 with `throughout`)
    Bits,      // number = flipped bits
    Period,    // number = period in bits (0: none, x divides G)
    Fraction,  // fraction
    Compare,   // number 0 = the first, 1 = the second, 2 = both the same
    Count,     // number = sends
};
QuizForm quizForm(QuizKind kind);

struct QuizChoice {
    long long number = 0;
    Fraction fraction;
};

struct QuizQuestion {
    QuizKind kind = QuizKind::XPlus1;
    int generator = 0;
    int dataBytes = 0;
    int bits = 0;           // k or n of the question (0 when it has none)
    int otherDataBytes = 0; // LongerData: the second length
    std::vector<QuizChoice> choices;
    int answer = 0;         // index of the right choice
    // What the explanation quotes: the exact chances the answer rests on (first: for
    // random bits, second: for the burst or the second length) and the profile.
    Fraction first;
    Fraction second;
    int hammingDistance = 0; // of this frame, 1..6
    GeneratorProfile profile;
};

inline constexpr long long kExpectedMissesOutOf = 10000;

// generator 100H..1FFH, dataBytes 1..167; rnd picks the numbers in the question and
// the order of numeric choices. Anything else gives a question without choices.
QuizQuestion makeQuestion(QuizKind kind, int generator, int dataBytes, const RandomFn &rnd);
// The kinds of question in rounds: every kind once, in an order drawn with rnd, before
// any comes again; a round never begins with the kind that ended the one before, so no
// kind comes twice in a row.
//
//   crc8::QuizDeck deck;
//   const crc8::QuizKind kind = deck.next(crc8::random);
class QuizDeck
{
public:
    QuizKind next(const RandomFn &rnd);

private:
    std::vector<QuizKind> m_left; // of the round under way
    int m_last = -1;
};

// The frame's Hamming distance from the profile: the fewest flipped bits that can pass
// at dataBytes, 1..6 (a frame of at least 16 bits with 8 check bits never has more).
int frameDistance(const GeneratorProfile &profile, int dataBytes);

// Predictions "caught" / "missed" against what the receiver did. The Brier score is the
// mean of (call - outcome)^2 with 1 for "missed" and 0 for "caught": lower is better, 0
// is every call right. The expected figures put the exact chance of a miss in place of
// the outcome, so luck drops out: E[(c - o)^2] = p for a call "caught", 1 - p for "missed".
struct PredictionScore {
    int predictions = 0;
    int right = 0;
    int missed = 0;          // outcomes that were misses
    double expectedSum = 0;  // sum of the calls' expected Brier terms
    double chanceSum = 0;    // sum of the exact chances of a miss

    void add(bool predictedMiss, bool wasMissed, double missChance);
    void reset() { *this = PredictionScore{}; }

    double brier() const;                     // the calls against the outcomes
    double brierAlwaysCaught() const;         // always "caught" against the same outcomes
    double expectedBrier() const;             // the calls against the exact odds
    double expectedBrierAlwaysCaught() const; // always "caught" against the exact odds
};

} // namespace crc8
