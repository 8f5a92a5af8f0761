// The exact theory of one word at one length, checked against counts of its own and
// against itself: every probability is a reduced fraction in [0, 1] and, for short
// frames, the count of undetected patterns over all patterns; the hunt's error passes
// the receiver of a real frame with exactly the weight claimed, and is found exactly
// when the exact chance is not 0; a ranking is ordered and its ties share a rank; a
// quiz question's answer is what the theory says.
#include "FuzzSupport.h"
#include "core/CodePage.h"
#include "core/Crc8.h"
#include "core/GeneratorProfile.h"
#include "core/Hunt.h"
#include "core/MissProbability.h"
#include "core/Quiz.h"
#include "core/Ranking.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <string>

using crc8::Count;
using crc8::ErrorKind;
using crc8::Fraction;
using crc8::kMaxErrorBits;

namespace {

// Euclid's steps: gcd(12, 18) goes (18, 12), (12, 6), (6, 0) and gives 6. With a first argument of
// 0 the result is the second, so gcd(0, 8) is 8.
Count gcd(Count a, Count b)
{
    while (b != 0) {
        const Count t = a % b;
        a = b;
        b = t;
    }
    return a;
}

void checkProbability(const Fraction &f)
{
    FUZZ_CHECK(f.den > 0 && f.num <= f.den);
    // Zero must be stored as 0/1 and any other value in lowest terms, so equal chances have equal
    // parts and the checks below may use == on fractions. 2/4 fails here, its gcd being 2.
    FUZZ_CHECK(f.num == 0 ? f.den == 1 : gcd(f.num, f.den) == 1);
    FUZZ_CHECK(f.value() >= 0.0 && f.value() <= 1.0);
}

// a < b, a == b, a > b for fractions of 128-bit parts, by long multiplication in 32-bit
// digits (a way of its own, not the one compare() takes).
int compareWide(const Fraction &a, const Fraction &b)
{
    // The full 256-bit product of two 128-bit numbers as eight 32-bit digits, lowest digit first,
    // each held in a 64-bit slot to leave room while summing.
    const auto product = [](Count x, Count y) {
        std::array<std::uint64_t, 8> r{};
        for (int i = 0; i < 4; ++i) {
            std::uint64_t carry = 0;
            const auto xi = static_cast<std::uint32_t>(x >> (32 * i));
            for (int j = 0; j < 4; ++j) {
                const auto yj = static_cast<std::uint32_t>(y >> (32 * j));
                // This sum cannot overflow: at its largest it is (2^32 - 1)^2 + 2 * (2^32 - 1) =
                // 2^64 - 1.
                const std::uint64_t t = std::uint64_t{xi} * yj + r[static_cast<std::size_t>(i + j)] + carry;
                r[static_cast<std::size_t>(i + j)] = t & 0xFFFFFFFFu;
                carry = t >> 32;
            }
            // Earlier rows reached at most digit i + 3, so this digit is still 0 and takes the
            // carry without one of its own.
            r[static_cast<std::size_t>(i + 4)] += carry;
        }
        return r;
    };
    // a.num/a.den < b.num/b.den exactly when a.num * b.den < b.num * a.den. That holds for
    // positive denominators, so callers must rule out a denominator of 0 first.
    const auto l = product(a.num, b.den), r = product(b.num, a.den);
    // Digits are stored lowest first, so the comparison runs from the top one down and the first
    // difference decides.
    for (int i = 7; i >= 0; --i)
        if (l[static_cast<std::size_t>(i)] != r[static_cast<std::size_t>(i)])
            return l[static_cast<std::size_t>(i)] < r[static_cast<std::size_t>(i)] ? -1 : 1;
    return 0;
}

Count consumeCount(FuzzedDataProvider &in)
{
    // The shift leaves between 1 and 64 usable bits in the high half, so values of many sizes turn
    // up. In the next line a drawn bool may clear that half altogether, which gives numbers that
    // fit in 64 bits.
    const auto high = in.ConsumeIntegral<std::uint64_t>() >> in.ConsumeIntegralInRange<int>(0, 64 - 1);
    return (Count{in.ConsumeBool() ? high : 0} << 64) | in.ConsumeIntegral<std::uint64_t>();
}

// Brings a count over a total to the form checkProbability() demands: 6/8 has gcd 2 and becomes
// 3/4. A num of 0 gives 0/1 whatever den is, before any division.
Fraction reduced(Count num, Count den)
{
    const Count g = gcd(num, den);
    return num == 0 ? Fraction{0, 1} : Fraction{num / g, den / g};
}

// The exact counts the slow way, for short frames: how many sets of k distinct
// positions leave remainder 0 (count[k][v]: sets of k positions with remainder v), and
// how many inner patterns of an n-bit burst starting at `start` do.
crc8::MissTable countedTable(int word, int dataBytes, int start)
{
    // One remainder per bit of the frame, which is the data plus one CRC byte. The CRC is linear,
    // so the remainder of an error is the XOR of the remainders of its flipped bits, and counting
    // needs no real frame.
    const std::vector<std::uint8_t> s = crc8::bitSyndromes(word, dataBytes + 1);
    const int n = static_cast<int>(s.size());
    std::array<std::array<Count, 256>, kMaxErrorBits + 1> count{};
    std::array<Count, kMaxErrorBits + 1> all{};
    // The empty set is the one way to choose no position, and its remainder is 0. The larger sets
    // grow from this entry.
    count[0][0] = 1;
    all[0] = 1;
    // Positions are added one at a time, and k must run downwards: count[k - 1] then still holds
    // the sets without this position. Running upwards would let one position enter a set twice.
    for (const std::uint8_t r : s)
        for (std::size_t k = kMaxErrorBits; k >= 1; --k) {
            for (std::size_t v = 0; v < 256; ++v)
                count[k][v ^ r] += count[k - 1][v];
            // Pascal's rule, so all[k] ends as the number of ways to choose k of the n positions.
            // For a 16-bit frame all[2] is 16 * 15 / 2 = 120.
            all[k] += all[k - 1];
        }
    crc8::MissTable t;
    for (std::size_t k = 1; k <= kMaxErrorBits; ++k)
        t.random[k] = reduced(count[k][0], all[k]);
    // Bursts of fewer than 3 bits have no inner bits to vary. Their entries keep the default that
    // checkTable() expects of them.
    for (int bits = 3; bits <= kMaxErrorBits; ++bits) {
        // Moves the burst back if it would run past the frame: with n = 16 and start = 8, a 10-bit
        // burst would begin at min(8, 6) = 6. The caller draws any start and still expects the
        // same table, so the place of a burst must not change its chance.
        const int first = std::min(start, n - bits);
        Count passing = 0;
        // Goes through the 2^(bits - 2) inner patterns one by one; a 5-bit burst has 8. The work
        // doubles with each further bit.
        for (unsigned inner = 0; inner < (1u << (bits - 2)); ++inner) {
            // Both end bits of a burst are flipped by definition, so their remainders go in before
            // any inner bit is looked at.
            std::uint8_t r = s[static_cast<std::size_t>(first)] ^ s[static_cast<std::size_t>(first + bits - 1)];
            for (int i = 0; i < bits - 2; ++i)
                if (inner >> i & 1u)
                    r ^= s[static_cast<std::size_t>(first + 1 + i)];
            passing += r == 0;
        }
        t.burst[static_cast<std::size_t>(bits)] = reduced(passing, Count{1} << (bits - 2));
    }
    return t;
}

// Properties that hold at any valid length, including those too long for countedTable(). The word
// and length must already be valid, as an invalid pair gives a default table.
void checkTable(const crc8::MissTable &t, int word, int dataBytes)
{
    for (int k = 0; k <= kMaxErrorBits; ++k) {
        const auto i = static_cast<std::size_t>(k);
        checkProbability(t.random[i]);
        checkProbability(t.burst[i]);
        // Index 0 stands for no error at all and is not a model, so both entries stay at the
        // default.
        if (k == 0)
            FUZZ_CHECK(t.random[i] == Fraction{} && t.burst[i] == Fraction{});
        if (k < 3)
            FUZZ_CHECK(t.burst[i] == Fraction{});
        // x+1 in the word: every odd number of flipped bits is caught.
        if (k % 2 == 1 && std::popcount(static_cast<unsigned>(word)) % 2 == 0)
            FUZZ_CHECK(t.random[i].num == 0);
    }
    // Picks one size from 1 to kMaxErrorBits out of the length itself, so no input is used up. The
    // chance computed for a single model must equal the entry in the whole table.
    const crc8::ErrorModel m{ErrorKind::Random, 1 + static_cast<int>(dataBytes % kMaxErrorBits)};
    FUZZ_CHECK(crc8::missProbability(word, dataBytes, m) == t[m]);
}

// A frame of the data and its CRC, damaged at the positions: does the receiver pass it?
bool passes(const QByteArray &data, int word, const std::vector<int> &positions)
{
    QByteArray frame = data;
    frame.append(static_cast<char>(crc8::referenceCrc(reinterpret_cast<const std::uint8_t *>(data.constData()),
                                                      static_cast<std::size_t>(data.size()), word)));
    // Position 0 is the top bit of the first byte: p = 10 is byte 1 with mask 0x80 >> 2 = 0x20. A
    // position listed twice is flipped back. Positions must lie inside the frame, since p / 8 is
    // used as an index.
    for (const int p : positions)
        frame[p / 8] = static_cast<char>(frame.at(p / 8) ^ (0x80 >> (p % 8)));
    // The receiver runs the CRC over data and CRC byte together and accepts on 0, so a damaged
    // frame that gives 0 is an undetected error.
    return crc8::referenceCrc(reinterpret_cast<const std::uint8_t *>(frame.constData()),
                              static_cast<std::size_t>(frame.size()), word)
           == 0;
}

void checkHunt(FuzzedDataProvider &in, const crc8::MissTable &table, int word, int dataBytes)
{
    // The hunt takes the length of the whole frame, hence one byte more than the data.
    const crc8::HuntTable t = crc8::huntUndetected(word, dataBytes + 1);
    FUZZ_CHECK(t.frameBytes == dataBytes + 1 && t.generator == word);
    // The input may run out and give fewer bytes than asked for. Padding to dataBytes keeps the
    // frame at n bits, so that positions up to n - 1 exist in passes().
    const QByteArray data = QByteArray::fromStdString(in.ConsumeBytesAsString(static_cast<std::size_t>(dataBytes)))
                                .leftJustified(dataBytes, '\x5A');
    const int n = 8 * (dataBytes + 1);
    const auto remainders = crc8::bitSyndromes(word, dataBytes + 1);
    for (int k = 1; k <= crc8::kMaxHuntBits; ++k) {
        const auto &e = t.errors[static_cast<std::size_t>(k)];
        const crc8::HuntAnswer a = crc8::huntAnswer(t, k);
        FUZZ_CHECK((a == crc8::HuntAnswer::Found) == !e.empty());
        // The table stops at kMaxErrorBits, so its chances can be held against the hunt up to that
        // size and no further.
        if (k <= kMaxErrorBits) // the hunt finds one exactly when some k bits can pass
            FUZZ_CHECK(e.empty() == (table.random[static_cast<std::size_t>(k)].num == 0));
        if (e.empty()) {
            if (a == crc8::HuntAnswer::OddWithXPlus1)
                FUZZ_CHECK(k % 2 == 1 && std::popcount(static_cast<unsigned>(word)) % 2 == 0);
            // A minimum weight of 0 means the hunt found no error of any size, so there is no
            // distance for k to lie below.
            if (a == crc8::HuntAnswer::BelowDistance)
                FUZZ_CHECK(t.minimumWeight() == 0 || k < t.minimumWeight());
            continue;
        }
        // An error found has k positions and ends on the last bit of the frame. Since positions
        // ascend, the check of back() also fixes the upper end of the list.
        FUZZ_CHECK(static_cast<int>(e.size()) == k && e.back() == n - 1);
        // Strictly ascending order rules out a repeated position. A repeat would cancel itself,
        // and the error would flip fewer than k bits.
        for (std::size_t i = 0; i < e.size(); ++i)
            FUZZ_CHECK(e[i] >= 0 && e[i] < n && (i == 0 || e[i - 1] < e[i]));
        // Two separate ways to the same verdict: the XOR of the bit remainders here, then a real
        // frame damaged and received in passes().
        FUZZ_CHECK(crc8::flipsRemainder(remainders, e) == 0);
        FUZZ_CHECK(passes(data, word, e));
    }
    FUZZ_CHECK(t.minimumWeight() == crc8::hammingDistance(table));
    FUZZ_CHECK(crc8::huntAnswer(t, 0) == crc8::HuntAnswer::OutOfRange);
    FUZZ_CHECK(crc8::huntAnswer(t, crc8::kMaxHuntBits + 1) == crc8::HuntAnswer::OutOfRange);

    // Any flips: the remainder of a damaged frame is that of its flipped bits.
    std::vector<int> flips(in.ConsumeIntegralInRange<std::size_t>(0, 16));
    // The range goes two positions past the frame at either end: for one data byte n is 16 and p
    // runs from -2 to 17. Repeats may occur as well.
    for (int &p : flips)
        p = in.ConsumeIntegralInRange<int>(-2, n + 1);
    // passes() would index outside the frame on stray positions, so they are dropped for it.
    // flipsRemainder() gets the unfiltered list and must therefore ignore them itself. Repeats
    // stay in both lists and have to cancel on both sides.
    std::vector<int> inside;
    for (const int p : flips)
        if (p >= 0 && p < n)
            inside.push_back(p);
    FUZZ_CHECK((crc8::flipsRemainder(remainders, flips) == 0) == passes(data, word, inside));
}

void checkRanking(FuzzedDataProvider &in, int dataBytes)
{
    // The range of sizes includes -1 and kMaxErrorBits + 1 to reach the invalid case, and 0, which
    // asks for the worst case of the kind.
    const crc8::RankBy by{in.ConsumeBool() ? ErrorKind::Burst : ErrorKind::Random,
                          in.ConsumeIntegralInRange<int>(-1, kMaxErrorBits + 1)};
    std::vector<crc8::Candidate> candidates(in.ConsumeIntegralInRange<std::size_t>(0, 6));
    for (auto &c : candidates) {
        // Setting bit 8 keeps the word within 0x100 to 0x1FF. The same word may be drawn more than
        // once.
        c.word = 0x100 | in.ConsumeIntegral<std::uint8_t>();
        c.table = crc8::missProbabilities(c.word, dataBytes);
    }
    const auto ranked = crc8::rankWords(candidates, by);
    // An invalid order must give an empty ranking, even when there are candidates.
    if (!crc8::isValid(by)) {
        FUZZ_CHECK(ranked.empty());
        return;
    }
    FUZZ_CHECK(ranked.size() == candidates.size());
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        const auto &r = ranked[i];
        // Repeated words have equal tables at this one length, so the first match serves for any
        // of them.
        const auto c = std::find_if(candidates.begin(), candidates.end(), [&](const auto &c) { return c.word == r.word; });
        FUZZ_CHECK(c != candidates.end());
        FUZZ_CHECK(r.distance == crc8::hammingDistance(c->table));
        const Fraction value = crc8::rankValue(c->table, by);
        FUZZ_CHECK(r.miss == value);
        checkProbability(value);
        // A worst case is the largest of its kind's models.
        const int first = by.bits != 0 ? by.bits : (by.kind == ErrorKind::Random ? 1 : 3);
        const int last = by.bits != 0 ? by.bits : kMaxErrorBits;
        // An upper bound alone would also accept a value that is too large, so at least one model
        // has to reach it.
        bool reached = false;
        for (int b = first; b <= last; ++b) {
            const int c2 = compareWide(c->table[{by.kind, b}], value);
            FUZZ_CHECK(c2 <= 0);
            reached = reached || c2 == 0;
        }
        FUZZ_CHECK(reached);
        if (i == 0) {
            FUZZ_CHECK(r.rank == 1);
            continue;
        }
        const auto &p = ranked[i - 1];
        // The larger distance comes first; at equal distance the smaller chance of a miss does. -1
        // means the previous entry is strictly better.
        const int order = p.distance != r.distance ? (p.distance > r.distance ? -1 : 1) : compareWide(p.miss, r.miss);
        FUZZ_CHECK(order <= 0); // ordered
        // Tied entries share a rank and stand in word order, and the next rank skips past them:
        // two tied at the top give 1, 1, 3. Equal words are allowed side by side, hence <=.
        FUZZ_CHECK(order == 0 ? r.rank == p.rank && p.word <= r.word : r.rank == static_cast<int>(i) + 1);
    }
}

void checkFractions(FuzzedDataProvider &in)
{
    Fraction a{consumeCount(in), consumeCount(in)}, b{consumeCount(in), consumeCount(in)};
    // The comparison adds 1 when the denominator is 0, which compareWide() could not handle, and 0
    // otherwise.
    a.den += a.den == 0;
    b.den += b.den == 0;
    const int c = crc8::compare(a, b);
    // Swapping the arguments must flip the sign, and a fraction must equal itself. These inputs
    // are not reduced, so equal values may come with different parts.
    FUZZ_CHECK(c == compareWide(a, b) && crc8::compare(b, a) == -c && crc8::compare(a, a) == 0);

    // Decimal and significant digits read back.
    FUZZ_CHECK(crc8::toDecimal(a.num).size() <= 39);
    Count back = 0;
    for (const char d : crc8::toDecimal(a.num))
        back = back * 10 + static_cast<unsigned>(d - '0');
    FUZZ_CHECK(back == a.num);
    // Turns a fraction above 1 upside down, so that p is a reduced probability as
    // checkProbability() would want it.
    const Fraction p = a.num <= a.den ? reduced(a.num, a.den) : reduced(a.den, a.num);
    const int significant = in.ConsumeIntegralInRange<int>(1, 17);
    const std::string text = crc8::significantText(p, significant);
    // The bound below is relative to p: with 3 digits it is 5 * 10^-3, the error of rounding 1.005
    // to three digits. For p = 0 it is 0, so the text must read back as exactly 0.
    const double read = std::strtod(text.c_str(), nullptr);
    // Rounded to `significant` digits: off by at most half a unit of the last digit
    // (and what a double can hold).
    FUZZ_CHECK(std::abs(read - p.value()) <= p.value() * (5 * std::pow(10.0, -significant) + 1e-15));
}

void checkQuiz(FuzzedDataProvider &in, const crc8::MissTable &table, int word, int dataBytes)
{
    const auto kind = static_cast<crc8::QuizKind>(in.ConsumeIntegralInRange<int>(0, crc8::kQuizKinds - 1));
    const crc8::QuizQuestion q = crc8::makeQuestion(kind, word, dataBytes, fuzz::scriptedRandom(in, 8));
    FUZZ_CHECK(!q.choices.empty() && q.answer >= 0 && q.answer < static_cast<int>(q.choices.size()));
    const crc8::QuizChoice &answer = q.choices[static_cast<std::size_t>(q.answer)];
    const crc8::GeneratorProfile profile = crc8::analyzeGenerator(word);
    // The profile follows distances up to kMaxDistance, so the table's distance is capped there
    // before the two are compared.
    const int distance = std::min(crc8::hammingDistance(table), crc8::kMaxDistance);
    FUZZ_CHECK(q.hammingDistance == distance && crc8::frameDistance(profile, dataBytes) == distance);
    const crc8::QuizForm form = crc8::quizForm(kind);
    for (std::size_t i = 1; i < q.choices.size(); ++i) // ascending, no choice twice
        FUZZ_CHECK(form == crc8::QuizForm::Fraction
                       ? compareWide(q.choices[i - 1].fraction, q.choices[i].fraction) < 0
                       : form == crc8::QuizForm::YesNo || q.choices[i - 1].number < q.choices[i].number);
    const auto random = [&table](int k) { return table.random[static_cast<std::size_t>(k)]; };
    const auto burst = [&table](int n) { return table.burst[static_cast<std::size_t>(n)]; };
    // Yes and no are held as the numbers 1 and 0, so they compare directly with a bool in the
    // cases below.
    const long long yes = answer.number;
    switch (kind) {
    case crc8::QuizKind::OddError:
        FUZZ_CHECK(q.bits % 2 == 1 && yes == (random(q.bits).num != 0));
        break;
    case crc8::QuizKind::TwoBitLongest: {
        // Every 1- and 2-bit error is caught up to the answer, and not one byte further.
        const long long bytes = answer.number;
        // An answer of 0 means that not even one data byte qualifies, so there is no table to look
        // at and the check one byte further on does the work.
        if (bytes >= 1)
            FUZZ_CHECK(crc8::hammingDistance(crc8::missProbabilities(word, static_cast<int>(bytes))) >= 3);
        // At the longest length there is no next one to test. Two lengths are enough, because an
        // error missed in a short frame is missed in a longer one too.
        if (bytes < crc8::kMaxDataLength)
            FUZZ_CHECK(crc8::hammingDistance(crc8::missProbabilities(word, static_cast<int>(bytes) + 1)) < 3);
        break;
    }
    case crc8::QuizKind::BurstAlways:
        FUZZ_CHECK(yes == (burst(q.bits).num == 0));
        break;
    case crc8::QuizKind::BurstChance:
        FUZZ_CHECK(answer.fraction == burst(q.bits));
        break;
    case crc8::QuizKind::FrameDistance:
        FUZZ_CHECK(answer.number == distance);
        break;
    case crc8::QuizKind::Period:
        FUZZ_CHECK(answer.number == static_cast<long long>(crc8::gf2::period(static_cast<crc8::gf2::Poly>(word))));
        break;
    case crc8::QuizKind::XPlus1:
        // Modulo x+1 every power of x is 1, so an even number of terms sums to 0. 0x107 has 4 bits
        // set and is divisible; 0x11D has 5 and is not.
        FUZZ_CHECK(yes == (std::popcount(static_cast<unsigned>(word)) % 2 == 0));
        break;
    case crc8::QuizKind::Primitive:
        FUZZ_CHECK(yes == crc8::gf2::isPrimitive(static_cast<crc8::gf2::Poly>(word)));
        break;
    case crc8::QuizKind::RandomVsBurst: {
        const int c = compareWide(random(q.bits), burst(q.bits));
        // Choice 0 says the random error is missed more often, 1 the burst, and 2 that both
        // chances are equal.
        FUZZ_CHECK(answer.number == (c > 0 ? 0 : c < 0 ? 1 : 2));
        break;
    }
    case crc8::QuizKind::LongerData: {
        const Fraction other = crc8::missProbability(word, q.otherDataBytes, {ErrorKind::Random, q.bits});
        const int c = compareWide(other, random(q.bits));
        FUZZ_CHECK(q.otherDataBytes >= 1 && q.otherDataBytes <= crc8::kMaxDataLength);
        FUZZ_CHECK(answer.number == (c > 0 ? 0 : c < 0 ? 1 : 2));
        break;
    }
    case crc8::QuizKind::RandomChance:
        FUZZ_CHECK(answer.fraction == random(q.bits));
        break;
    case crc8::QuizKind::ExpectedMisses: {
        // The nearest whole number of sends: |10000 p - answer| <= 1/2.
        const Fraction p = random(q.bits);
        // Both sides are multiplied by 2 * p.den to stay in whole numbers. For p = 1/256 and 10000
        // sends, 39 gives |20000 - 19968| = 32 <= 256 and is right; 38 gives 544 and is not.
        const Count scaled = 2 * Count{crc8::kExpectedMissesOutOf} * p.num;
        const Count twice = 2 * static_cast<Count>(answer.number) * p.den;
        // Count is unsigned, so the smaller is taken from the larger; a plain difference could
        // wrap round.
        FUZZ_CHECK((scaled > twice ? scaled - twice : twice - scaled) <= p.den);
        break;
    }
    }

    // Kinds come in rounds of every kind once, never twice in a row, whatever the draws.
    {
        crc8::QuizDeck deck;
        const crc8::RandomFn draws = fuzz::scriptedRandom(in, 40);
        // Kept outside the loop over rounds, so the first kind of the second round is also
        // compared with the last of the first. The set of seen kinds starts afresh in each round.
        int last = -1;
        for (int round = 0; round < 2; ++round) {
            std::vector<bool> seen(crc8::kQuizKinds, false);
            for (int i = 0; i < crc8::kQuizKinds; ++i) {
                const int kind = static_cast<int>(deck.next(draws));
                FUZZ_CHECK(kind >= 0 && kind < crc8::kQuizKinds && kind != last);
                FUZZ_CHECK(!seen[static_cast<std::size_t>(kind)]);
                seen[static_cast<std::size_t>(kind)] = true;
                last = kind;
            }
        }
    }

    crc8::PredictionScore score;
    // Stated chances from -1 to 2 go beyond a probability on purpose: the scores must stay in [0,
    // 1] even so. They must also do so with no predictions, where a NaN would fail the check.
    for (int i = in.ConsumeIntegralInRange<int>(0, 8); i > 0; --i)
        score.add(in.ConsumeBool(), in.ConsumeBool(), in.ConsumeFloatingPointInRange<double>(-1.0, 2.0));
    for (const double v : {score.brier(), score.brierAlwaysCaught(), score.expectedBrier(), score.expectedBrierAlwaysCaught()})
        FUZZ_CHECK(v >= 0.0 && v <= 1.0);
    FUZZ_CHECK(score.right <= score.predictions && score.missed <= score.predictions);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    // Half the inputs get a valid word; the other half take any int, which mostly leads to the
    // rejecting branch below.
    const int word = in.ConsumeBool() ? 0x100 | in.ConsumeIntegral<std::uint8_t>() : in.ConsumeIntegral<int>();
    // Mostly short frames, where the slow counts run; now and then any length.
    const int dataBytes = in.ConsumeIntegralInRange<int>(0, 3) != 0 ? in.ConsumeIntegralInRange<int>(1, 12)
                                                                    : in.ConsumeIntegralInRange<int>(-1, 170);
    const crc8::MissTable table = crc8::missProbabilities(word, dataBytes);
    // Outside these ranges the library must answer with default tables, an empty hunt and no
    // curve. The fraction checks need neither word nor length, so the rest of the input still goes
    // to them.
    if (word < 0x100 || word > 0x1FF || dataBytes < 1 || dataBytes > crc8::kMaxDataLength) {
        FUZZ_CHECK(table.random == crc8::MissTable{}.random && table.burst == crc8::MissTable{}.burst);
        FUZZ_CHECK(crc8::huntUndetected(word, dataBytes + 1).frameBytes == 0);
        FUZZ_CHECK(crc8::missCurve(word, dataBytes).tables.empty());
        checkFractions(in);
        return 0;
    }
    checkTable(table, word, dataBytes);
    // countedTable() is slow, so it runs for frames of at most 7 bytes, or 56 bits. The start of
    // the burst may be anywhere up to the first bit of the CRC byte.
    if (dataBytes <= 6) {
        const crc8::MissTable counted = countedTable(word, dataBytes, in.ConsumeIntegralInRange<int>(0, 8 * dataBytes));
        FUZZ_CHECK(counted.random == table.random && counted.burst == table.burst);
    }
    // One group of checks per input keeps a run short; the value 4 falls to the default.
    switch (in.ConsumeIntegralInRange<int>(0, 4)) {
    case 0:
        checkHunt(in, table, word, dataBytes);
        break;
    case 1:
        checkRanking(in, dataBytes);
        break;
    case 2: {
        // A curve's tables are the tables of each length.
        const int longest = std::min(dataBytes + in.ConsumeIntegralInRange<int>(0, 8), crc8::kMaxDataLength);
        const crc8::MissCurve c = crc8::missCurve(word, longest);
        // Tables are indexed by data length, so there is an entry for 0 and the size is one more
        // than the longest. As longest is at least dataBytes, the index below is in range.
        FUZZ_CHECK(c.tables.size() == static_cast<std::size_t>(longest) + 1);
        const auto &t = c.tables[static_cast<std::size_t>(dataBytes)];
        FUZZ_CHECK(t.random == table.random && t.burst == table.burst);
        FUZZ_CHECK(c.distance[static_cast<std::size_t>(dataBytes)] == crc8::hammingDistance(table));
        break;
    }
    case 3:
        checkQuiz(in, table, word, dataBytes);
        break;
    default:
        checkFractions(in);
        break;
    }
    return 0;
}
