/*
 * Counts, for one code and one codeword, the error patterns that go unnoticed and divides by the
 * number of patterns, giving reduced fractions. An error passes when the group sum of its flipped
 * bits' contributions is zero, so each code family gets its own way of counting zero-sum sets: a
 * carry walk, a character transform, power sums or plain enumeration. The public entry point picks
 * the method, fills the table for random flips, then fills it for bursts from the same
 * contributions. Intermediate counts run in 128-bit or GMP integers; results leave as GMP
 * fractions.
 */
#include "core/CodeChances.h"

#include "core/CodePage.h"
#include "core/MissProbability.h"
#include "core/SignificantText.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <map>
#include <vector>

namespace crc8::codes {
namespace {

// `__extension__` keeps GCC and Clang from warning about the non-standard 128-bit type under
// pedantic flags.
__extension__ typedef __int128 Wide;
constexpr int K = kMaxFlips;
using Row = std::array<mpz_class, K + 1>;

// mpz_class has no constructor from a 128-bit integer, so the magnitude is passed over as two
// 64-bit halves and the sign is put back last. Negating after the cast to unsigned is well defined
// even for the most negative value, which has no positive counterpart in Wide.
mpz_class big(Wide v)
{
    const bool negative = v < 0;
    __extension__ unsigned __int128 u = negative ? -static_cast<unsigned __int128>(v) : static_cast<unsigned __int128>(v);
    mpz_class r = static_cast<unsigned long>(static_cast<std::uint64_t>(u >> 64));
    r <<= 64;
    r += static_cast<unsigned long>(static_cast<std::uint64_t>(u));
    return negative ? mpz_class(-r) : r;
}
mpz_class big(const mpz_class &v) { return v; }

// Whether every count of a computation over N positions (at most C(N, 12) 2^12 2^16)
// fits a signed 128-bit integer.
bool wideEnough(int n) { return n <= 2000; }

// C(n, 0..12) by the recurrence C(n, j+1) = C(n, j) (n - j) / (j + 1). The product is taken before
// the division, which makes each division exact. From j = n on the entries are 0: n = 3 gives 1,
// 3, 3, 1, 0, 0 and so on, so callers need no check for more flips than positions.
template <typename T>
std::array<T, K + 1> binomials(int n)
{
    std::array<T, K + 1> c{};
    c[0] = 1;
    for (int j = 0; j < K; ++j)
        c[static_cast<std::size_t>(j + 1)] = n - j <= 0 ? T(0) : T(c[static_cast<std::size_t>(j)] * (n - j) / (j + 1));
    return c;
}

// A negative n counts as 0. For k > n the result is 0, which reducedChance later turns into the
// chance 0/1.
mpz_class binomial(int n, int k)
{
    mpz_class r;
    mpz_bin_uiui(r.get_mpz_t(), static_cast<unsigned long>(std::max(n, 0)), static_cast<unsigned long>(k));
    return r;
}

Chance fromCounts(const mpz_class &count, const mpz_class &total, bool exact = true)
{
    return reducedChance(count, total, exact);
}

// ---- sums over bit columns: sum8 (mod 2^8) and inet16 (mod 2^16 - 1) ----

// coef[j][d + K]: ways to flip j bits of one column with net sign d.
template <typename T>
using ColumnCoef = std::array<std::array<T, 2 * K + 1>, K + 1>;

// In the actual model i flips come from the zeros (each adds) and j from the ones (each
// subtracts): plus = 2, minus = 1 gives for two flips 1 way with d = 2 and 2 ways with d = 0,
// together C(3, 2) = 3. In the random model only plus + minus matters: the 3 pairs are split 3, 6,
// 3 over d = 2, 0, -2, together 3 * 2^2 = 12.
template <typename T>
ColumnCoef<T> columnCoef(int plus, int minus, DataModel model)
{
    ColumnCoef<T> c{};
    if (model == DataModel::Actual) {
        const auto bp = binomials<T>(plus), bm = binomials<T>(minus);
        for (int i = 0; i <= K; ++i)
            for (int j = 0; i + j <= K; ++j)
                c[static_cast<std::size_t>(i + j)][static_cast<std::size_t>(i - j + K)] +=
                    T(bp[static_cast<std::size_t>(i)] * bm[static_cast<std::size_t>(j)]);
    } else {
        const auto bn = binomials<T>(plus + minus);
        for (int j = 0; j <= K; ++j) {
            const auto bj = binomials<T>(j);
            for (int i = 0; i <= j; ++i)
                c[static_cast<std::size_t>(j)][static_cast<std::size_t>(2 * i - j + K)] =
                    T(bn[static_cast<std::size_t>(j)] * bj[static_cast<std::size_t>(i)]);
        }
    }
    return c;
}

// Sets (with signs, for the random model) whose column sum is 0 mod 2^w (cyclic:
// mod 2^w - 1), by the number of flips.
template <typename T>
Row carryWalk(const std::vector<ColumnCoef<T>> &columns, bool cyclic)
{
    // The range is closed under the step: with |c| <= 12 and |d| <= 12, (c + d) / 2 stays within
    // -12..12, so the index below cannot leave the array.
    constexpr int C = 2 * K + 1; // carries -12..12
    using State = std::array<std::array<T, K + 1>, C>;
    Row out{};
    const int w = static_cast<int>(columns.size());
    const int mMax = cyclic ? K / 2 : 0;
    // Starting with carry m and ending with the same m means sum + m = m 2^w, that is sum = m (2^w
    // - 1), one multiple of the cyclic modulus per pass. Twelve flips reach at most 12 * 2^15 = 6
    // * 2^16 in 16 columns, so |m| <= 6 covers all multiples.
    for (int m = -mMax; m <= mMax; ++m) {
        State cur{};
        cur[static_cast<std::size_t>(m + K)][0] = 1;
        for (int b = 0; b < w; ++b) {
            const ColumnCoef<T> &coef = columns[static_cast<std::size_t>(b)];
            State next{};
            for (int c = -K; c <= K; ++c)
                for (int k = 0; k <= K; ++k) {
                    const T &n = cur[static_cast<std::size_t>(c + K)][static_cast<std::size_t>(k)];
                    if (n == 0)
                        continue;
                    for (int j = 0; j + k <= K; ++j)
                        for (int d = -j; d <= j; d += 2) {
                            // The net sign of j flips has the parity of j, hence the step of 2. An
                            // odd c + d would leave a 1 in this bit of the sum that no higher
                            // column can remove, so such branches end here; for an even one the
                            // division by 2 is exact, negative values included.
                            if (((c + d) & 1) != 0)
                                continue;
                            const T &f = coef[static_cast<std::size_t>(j)][static_cast<std::size_t>(d + K)];
                            if (f == 0)
                                continue;
                            next[static_cast<std::size_t>((c + d) / 2 + K)][static_cast<std::size_t>(k + j)] += n * f;
                        }
                }
            cur = std::move(next);
        }
        for (int k = 0; k <= K; ++k) {
            if (cyclic) {
                out[static_cast<std::size_t>(k)] += big(cur[static_cast<std::size_t>(m + K)][static_cast<std::size_t>(k)]);
            } else {
                // Modulo 2^w the carry out of the top column is worth nothing, so walks ending in
                // any carry count.
                for (int c = 0; c < C; ++c)
                    out[static_cast<std::size_t>(k)] += big(cur[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)]);
            }
        }
    }
    return out;
}

Row columnSums(const Code &c, const Codeword &w, DataModel model)
{
    const int columns = c.family == Family::Sum8 ? 8 : 16;
    std::vector<int> plus(static_cast<std::size_t>(columns)), minus(static_cast<std::size_t>(columns));
    const auto base = baseContributions(c, w);
    for (int p = 0; p < w.bits; ++p) {
        // The column is the lowest set bit of the base contribution, which relies on each
        // contribution being a single power of two. A bit that is now 1 loses its weight when
        // flipped and so goes to `minus`.
        const int col = std::countr_zero(base[static_cast<std::size_t>(p)]);
        (bitAt(w, p) ? minus : plus)[static_cast<std::size_t>(col)]++;
    }
    const bool cyclic = c.family == Family::Inet16;
    if (wideEnough(w.bits)) {
        std::vector<ColumnCoef<Wide>> cols;
        for (int b = 0; b < columns; ++b)
            cols.push_back(columnCoef<Wide>(plus[static_cast<std::size_t>(b)], minus[static_cast<std::size_t>(b)], model));
        return carryWalk(cols, cyclic);
    }
    std::vector<ColumnCoef<mpz_class>> cols;
    for (int b = 0; b < columns; ++b)
        cols.push_back(columnCoef<mpz_class>(plus[static_cast<std::size_t>(b)], minus[static_cast<std::size_t>(b)], model));
    return carryWalk(cols, cyclic);
}

// ---- CRCs of up to 16 bits: Walsh-Hadamard over the remainders ----

template <typename T>
Row krawtchoukSum(const std::vector<std::uint64_t> &multiplicity, int n, int width)
{
    // multiplicity[a] says how many characters take the value +1 on a positions and -1 on the
    // other n - a. For such a character the k-sets sum to the alternating sum of C(a, k - i) C(n -
    // a, i). With two equal remainders 1 and width 1, a = 2 and a = 0 occur once each; k = 2 gives
    // 1 + 1 = 2, shifted by 1 makes the one cancelling pair, and k = 1 gives 2 - 2 = 0.
    std::array<T, K + 1> sum{};
    for (int a = 0; a <= n; ++a) {
        const std::uint64_t mult = multiplicity[static_cast<std::size_t>(a)];
        if (mult == 0)
            continue;
        const auto ca = binomials<T>(a), cb = binomials<T>(n - a);
        for (int k = 0; k <= K; ++k) {
            T kk = 0;
            for (int i = 0; i <= k; ++i) {
                const T term = ca[static_cast<std::size_t>(k - i)] * cb[static_cast<std::size_t>(i)];
                kk += i % 2 ? T(-term) : term;
            }
            sum[static_cast<std::size_t>(k)] += kk * T(static_cast<long>(mult));
        }
    }
    Row out;
    for (int k = 0; k <= K; ++k) {
        mpz_class v = big(sum[static_cast<std::size_t>(k)]);
        out[static_cast<std::size_t>(k)] = v >> width; // exact: the average over 2^width characters
    }
    return out;
}

// Each remainder must be below 2^width, as it indexes the table directly.
Row crcZeroSets(const std::vector<std::uint32_t> &syndromes, int width)
{
    const std::size_t size = std::size_t{1} << width;
    std::vector<std::int32_t> w(size, 0);
    for (const auto s : syndromes)
        ++w[s];
    for (std::size_t len = 1; len < size; len <<= 1)
        for (std::size_t i = 0; i < size; i += 2 * len)
            for (std::size_t j = i; j < i + len; ++j) {
                const std::int32_t x = w[j], y = w[j + len];
                w[j] = x + y;
                w[j + len] = x - y;
            }
    const int n = static_cast<int>(syndromes.size());
    std::vector<std::uint64_t> mult(static_cast<std::size_t>(n) + 1, 0);
    // After the transform an entry is v = a - (n - a), with a the positions where the character is
    // +1, so n + v = 2a is even and lies in 0..2n. Grouping by a leaves at most n + 1 Krawtchouk
    // sums instead of one per character.
    for (const auto v : w)
        ++mult[static_cast<std::size_t>((n + v) / 2)];
    return wideEnough(n) ? krawtchoukSum<Wide>(mult, n, width) : krawtchoukSum<mpz_class>(mult, n, width);
}

// ---- fletcher16 and CRC-32, k <= 4: power sums; k >= 5: a bound ----

struct PowerSums {
    std::array<Wide, 5> zero{}; // zero-sum sets of 1..4 (signed patterns for the random model)
    Wide maxPairs = 0;          // the most unordered pairs sharing one sum (x4 for the random model)
};

// Group-ring elements as (element, coefficient) lists, small.
using Terms = std::vector<std::pair<std::uint32_t, std::int64_t>>;

// Convolution: elements add, coefficients multiply, and the map merges products that land on the
// same element.
Terms multiply(const Group &g, const Terms &a, const Terms &b)
{
    std::map<std::uint32_t, std::int64_t> m;
    for (const auto &[x, cx] : a)
        for (const auto &[y, cy] : b)
            m[g.add(x, y)] += cx * cy;
    return {m.begin(), m.end()};
}

// Each position is a group-ring element y, and p1..p3 are the sums of its powers over all
// positions. Newton's identities turn these into elementary symmetric sums, in which no position
// is used twice; the coefficient at 0 is the number of sets that cancel. One position with both
// signs shows the correction: q[0] = 2 from v - v and -v + v, p2[0] = 2, so zero[2] = 0.
PowerSums arrayPowerSums(const Group &g, const std::vector<Terms> &ys)
{
    const std::size_t size = g.size();
    std::vector<std::int64_t> p1(size), p2(size), p3(size), q(size);
    std::int64_t p4zero = 0;
    for (const Terms &y : ys) {
        const Terms y2 = multiply(g, y, y), y3 = multiply(g, y2, y), y4 = multiply(g, y2, y2);
        for (const auto &[x, c] : y)
            p1[x] += c;
        for (const auto &[x, c] : y2)
            p2[x] += c;
        for (const auto &[x, c] : y3)
            p3[x] += c;
        for (const auto &[x, c] : y4)
            if (x == 0)
                p4zero += c;
    }
    std::vector<std::uint32_t> support;
    for (std::uint32_t x = 0; x < size; ++x)
        if (p1[x] != 0)
            support.push_back(x);
    for (const auto x : support)
        for (const auto y : support)
            q[g.add(x, y)] += p1[x] * p1[y];

    // The coefficient at 0 of the product a * b, without forming the whole product.
    const auto pair = [&](const std::vector<std::int64_t> &a, const std::vector<std::int64_t> &b) {
        Wide s = 0;
        for (std::uint32_t x = 0; x < size; ++x)
            if (a[x] != 0)
                s += Wide(a[x]) * b[g.neg(x)];
        return s;
    };
    PowerSums r;
    r.zero[1] = p1[0];
    r.zero[2] = (Wide(q[0]) - p2[0]) / 2;
    r.zero[3] = (pair(q, p1) - 3 * pair(p1, p2) + 2 * Wide(p3[0])) / 6;
    r.zero[4] = (pair(q, q) - 6 * pair(q, p2) + 3 * pair(p2, p2) + 8 * pair(p1, p3) - 6 * Wide(p4zero)) / 24;
    for (std::uint32_t x = 0; x < size; ++x)
        r.maxPairs = std::max<Wide>(r.maxPairs, (q[x] - p2[x]) / 2);
    return r;
}

// The same for distinct-or-not 32-bit remainders under XOR, the pair sums sorted a
// bucket (top byte of the XOR) at a time.
PowerSums xorPowerSums(const std::vector<std::uint32_t> &syn)
{
    const Wide n = static_cast<Wide>(syn.size());
    std::vector<std::uint32_t> sorted = syn;
    std::sort(sorted.begin(), sorted.end());
    const auto countOf = [&](std::uint32_t x) {
        const auto [lo, hi] = std::equal_range(sorted.begin(), sorted.end(), x);
        return static_cast<Wide>(hi - lo);
    };
    std::array<std::vector<std::uint32_t>, 256> byTop;
    for (const auto s : syn)
        byTop[s >> 24].push_back(s);

    Wide zeros = countOf(0), u0 = 0, sumU2 = 0, sumUc = 0, maxU = 0;
    std::vector<std::uint32_t> sums;
    for (unsigned t = 0; t < 256; ++t) {
        sums.clear();
        for (unsigned a = 0; a < 256; ++a) {
            // Two remainders whose XOR has top byte t lie in the buckets a and a ^ t; a < b visits
            // each such pair of buckets once. Equal XORs share their top byte, so a run of equal
            // sums is complete within one round, and only one round's pairs are held in memory.
            const unsigned b = a ^ t;
            const auto &ga = byTop[a];
            if (t == 0) {
                for (std::size_t i = 0; i < ga.size(); ++i)
                    for (std::size_t j = i + 1; j < ga.size(); ++j)
                        sums.push_back(ga[i] ^ ga[j]);
            } else if (a < b) {
                for (const auto x : ga)
                    for (const auto y : byTop[b])
                        sums.push_back(x ^ y);
            }
        }
        std::sort(sums.begin(), sums.end());
        for (std::size_t i = 0; i < sums.size();) {
            std::size_t j = i;
            while (j < sums.size() && sums[j] == sums[i])
                ++j;
            const Wide u = static_cast<Wide>(j - i);
            if (sums[i] == 0)
                u0 = u;
            sumU2 += u * u;
            sumUc += u * countOf(sums[i]);
            maxU = std::max(maxU, u);
            i = j;
        }
    }
    PowerSums r;
    const Wide q0 = n + 2 * u0;
    r.zero[1] = zeros;
    r.zero[2] = u0;
    // p1^2 is 2 u(x) for x != 0 and n + 2 u(0) at 0, which gives the terms here and in zero[4].
    // For the remainders 1, 2, 3: zeros = 0 and sumUc = 3, so zero[3] = 6 / 6 = 1, the set 1 ^ 2 ^
    // 3 = 0.
    r.zero[3] = (n * zeros + 2 * sumUc - 3 * n * zeros + 2 * zeros) / 6;
    const Wide p1four = q0 * q0 + 4 * (sumU2 - u0 * u0);
    r.zero[4] = (p1four - 6 * n * q0 + 3 * n * n + 8 * q0 - 6 * n) / 24;
    r.maxPairs = maxU;
    return r;
}

// Every k-set (with every sign choice, for the random model) whose sum is 0, one by one.
std::uint64_t enumerateZero(const Group &g, const std::vector<std::uint32_t> &v, bool signs, int from, int left,
                            std::uint32_t sum)
{
    if (left == 0)
        return sum == 0 ? 1 : 0;
    std::uint64_t r = 0;
    // Positions are taken in ascending order, so a set is met once; the loop stops when too few
    // positions remain for `left`.
    for (int p = from; p + left <= static_cast<int>(v.size()); ++p) {
        const std::uint32_t x = v[static_cast<std::size_t>(p)];
        r += enumerateZero(g, v, signs, p + 1, left - 1, g.add(sum, x));
        if (signs)
            r += enumerateZero(g, v, signs, p + 1, left - 1, g.add(sum, g.neg(x)));
    }
    return r;
}

// Short frames: counting one by one is exact and quick up to this many cases.
constexpr unsigned long kEnumerateLimit = 4'000'000;

void fillFromPowerSums(ChanceTable &t, const PowerSums &s, const Group &g, const std::vector<std::uint32_t> &v,
                       int signs)
{
    const int n = static_cast<int>(v.size());
    for (int k = 1; k <= K; ++k) {
        // When k > n the total is 0; the k then falls under the enumeration limit, finds nothing
        // and yields 0/1. Without signs, 50 positions and k = 5 give 2118760 sets and are
        // enumerated, while 60 give 5461512 and get the bound.
        const mpz_class total = binomial(n, k) * (mpz_class(1) << (signs ? k : 0));
        if (k <= 4) {
            t.random[static_cast<std::size_t>(k)] = fromCounts(big(s.zero[static_cast<std::size_t>(k)]), total);
        } else if (total <= kEnumerateLimit) {
            const std::uint64_t zero = enumerateZero(g, v, signs != 0, 0, k, 0);
            t.random[static_cast<std::size_t>(k)] = fromCounts(mpz_class(static_cast<unsigned long>(zero)), total);
        } else {
            // P <= m / C(N - k + 2, 2); m counts signed pairs (4 patterns each) when signs.
            const mpz_class den = binomial(n - k + 2, 2) * (signs ? 4 : 1);
            // The bound follows from C(n, k) C(k, 2) = C(n, k - 2) C(n - k + 2, 2): each choice of
            // the other k - 2 bits is completed by at most m pairs. It can exceed 1 on its own, so
            // it is capped, still marked as not exact.
            Chance bound = reducedChance(big(s.maxPairs), den, false);
            if (bound.num >= bound.den)
                bound = {1, 1, false};
            t.random[static_cast<std::size_t>(k)] = bound;
        }
    }
}

// ---- bursts ----

// Passing inner patterns of a burst at every start (one start when `oneStart` holds:
// parity's and a CRC's burst misses do not depend on where the burst lies), with the
// actual contributions.
Chance burstActual(const Group &g, const std::vector<std::uint32_t> &v, int n, bool oneStart)
{
    const int bits = static_cast<int>(v.size());
    if (bits < n)
        return {0, 1};
    const int starts = oneStart ? 1 : bits - n + 1;
    // Needs n >= 2, since the two end bits are fixed and only n - 2 vary.
    const unsigned patterns = 1u << (n - 2);
    std::uint64_t passing = 0;
    for (int s = 0; s < starts; ++s) {
        const std::uint32_t ends = g.add(v[static_cast<std::size_t>(s)], v[static_cast<std::size_t>(s + n - 1)]);
        std::uint32_t inner = 0;
        for (unsigned i = 0; i < patterns; ++i) {
            if (i != 0) {
                // Between steps i - 1 and i the Gray code i ^ (i >> 1) changes just the bit
                // countr_zero(i): codes 1, 3, 2 for i = 1, 2, 3 set bit 0, set bit 1, clear bit 0.
                // `inner` therefore stays the sum of the set inner bits.
                const int changed = std::countr_zero(i);
                const std::uint32_t x = v[static_cast<std::size_t>(s + 1 + changed)];
                const bool nowSet = ((i ^ (i >> 1)) >> changed) & 1u;
                inner = g.add(inner, nowSet ? x : g.neg(x));
            }
            passing += g.add(inner, ends) == 0;
        }
    }
    return fromCounts(mpz_class(static_cast<unsigned long>(passing)),
                      mpz_class(static_cast<unsigned long>(starts)) * patterns);
}

// Flips of the burst's bits with random signs: the weight of every pattern and sign
// choice that passes, each unflipped inner bit counting twice (both its values), so
// that all patterns share the denominator 2^(n-2) * 2^n. The two halves of the burst
// are enumerated apart (3^6 choices each at most) and met by their sums.
std::vector<std::pair<std::uint32_t, std::uint64_t>> halfSums(const Group &g, const std::vector<std::uint32_t> &base,
                                                              int from, int to)
{
    const int n = static_cast<int>(base.size());
    std::vector<std::pair<std::uint32_t, std::uint64_t>> cur{{0u, 1u}}, next;
    for (int i = from; i < to; ++i) {
        next.clear();
        const std::uint32_t x = base[static_cast<std::size_t>(i)], minus = g.neg(x);
        // The burst's first and last bit are flipped by definition, so they have no unflipped
        // choice. For n = 3 the weights total 2 * 4 * 2 = 16 = 2^(2n - 2), the denominator
        // burstRandom uses per start.
        const bool inner = i != 0 && i != n - 1;
        for (const auto &[sum, ways] : cur) {
            next.emplace_back(g.add(sum, x), ways);
            next.emplace_back(g.add(sum, minus), ways);
            if (inner)
                next.emplace_back(sum, 2 * ways);
        }
        std::swap(cur, next);
    }
    return cur;
}

std::uint64_t signedBurstCount(const Group &g, const std::vector<std::uint32_t> &base)
{
    const int n = static_cast<int>(base.size());
    const auto front = halfSums(g, base, 0, n / 2);
    auto back = halfSums(g, base, n / 2, n);
    std::sort(back.begin(), back.end());
    std::uint64_t total = 0;
    for (const auto &[sum, ways] : front) {
        const std::uint32_t want = g.neg(sum);
        // Equal sums are not merged in halfSums, so the whole run with this sum is walked. Weights
        // are at least 1, so the pair {want, 0} sorts before the run's first entry.
        for (auto it = std::lower_bound(back.begin(), back.end(), std::pair<std::uint32_t, std::uint64_t>{want, 0});
             it != back.end() && it->first == want; ++it)
            total += ways * it->second;
    }
    return total;
}

Chance burstRandom(const Code &c, const Group &g, const std::vector<std::uint32_t> &base, int n)
{
    const int bits = static_cast<int>(base.size());
    if (bits < n)
        return {0, 1};
    // Starts with the same contributions pass alike; fletcher16's second sum counts the
    // bytes' weights only relative to the burst's first byte, since its first sum must
    // vanish too (B = w0 A + the rest).
    std::map<std::vector<std::uint32_t>, std::uint64_t> memo;
    mpz_class passing = 0;
    for (int s = 0; s + n <= bits; ++s) {
        std::vector<std::uint32_t> key(base.begin() + s, base.begin() + s + n);
        if (c.family == Family::Fletcher16) {
            const int firstByte = s / 8;
            for (int i = 0; i < n; ++i) {
                const int byte = (s + i) / 8;
                const std::uint32_t a = key[static_cast<std::size_t>(i)] >> 8;
                // The weight relative to the first byte, negated and brought into 0..254; 255 * 8
                // keeps the difference positive before the remainder. The first byte gets 0, the
                // next 2039 % 255 = 254, which is -1 mod 255. The key built here is also what
                // signedBurstCount runs on, not just a lookup key.
                const std::uint32_t rel = static_cast<std::uint32_t>((255 * 8 - (byte - firstByte)) % 255);
                key[static_cast<std::size_t>(i)] = a << 8 | a * rel % 255u;
            }
        }
        auto it = memo.find(key);
        if (it == memo.end())
            it = memo.emplace(key, signedBurstCount(g, key)).first;
        passing += static_cast<unsigned long>(it->second);
    }
    const mpz_class total = mpz_class(bits - n + 1) * (mpz_class(1) << (2 * n - 2));
    return fromCounts(passing, total);
}

} // namespace

Chance reducedChance(mpz_class n, mpz_class d, bool exact)
{
    Chance c;
    c.exact = exact;
    // Zero is stored as 0/1 whatever the denominator, so that operator==, which compares the
    // parts, sees equal chances as equal. `exact` is kept.
    if (n == 0 || d == 0) {
        c.num = 0;
        c.den = 1;
        return c;
    }
    mpz_class g;
    mpz_gcd(g.get_mpz_t(), n.get_mpz_t(), d.get_mpz_t());
    c.num = n / g;
    c.den = d / g;
    return c;
}

double Chance::value() const
{
    if (den == 0)
        return 0.0;
    const mpq_class q(num, den);
    return q.get_d();
}

std::string Chance::text(int significant) const
{
    if (num > den * 10)
        return "0"; // not a chance; no code gives one
    return significantDigits(num, den, std::clamp(significant, 1, 17), [](const mpz_class &v) { return v.get_str(); });
}

bool dependsOnData(const Code &c)
{
    return c.family == Family::Sum8 || c.family == Family::Inet16 || c.family == Family::Fletcher16;
}

ChanceTable chances(const Code &c, const Codeword &w, DataModel model)
{
    ChanceTable t;
    // This must come before the model is used: the totals and the burst method below depend on it,
    // and parity and CRCs then take the cheaper unsigned paths.
    if (!dependsOnData(c))
        model = DataModel::Actual; // the same either way
    const int n = w.bits;
    const Group g = groupOf(c);
    const auto actual = contributions(c, w);

    switch (c.family) {
    case Family::Parity:
        for (int k = 1; k <= K; ++k)
            t.random[static_cast<std::size_t>(k)] = {k % 2 == 0 ? 1 : 0, 1};
        break;
    case Family::Sum8:
    case Family::Inet16: {
        const Row zero = columnSums(c, w, model);
        for (int k = 1; k <= K; ++k)
            t.random[static_cast<std::size_t>(k)] = fromCounts(
                zero[static_cast<std::size_t>(k)],
                binomial(n, k) * (mpz_class(1) << (model == DataModel::Random ? k : 0)));
        break;
    }
    case Family::Fletcher16: {
        std::vector<Terms> ys;
        ys.reserve(actual.size());
        const auto values = model == DataModel::Actual ? actual : baseContributions(c, w);
        // In the random model a position is the sum of both its signs, so the power sums count
        // signed patterns, matching the factor 2^k in fillFromPowerSums.
        for (const auto v : values)
            ys.push_back(model == DataModel::Actual ? Terms{{v, 1}} : Terms{{v, 1}, {g.neg(v), 1}});
        fillFromPowerSums(t, arrayPowerSums(g, ys), g, values, model == DataModel::Random);
        break;
    }
    case Family::Crc: {
        const int dataBytes = w.dataBits / 8;
        if (c.width == 8 && dataBytes >= 1 && dataBytes <= kMaxDataLength) {
            // 0x100 restores the x^8 term of the generator, which `poly` is stored without. Longer
            // frames of the same CRC take the transform branch below.
            const MissTable m = missProbabilities(static_cast<int>(0x100u | c.poly), dataBytes);
            for (int k = 1; k <= K; ++k)
                t.random[static_cast<std::size_t>(k)] =
                    reducedChance(big(static_cast<Wide>(m.random[static_cast<std::size_t>(k)].num)),
                                  big(static_cast<Wide>(m.random[static_cast<std::size_t>(k)].den)));
        } else if (c.width <= 16) {
            const Row zero = crcZeroSets(actual, c.width);
            for (int k = 1; k <= K; ++k)
                t.random[static_cast<std::size_t>(k)] = fromCounts(zero[static_cast<std::size_t>(k)], binomial(n, k));
        } else {
            // Wider CRCs have too many characters for a table of 2^width entries; cost here grows
            // with the number of pairs instead.
            fillFromPowerSums(t, xorPowerSums(actual), g, actual, false);
        }
        break;
    }
    }

    const auto base = model == DataModel::Random ? baseContributions(c, w) : std::vector<std::uint32_t>{};
    // Burst entries below kMinBurst keep their default 0/1.
    for (int k = kMinBurst; k <= K; ++k)
        t.burst[static_cast<std::size_t>(k)] = model == DataModel::Random
            ? burstRandom(c, g, base, k)
            : burstActual(g, actual, k, !dependsOnData(c));
    return t;
}

} // namespace crc8::codes
