/*
 * Builds multiple-choice questions about a generator word and data length, and scores predictions
 * of whether a damaged frame passes. makeQuestion() computes the true answer from the generator's
 * profile and the exact miss table, then hands it with plausible wrong values to a helper that
 * fills the choices and records the answer's index. All randomness comes through the caller's
 * RandomFn, so the same draws give the same question. PredictionScore only keeps running sums,
 * from which its averages are made on request.
 */
#include "core/Quiz.h"

#include "core/CodePage.h"

#include <algorithm>
#include <cmath>

namespace crc8 {
namespace {

// Clamping keeps the result in range even if rnd returns a value outside 0 .. high - low. Needs
// low <= high.
int draw(const RandomFn &rnd, int low, int high) // low..high
{
    return low + std::clamp(rnd(high - low + 1), 0, high - low);
}

QuizChoice number(long long n) { return {n, {}}; }
QuizChoice fraction(const Fraction &f) { return {0, f}; }

// Up to three of the candidates beside the answer, drawn with rnd, the whole in
// ascending order of `less`; the answer's index is set.
template<class Less, class Same>
void fillChoices(QuizQuestion &q, const QuizChoice &answer, std::vector<QuizChoice> pool, const RandomFn &rnd,
                 Less less, Same same)
{
    std::vector<QuizChoice> others;
    // Candidates may include the answer or repeat each other, so callers need not filter them. Of
    // several that count as the same, the first in the pool stays.
    for (const auto &c : pool) {
        if (same(c, answer))
            continue;
        if (std::none_of(others.begin(), others.end(), [&](const QuizChoice &o) { return same(o, c); }))
            others.push_back(c);
    }
    q.choices = {answer};
    // Erasing each drawn candidate prevents a second draw of it. A pool that runs out early leaves
    // fewer than four choices.
    while (q.choices.size() < 4 && !others.empty()) {
        const auto i = static_cast<std::size_t>(draw(rnd, 0, static_cast<int>(others.size()) - 1));
        q.choices.push_back(others[i]);
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
    }
    std::sort(q.choices.begin(), q.choices.end(), less);
    // Sorting has moved the answer, so its index is looked up afterwards. Just one choice can
    // match, because everything the same as the answer was left out above.
    for (std::size_t i = 0; i < q.choices.size(); ++i)
        if (same(q.choices[i], answer))
            q.answer = static_cast<int>(i);
}

void numberChoices(QuizQuestion &q, long long answer, const std::vector<long long> &candidates, const RandomFn &rnd)
{
    std::vector<QuizChoice> pool;
    for (const long long c : candidates)
        pool.push_back(number(c));
    fillChoices(q, number(answer), pool, rnd, [](const QuizChoice &a, const QuizChoice &b) { return a.number < b.number; },
                [](const QuizChoice &a, const QuizChoice &b) { return a.number == b.number; });
}

// Fractions that a window shows to four digits: two choices must differ by more than a
// tenth, or a student could not tell them apart.
void fractionChoices(QuizQuestion &q, const Fraction &answer, const std::vector<Fraction> &candidates, const RandomFn &rnd)
{
    std::vector<QuizChoice> pool;
    // A zero denominator or a value above 1 is no probability and is dropped before the draw.
    for (const auto &c : candidates)
        if (c.den != 0 && c.num <= c.den)
            pool.push_back(fraction(c));
    // The tenth is relative to the larger value: 0.0040 and 0.0039 count as the same, while 1/128
    // and 1/256 stay apart. Zero matches only zero.
    const auto same = [](const QuizChoice &a, const QuizChoice &b) {
        const double x = a.fraction.value(), y = b.fraction.value();
        if (x == 0 || y == 0)
            return a.fraction.num == b.fraction.num; // both exactly 0
        return std::abs(x - y) <= 0.1 * std::max(x, y);
    };
    fillChoices(q, fraction(answer), pool, rnd,
                [](const QuizChoice &a, const QuizChoice &b) { return crc8::compare(a.fraction, b.fraction) < 0; },
                same);
}

void yesNo(QuizQuestion &q, bool yes)
{
    // The order is fixed, yes (1) before no (0), so the answer's index does not follow the value
    // of its number.
    q.choices = {number(1), number(0)};
    q.answer = yes ? 0 : 1;
}

// 0 when a is below b ... as the Compare form numbers its choices for "the first is
// larger", "the second is larger", "the same".
void compare(QuizQuestion &q, const Fraction &first, const Fraction &second)
{
    q.choices = {number(0), number(1), number(2)};
    const int c = crc8::compare(first, second);
    // With 1/128 first and 1/256 second, c is 1 and the answer is choice 0.
    q.answer = c > 0 ? 0 : (c < 0 ? 1 : 2);
}

} // namespace

QuizForm quizForm(QuizKind kind)
{
    switch (kind) {
    case QuizKind::OddError:
    case QuizKind::BurstAlways:
    case QuizKind::XPlus1:
    case QuizKind::Primitive:
        return QuizForm::YesNo;
    case QuizKind::TwoBitLongest:
        return QuizForm::Bytes;
    case QuizKind::FrameDistance:
        return QuizForm::Bits;
    case QuizKind::Period:
        return QuizForm::Period;
    case QuizKind::BurstChance:
    case QuizKind::RandomChance:
        return QuizForm::Fraction;
    case QuizKind::RandomVsBurst:
    case QuizKind::LongerData:
        return QuizForm::Compare;
    case QuizKind::ExpectedMisses:
        return QuizForm::Count;
    }
    // Reached only by a value outside the enumerators; with no default label above, a compiler can
    // warn about a kind left out of the switch.
    return QuizForm::YesNo;
}

int frameDistance(const GeneratorProfile &profile, int dataBytes)
{
    // Takes the largest distance whose length limit still covers dataBytes, and 1 when none does.
    // If distance 2 held up to 167 bytes and 3 up to 14, then 10 bytes would give 3 and 20 bytes
    // 2.
    int d = 1;
    for (const auto &limit : profile.distance)
        if (limit.dataBytes >= dataBytes && limit.dataBytes > 0)
            d = std::max(d, limit.distance);
    return d;
}

QuizKind drawKind(const RandomFn &rnd, int previous)
{
    int k = 0;
    // The bound ends the loop even if rnd keeps returning the same value; the previous kind is
    // then repeated. A negative previous excludes nothing.
    for (int tries = 0; tries < 16; ++tries) {
        k = draw(rnd, 0, kQuizKinds - 1);
        if (k != previous)
            break;
    }
    return static_cast<QuizKind>(k);
}

QuizQuestion makeQuestion(QuizKind kind, int generator, int dataBytes, const RandomFn &rnd)
{
    QuizQuestion q;
    q.kind = kind;
    q.generator = generator;
    q.dataBytes = dataBytes;
    // Out-of-range input returns a question with just its kind, word and length set, before
    // anything is analysed or any choice added.
    if (generator < 0x100 || generator > 0x1FF || dataBytes < 1 || dataBytes > kMaxDataLength)
        return q;
    q.profile = analyzeGenerator(generator);
    q.hammingDistance = frameDistance(q.profile, dataBytes);
    // One table serves both models at this length; the lambdas index it by bit count, burst from 3
    // bits up.
    const MissTable table = missProbabilities(generator, dataBytes);
    const auto randomAt = [&table](int k) { return table.random[static_cast<std::size_t>(k)]; };
    const auto burstAt = [&table](int n) { return table.burst[static_cast<std::size_t>(n)]; };
    const Fraction oneIn128{1, 128}, oneIn256{1, 256}, zero{0, 1};

    switch (kind) {
    case QuizKind::OddError:
        q.bits = 2 * draw(rnd, 1, 3) + 1; // 3, 5 or 7
        q.first = randomAt(q.bits);
        // Yes means that such an error can pass. BurstAlways below has the opposite sense: its yes
        // means that none can.
        yesNo(q, q.first.num != 0);
        break;
    case QuizKind::TwoBitLongest: {
        q.bits = 2;
        const auto &limit = q.profile.distance[1]; // every error of fewer than 3 bits
        const long long a = limit.dataBytes;
        const long long period = static_cast<long long>(q.profile.period);
        // Wrong answers near the truth: a period of 127 yields 15 and 14, without and with a byte
        // taken off for the check byte, and 2 * a + 1 is the data length of a frame twice as long.
        std::vector<long long> pool{0, 1, period / 8, period / 8 - 1, 2 * a + 1, a / 2, 14, 15, 30, 31, kMaxDataLength};
        // A period below 8 makes period / 8 - 1 negative, and 2 * a + 1 can exceed the longest
        // data.
        std::erase_if(pool, [](long long n) { return n < 0 || n > kMaxDataLength; }); // not a data length
        numberChoices(q, a, pool, rnd);
        q.first = randomAt(2);
        break;
    }
    case QuizKind::BurstAlways:
        q.bits = draw(rnd, 3, kMaxErrorBits);
        q.first = burstAt(q.bits);
        yesNo(q, q.first.num == 0);
        break;
    case QuizKind::BurstChance: {
        q.bits = draw(rnd, 6, kMaxErrorBits);
        q.first = burstAt(q.bits);
        // The chance of one particular inner pattern, 1/16 at 6 bits. At 9 and 10 bits it equals
        // 1/128 and 1/256, and the duplicate is dropped when the choices are filled.
        const Fraction inner{1, Count(1) << (q.bits - 2)};
        fractionChoices(q, q.first, {zero, oneIn128, oneIn256, inner, randomAt(q.bits), {1, 2}}, rnd);
        break;
    }
    case QuizKind::FrameDistance:
        numberChoices(q, q.hammingDistance, {1, 2, 3, 4, 5, 6}, rnd);
        break;
    case QuizKind::Period: {
        const auto p = static_cast<long long>(q.profile.period);
        numberChoices(q, p, {0, 7, 8, 15, 31, 63, 127, 255, 256, 2 * p}, rnd);
        break;
    }
    case QuizKind::XPlus1:
        yesNo(q, q.profile.divisibleByXPlus1);
        break;
    case QuizKind::Primitive:
        yesNo(q, q.profile.primitive);
        break;
    case QuizKind::RandomVsBurst:
        // Up to nine bits: beyond, both chances sit within a hair of 1/256.
        q.bits = draw(rnd, 3, 9);
        q.first = randomAt(q.bits);
        q.second = burstAt(q.bits);
        compare(q, q.first, q.second);
        break;
    case QuizKind::LongerData:
        q.bits = draw(rnd, 2, 4);
        // Four times the data if that fits, otherwise a quarter: 41 bytes compare with 164, 42
        // with 10. The two lengths therefore always differ.
        q.otherDataBytes = dataBytes * 4 <= kMaxDataLength ? dataBytes * 4 : std::max(1, dataBytes / 4);
        // The table above covers only dataBytes, so the other length needs a calculation of its
        // own.
        q.first = missProbability(generator, q.otherDataBytes, {ErrorKind::Random, q.bits});
        q.second = randomAt(q.bits);
        compare(q, q.first, q.second); // 0: the chance at the other length is larger
        break;
    case QuizKind::RandomChance: {
        q.bits = draw(rnd, 1, kMaxErrorBits);
        q.first = randomAt(q.bits);
        std::vector<Fraction> pool{zero, oneIn256, oneIn128, {1, 64}};
        // This also adds the answer itself, at k equal to q.bits; fillChoices() removes it.
        for (int k = 1; k <= kMaxErrorBits; ++k)
            pool.push_back(randomAt(k));
        fractionChoices(q, q.first, pool, rnd);
        break;
    }
    case QuizKind::ExpectedMisses: {
        q.bits = draw(rnd, 1, kMaxErrorBits);
        q.first = randomAt(q.bits);
        // Rounded to the nearest send: (2 * n * num + den) / (2 * den) stays in 128 bits.
        const Count n = static_cast<Count>(kExpectedMissesOutOf);
        // Adding den before dividing by 2 * den rounds a half upwards. With n = 1000 and a chance
        // of 1/128, 2128 / 256 gives 8, where plain division would give 7.
        const auto a = static_cast<long long>((2 * n * q.first.num + q.first.den) / (2 * q.first.den));
        std::vector<long long> pool{0, 1, 39, 78, 156, 2 * a, a / 2, 10 * a, a + 100};
        // No more misses than sends are possible, yet 10 * a or a + 100 can go past that number.
        std::erase_if(pool, [](long long n) { return n > kExpectedMissesOutOf; });
        numberChoices(q, a, pool, rnd);
        break;
    }
    }
    return q;
}

void PredictionScore::add(bool predictedMiss, bool wasMissed, double missChance)
{
    ++predictions;
    if (predictedMiss == wasMissed)
        ++right;
    if (wasMissed)
        ++missed;
    const double p = std::clamp(missChance, 0.0, 1.0);
    // The chance that this prediction turns out wrong: at p = 0.25, predicting a miss adds 0.75
    // and predicting a catch adds 0.25. chanceSum gathers the same for someone who always predicts
    // a catch.
    expectedSum += predictedMiss ? 1.0 - p : p;
    chanceSum += p;
}

// A yes-or-no prediction has a squared error of 0 or 1, so the Brier score is the share of wrong
// ones: 8 right out of 10 gives 0.2. Without predictions it is 0.
double PredictionScore::brier() const { return predictions ? double(predictions - right) / predictions : 0.0; }
// Always predicting a catch is wrong exactly once per miss, which makes this the baseline for
// brier().
double PredictionScore::brierAlwaysCaught() const { return predictions ? double(missed) / predictions : 0.0; }
double PredictionScore::expectedBrier() const { return predictions ? expectedSum / predictions : 0.0; }
double PredictionScore::expectedBrierAlwaysCaught() const { return predictions ? chanceSum / predictions : 0.0; }

} // namespace crc8
