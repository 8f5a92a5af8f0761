#include "core/Ranking.h"

#include "core/Crc8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace crc8 {
namespace {

__extension__ typedef __int128 SignedCount;

constexpr int kMaxFrameBits = 8 * (kMaxDataLength + 1);
constexpr std::size_t kBits = kMaxErrorBits + 1;

using Row = std::array<SignedCount, kBits>;

// C(n, 0..12) for n = 0..kMaxFrameBits, built once by Pascal's rule.
const std::vector<Row> &binomialTable()
{
    static const std::vector<Row> table = [] {
        std::vector<Row> t(kMaxFrameBits + 1);
        t[0][0] = 1;
        for (std::size_t n = 1; n < t.size(); ++n) {
            t[n][0] = 1;
            for (std::size_t k = 1; k < kBits; ++k)
                t[n][k] = t[n - 1][k - 1] + t[n - 1][k];
        }
        return t;
    }();
    return table;
}

int trailingZeros(Count v)
{
    const auto low = static_cast<std::uint64_t>(v);
    return low != 0 ? std::countr_zero(low) : 64 + std::countr_zero(static_cast<std::uint64_t>(v >> 64));
}

Count gcd(Count a, Count b)
{
    if (a == 0)
        return b;
    if (b == 0)
        return a;
    const int shift = std::min(trailingZeros(a), trailingZeros(b));
    a >>= trailingZeros(a);
    do {
        b >>= trailingZeros(b);
        if (a > b)
            std::swap(a, b);
        b -= a;
    } while (b != 0);
    return a << shift;
}

Fraction reduced(Count num, Count den)
{
    if (num == 0)
        return {0, 1};
    const Count g = gcd(num, den);
    return {num / g, den / g};
}

// Counts, for a frame that grows from its end towards its front, how many positions
// leave each remainder, and turns the counts into the table of that length. The last
// bit of a frame leaves x^8 mod G, the low byte of G, and each position further to the
// front one more factor x, so a longer frame only adds positions.
class FrameGrowth
{
public:
    explicit FrameGrowth(int generator) : m_generator(generator), m_next(static_cast<std::uint8_t>(generator & 0xFF)) {}

    void growTo(int bits)
    {
        for (; m_bits < bits; ++m_bits) {
            // The first twelve positions decide every burst (see below); keep them as
            // they stand for the current length: the newest are the front ones.
            std::rotate(m_front.rbegin(), m_front.rbegin() + 1, m_front.rend());
            m_front[0] = m_next;
            ++m_counts[m_next];
            m_next = shiftStep(m_next, m_generator);
        }
    }

    MissTable table() const
    {
        MissTable t;
        const auto n = static_cast<std::size_t>(m_bits);
        const Row &all = binomialTable()[n];
        const Row sets = zeroSyndromeSets();
        for (std::size_t k = 1; k < kBits; ++k)
            t.random[k] = reduced(static_cast<Count>(sets[k]), static_cast<Count>(all[k]));
        for (int b = 3; b <= kMaxErrorBits; ++b)
            t.burst[static_cast<std::size_t>(b)] = burst(b);
        return t;
    }

private:
    // Number of k-sets of positions whose remainders XOR to 0: with W the
    // Walsh-Hadamard transform of the counts, character u sees a_u = (N + W(u)) / 2
    // positions as +1 and the rest as -1, so its sum over k-sets is the coefficient of
    // z^k in (1 + z)^a_u (1 - z)^(N - a_u); the mean over the 256 characters keeps
    // exactly the sets whose XOR is 0. Few distinct a_u occur: each is expanded once.
    Row zeroSyndromeSets() const
    {
        std::array<int, 256> w = m_counts;
        walshHadamard(w);
        // How many characters share each a_u, gathered without sorting.
        std::array<std::uint16_t, kMaxFrameBits + 1> times{};
        std::array<int, 256> distinct{};
        std::size_t kinds = 0;
        for (const int wu : w) {
            const auto a = static_cast<std::size_t>((m_bits + wu) / 2);
            if (times[a]++ == 0)
                distinct[kinds++] = static_cast<int>(a);
        }

        const auto &c = binomialTable();
        Row sum{};
        for (std::size_t i = 0; i < kinds; ++i) {
            const auto a = static_cast<std::size_t>(distinct[i]);
            const Row &plus = c[a];
            const Row &minus = c[static_cast<std::size_t>(m_bits) - a];
            for (std::size_t k = 1; k < kBits; ++k) {
                SignedCount coefficient = 0;
                for (std::size_t j = 0; j <= k; ++j)
                    coefficient += (j % 2 ? -1 : 1) * minus[j] * plus[k - j];
                sum[k] += times[a] * coefficient;
            }
        }
        for (auto &s : sum)
            s /= 256;
        return sum;
    }

    // A burst from position s to s + n - 1 is x^s B(x) with B of degree n - 1, and x is
    // a unit modulo the odd part that decides, so whether it passes does not depend on
    // where it starts: count the inner patterns of the burst at the front.
    Fraction burst(int n) const
    {
        const auto ends = static_cast<std::uint8_t>(m_front[0] ^ m_front[static_cast<std::size_t>(n - 1)]);
        const unsigned patterns = 1u << (n - 2);
        Count passing = 0;
        std::uint8_t inner = 0;
        for (unsigned g = 0; g < patterns; ++g) {
            if (g != 0)
                inner ^= m_front[static_cast<std::size_t>(1 + std::countr_zero(g))]; // Gray code step
            passing += (inner ^ ends) == 0;
        }
        return reduced(passing, patterns);
    }

    int m_generator;
    int m_bits = 0;
    std::uint8_t m_next;
    std::array<int, 256> m_counts{};
    std::array<std::uint8_t, kMaxErrorBits> m_front{};
};

bool validWord(int word) { return word >= 0x100 && word <= 0x1FF; }
bool validLength(int dataBytes) { return dataBytes >= 1 && dataBytes <= kMaxDataLength; }

} // namespace

int hammingDistance(const MissTable &table)
{
    for (int k = 1; k <= kMaxErrorBits; ++k)
        if (table.random[static_cast<std::size_t>(k)].num != 0)
            return k;
    return kMaxErrorBits + 1;
}

bool isValid(const RankBy &by) { return by.bits == 0 || isValidModel({by.kind, by.bits}); }

Fraction rankValue(const MissTable &table, const RankBy &by)
{
    if (by.bits != 0)
        return isValidModel({by.kind, by.bits}) ? table[{by.kind, by.bits}] : Fraction{};
    const int first = by.kind == ErrorKind::Random ? 1 : 3;
    Fraction worst = table[{by.kind, first}];
    for (int b = first + 1; b <= kMaxErrorBits; ++b)
        if (compare(table[{by.kind, b}], worst) > 0)
            worst = table[{by.kind, b}];
    return worst;
}

MissCurve missCurve(int generator, int maxDataBytes)
{
    MissCurve c;
    if (!validWord(generator) || !validLength(maxDataBytes))
        return c;
    c.generator = generator;
    c.tables.resize(static_cast<std::size_t>(maxDataBytes + 1));
    c.distance.resize(c.tables.size());
    FrameGrowth frame(generator);
    for (int d = 1; d <= maxDataBytes; ++d) {
        frame.growTo(8 * (d + 1));
        c.tables[static_cast<std::size_t>(d)] = frame.table();
        c.distance[static_cast<std::size_t>(d)] = hammingDistance(c.tables[static_cast<std::size_t>(d)]);
    }
    return c;
}

std::vector<MissTable> tablesOfAllWords(int dataBytes)
{
    std::vector<MissTable> all;
    if (!validLength(dataBytes))
        return all;
    all.reserve(256);
    for (int word = 0x100; word <= 0x1FF; ++word) {
        FrameGrowth frame(word);
        frame.growTo(8 * (dataBytes + 1));
        all.push_back(frame.table());
    }
    return all;
}

namespace {

// Ahead of b: a higher distance, else a lower probability; equal in both, a tie.
int order(const RankedWord &a, const RankedWord &b)
{
    if (a.distance != b.distance)
        return a.distance > b.distance ? -1 : 1;
    return compare(a.miss, b.miss);
}

std::vector<RankedWord> ranked(std::vector<RankedWord> r)
{
    std::sort(r.begin(), r.end(), [](const RankedWord &a, const RankedWord &b) {
        const int o = order(a, b);
        return o != 0 ? o < 0 : a.word < b.word;
    });
    for (std::size_t i = 0; i < r.size(); ++i)
        r[i].rank = i > 0 && order(r[i - 1], r[i]) == 0 ? r[i - 1].rank : static_cast<int>(i) + 1;
    return r;
}

} // namespace

std::vector<RankedWord> rankWords(const std::vector<Candidate> &candidates, const RankBy &by)
{
    if (!isValid(by))
        return {};
    std::vector<RankedWord> r;
    r.reserve(candidates.size());
    for (const auto &c : candidates)
        r.push_back({0, c.word, hammingDistance(c.table), rankValue(c.table, by)});
    return ranked(std::move(r));
}

std::vector<RankedWord> rankWords(const std::vector<MissTable> &allWords, const RankBy &by)
{
    if (!isValid(by))
        return {};
    std::vector<RankedWord> r;
    r.reserve(allWords.size());
    for (std::size_t i = 0; i < allWords.size(); ++i)
        r.push_back({0, 0x100 + static_cast<int>(i), hammingDistance(allWords[i]), rankValue(allWords[i], by)});
    return ranked(std::move(r));
}

std::vector<RankedWord> rankWords(int dataBytes, const RankBy &by)
{
    return rankWords(tablesOfAllWords(dataBytes), by);
}

} // namespace crc8
