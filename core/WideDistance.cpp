/*
 * Works out which error patterns a CRC generator misses at a given frame length, using the
 * residues of the powers of x modulo the generator without its factors of x. A pattern passes when
 * the residues of its flipped bits XOR to 0. distanceProfile() finds the frame lengths at which
 * ever lighter patterns start to pass; smallWeightCounts() counts light passing patterns by
 * sorting pair sums. wideMissTable() turns counts into chances: low degrees get exact values
 * through a Walsh-Hadamard transform, higher ones use smallWeightCounts() and upper bounds for the
 * heavier weights.
 */
#include "core/WideDistance.h"

#include <algorithm>
#include <bit>
#include <map>

namespace crc8 {
namespace {

// x^0 .. x^(n-1) mod H.
std::vector<std::uint32_t> syndromes(const OddPart &h, std::int64_t n)
{
    // Needs a degree of at least 1, so the callers handle degree 0 before coming here. The 64-bit
    // register leaves room for the shift even at degree 32.
    std::vector<std::uint32_t> s(static_cast<std::size_t>(n));
    std::uint64_t v = 1;
    for (auto &x : s) {
        x = static_cast<std::uint32_t>(v);
        v <<= 1;
        if ((v >> h.degree) & 1u)
            v ^= h.word;
    }
    return s;
}

mpz_class binomial(std::int64_t n, int k)
{
    mpz_class r;
    if (n < k || k < 0)
        return 0;
    mpz_bin_uiui(r.get_mpz_t(), static_cast<unsigned long>(n), static_cast<unsigned long>(k));
    return r;
}

// Bits of a set of syndromes (one bit a value, at least one 64-bit word).
using BitSet = std::vector<std::uint64_t>;

bool test(const BitSet &b, std::uint32_t v) { return (b[v >> 6] >> (v & 63u)) & 1u; }
void set(BitSet &b, std::uint32_t v) { b[v >> 6] |= std::uint64_t{1} << (v & 63u); }

// The bit at i moved to i ^ c, for c < 64: one swap of halves per bit of c.
std::uint64_t permuted(std::uint64_t x, unsigned c)
{
    static constexpr std::uint64_t kLow[] = {0x5555555555555555u, 0x3333333333333333u, 0x0F0F0F0F0F0F0F0Fu,
                                             0x00FF00FF00FF00FFu, 0x0000FFFF0000FFFFu, 0x00000000FFFFFFFFu};
    // With c = 5, bit 0 goes to bit 1 for k = 0, then to bit 5 for k = 2.
    for (unsigned k = 0; k < 6; ++k)
        if (c & (1u << k)) {
            const unsigned sh = 1u << k;
            x = ((x & kLow[k]) << sh) | ((x >> sh) & kLow[k]);
        }
    return x;
}

// to |= { v ^ s : v in from }.
void orTranslated(BitSet &to, const BitSet &from, std::uint32_t s)
{
    // XOR acts separately on the word index and on the six low bits, so a word moves whole and is
    // permuted inside. The two sets must be different objects, or words already written would be
    // read again.
    const std::size_t high = s >> 6;
    for (std::size_t i = 0; i < from.size(); ++i)
        if (from[i])
            to[i ^ high] |= permuted(from[i], s & 63u);
}

// LSD radix sort on the low `keyBits` bits (the others are equal in every element).
void radixSort(std::vector<std::uint32_t> &v, int keyBits, std::vector<std::uint32_t> &tmp)
{
    tmp.resize(v.size());
    // Each pass is stable, so the order by lower bytes survives. The last pass may read bits above
    // keyBits, which changes nothing because they are equal.
    for (int shift = 0; shift < keyBits; shift += 8) {
        std::array<std::size_t, 257> count{};
        for (const auto x : v)
            ++count[((x >> shift) & 0xFFu) + 1];
        for (std::size_t i = 1; i < count.size(); ++i)
            count[i] += count[i - 1];
        for (const auto x : v)
            tmp[count[(x >> shift) & 0xFFu]++] = x;
        v.swap(tmp);
    }
}

} // namespace

double ExactFraction::value() const
{
    if (den == 0)
        return 0.0;
    mpf_class q(num, 256);
    q /= mpf_class(den, 256);
    return q.get_d();
}

std::string ExactFraction::text() const
{
    return num.get_str() + "/" + den.get_str();
}

std::string ExactFraction::significant(int digits) const
{
    if (num == 0 || den == 0)
        return "0";
    mpf_class q(num, 512);
    q /= mpf_class(den, 512);
    char buf[128];
    gmp_snprintf(buf, sizeof buf, "%.*Fg", std::clamp(digits, 1, 30), q.get_mpf_t());
    return buf;
}

ExactFraction exactFraction(const mpz_class &count, const mpz_class &total)
{
    // A zero total, as when more bits are flipped than the frame holds, gives 0/1 instead of a
    // division by zero.
    if (count == 0 || total == 0)
        return {0, 1};
    mpz_class g;
    mpz_gcd(g.get_mpz_t(), count.get_mpz_t(), total.get_mpz_t());
    return {count / g, total / g};
}

OddPart oddPartOf(int width, std::uint32_t poly)
{
    // The top bit is set, so the loop ends. Width 8 with poly 06H gives 106H, then 83H with degree
    // 7; poly 0 ends at word 1, degree 0.
    std::uint64_t g = (std::uint64_t{1} << width) | poly;
    int degree = width;
    while ((g & 1u) == 0) {
        g >>= 1;
        --degree;
    }
    return {g, degree};
}

int DistanceProfile::distanceAt(std::int64_t frameBits) const
{
    // An entry of 0 means no passing pattern of that weight was recorded. The first hit is the
    // lightest.
    for (std::size_t w = 1; w < firstMiss.size(); ++w)
        if (firstMiss[w] > 0 && firstMiss[w] <= frameBits)
            return static_cast<int>(w);
    return 0;
}

std::int64_t DistanceProfile::dataBitsLimit(int d) const
{
    std::int64_t frame = kUnlimited;
    // For 107H, firstMiss[2] is 128 and firstMiss[4] is 9: d = 4 allows 127 frame bits, so 119
    // data bits, while d = 5 allows 8 frame bits and gives -1.
    for (std::size_t w = 1; w < firstMiss.size() && static_cast<int>(w) < d; ++w)
        if (firstMiss[w] > 0)
            frame = std::min(frame, firstMiss[w] - 1);
    if (frame == kUnlimited)
        return kUnlimited;
    return frame - width >= 1 ? frame - width : -1;
}

int DistanceProfile::maxDistance() const
{
    int d = 1;
    // A larger d takes more weights into the minimum, so the limit cannot grow and the first
    // failure ends the search.
    while (d + 1 <= static_cast<int>(firstMiss.size()) && dataBitsLimit(d + 1) >= 1)
        ++d;
    return d;
}

DistanceProfile distanceProfile(int width, std::uint32_t poly)
{
    const OddPart h = oddPartOf(width, poly);
    if (h.degree > kMaxProfileDegree)
        return {};
    DistanceProfile p;
    p.width = width;
    p.poly = poly;
    const int maxWeight = width + 1; // G itself fits on one data bit
    p.firstMiss.assign(static_cast<std::size_t>(maxWeight + 1), 0);
    if (h.degree == 0) { // every pattern passes
        p.period = 1;
        p.firstMiss[1] = 1;
        return p;
    }
    // With x + 1 in H no odd number of bits ever passes.
    const bool evenOnly = (std::popcount(h.word) % 2) == 0;

    // sets[j]: the XORs of j + 1 distinct syndromes of positions 1 .. m-1; a pattern of
    // w bits spanning m + 1 bits passes when 1 ^ x^m is among sets[w - 2].
    const std::size_t words = std::max<std::size_t>(1, (std::size_t{1} << h.degree) / 64);
    std::vector<BitSet> sets(static_cast<std::size_t>(maxWeight - 1), BitSet(words));
    set(sets[0], 0);
    // sets[0] holds just 0, the XOR of no inner position, so the test for weight 2 asks whether
    // x^m is 1. sets[1] collects the single inner syndromes, sets[2] the sums of two, and so on.
    std::vector<std::uint32_t> singles;
    int active = maxWeight; // heavier weights than this cannot lower any limit any more
    std::uint64_t s = 1;
    for (std::int64_t m = 1; active >= 2; ++m) {
        s <<= 1;
        if ((s >> h.degree) & 1u)
            s ^= h.word;
        const auto sm = static_cast<std::uint32_t>(s);
        if (evenOnly && active % 2 == 1)
            --active;
        // The lightest hit ends the search for its own weight and all heavier ones. Weight 2 hits
        // at some m because x has an inverse modulo H, so the outer loop ends.
        for (int w = 2; w <= active; ++w)
            if (test(sets[static_cast<std::size_t>(w - 2)], 1u ^ sm)) {
                p.firstMiss[static_cast<std::size_t>(w)] = m + 1;
                if (w == 2)
                    p.period = static_cast<std::uint64_t>(m);
                active = w - 1;
                break;
            }
        // Position m joins after the tests, which need inner positions below m. Going down, each
        // set reads the next lower one before that gains m, so no sum uses a position twice;
        // sets[2] and then sets[1] follow for the same reason.
        for (int j = active - 2; j >= 3; --j)
            orTranslated(sets[static_cast<std::size_t>(j)], sets[static_cast<std::size_t>(j - 1)], sm);
        if (active - 2 >= 2)
            for (const auto a : singles)
                set(sets[2], a ^ sm);
        if (active - 2 >= 1) {
            set(sets[1], sm);
            singles.push_back(sm);
        }
    }
    return p;
}

int SmallWeightCounts::distance() const
{
    if (passing2)
        return 2;
    if (passing3)
        return 3;
    if (passing4)
        return 4;
    // 6 stands for six or more, since heavier errors are not looked at.
    return passing5 ? 5 : 6;
}

std::optional<SmallWeightCounts> smallWeightCounts(int width, std::uint32_t poly, std::int64_t frameBits,
                                                   const Progress &progress)
{
    const OddPart h = oddPartOf(width, poly);
    if (frameBits < 1 || frameBits > kMaxCountedFrameBits || h.degree == 0)
        return std::nullopt;
    const auto syn = syndromes(h, frameBits);
    const std::int64_t n = frameBits;

    SmallWeightCounts c;
    c.frameBits = frameBits;
    std::vector<std::uint32_t> sorted(syn);
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < sorted.size();) {
        std::size_t j = i;
        while (j < sorted.size() && sorted[j] == sorted[i])
            ++j;
        const std::uint64_t r = j - i;
        c.passing2 += r * (r - 1) / 2;
        i = j;
    }

    // Pair sums by their top bits, one group at a time; bit 0 stays inside a group.
    const int topShift = std::max(h.degree - 8, 1);
    // Degree 16 gives topShift 8 and 256 groups, degree 8 gives topShift 1 and 128. Only one
    // group's pair sums are held at a time.
    const std::size_t groups = std::size_t{1} << (h.degree - topShift);
    std::vector<std::vector<std::uint32_t>> positionsByTop(groups); // increasing positions
    for (std::int64_t p = 0; p < n; ++p)
        positionsByTop[syn[static_cast<std::size_t>(p)] >> topShift].push_back(static_cast<std::uint32_t>(p));

    std::uint64_t equalPairPairs = 0, tripleHits = 0;
    std::vector<std::uint32_t> sums, tmp;
    for (std::size_t t = 0; t < groups; ++t) {
        if (progress && !progress(static_cast<int>(t), static_cast<int>(groups)))
            return std::nullopt;
        sums.clear();
        for (std::int64_t a = 0; a < n; ++a) {
            const std::uint32_t sa = syn[static_cast<std::size_t>(a)];
            // XOR with t picks the partners whose sum with sa has top bits t. Their positions
            // rise, so upper_bound finds those after a and each pair is summed once.
            const auto &partners = positionsByTop[(sa >> topShift) ^ t];
            for (auto it = std::upper_bound(partners.begin(), partners.end(), static_cast<std::uint32_t>(a));
                 it != partners.end(); ++it)
                sums.push_back(sa ^ syn[*it]);
        }
        radixSort(sums, topShift, tmp);
        // The syndromes whose top bits are t, in order, for the 3-bit errors.
        const auto first = std::lower_bound(sorted.begin(), sorted.end(), static_cast<std::uint32_t>(t << topShift));
        auto single = first;
        std::uint32_t previous = 0;
        bool havePrevious = false;
        for (std::size_t i = 0; i < sums.size();) {
            const std::uint32_t v = sums[i];
            std::size_t j = i;
            while (j < sums.size() && sums[j] == v)
                ++j;
            const std::uint64_t r = j - i;
            equalPairPairs += r * (r - 1) / 2;
            c.maxPairsPerSum = std::max(c.maxPairsPerSum, r);
            while (single != sorted.end() && *single < v)
                ++single;
            // A third position with syndrome v completes each of the r pairs. It cannot be a bit
            // of the pair, as the other bit's syndrome would then be 0, which no power of x has
            // modulo H.
            for (auto k = single; k != sorted.end() && *k == v; ++k)
                tripleHits += r;
            // When both occur, v and v ^ 1 are neighbours in sorted order. Two pairs with these
            // sums XOR to 1, the syndrome of position 0, which makes the fifth bit; any 5-bit
            // error can be shifted down until it starts there.
            if (havePrevious && (v ^ previous) == 1u)
                c.passing5 = true;
            previous = v;
            havePrevious = true;
            i = j;
        }
    }
    if (progress && !progress(static_cast<int>(groups), static_cast<int>(groups)))
        return std::nullopt;
    // Each 3-bit error is found from each of its 3 pairs; two pairs with one sum are a
    // 4-bit error in 3 ways, or share a bit when two positions share a syndrome.
    c.passing3 = tripleHits / 3;
    // The subtraction removes pairs of pairs that share a bit: a passing 2-bit error b, c gives a,
    // b and a, c the same sum for each of the n - 2 other positions a.
    c.passing4 = (equalPairPairs - c.passing2 * static_cast<std::uint64_t>(n - 2)) / 3;
    if (c.passing2 || c.passing3 || c.passing4)
        c.passing5 = false; // a match may be a lighter error shifted; not asked then
    return c;
}

std::optional<WideMissTable> wideMissTable(int width, std::uint32_t poly, std::int64_t frameBits,
                                           const Progress &progress)
{
    const OddPart h = oddPartOf(width, poly);
    const bool small = h.degree <= kMaxProfileDegree;
    if (frameBits < width + 1 || frameBits > (small ? kMaxTabledFrameBits : kMaxCountedFrameBits))
        return std::nullopt;
    WideMissTable t;
    t.frameBits = frameBits;
    const std::int64_t n = frameBits;
    if (h.degree == 0) {
        for (int k = 1; k <= kWideErrorBits; ++k)
            t.random[static_cast<std::size_t>(k)] = {exactFraction(binomial(n, k), binomial(n, k)), true};
        for (int k = 3; k <= kWideErrorBits; ++k)
            t.burst[static_cast<std::size_t>(k)] = {ExactFraction{1, 1}, true};
        t.distance = 1;
        return t;
    }
    // The burst loop reads up to position kWideErrorBits - 1 even when the frame is shorter.
    const auto syn = syndromes(h, std::max<std::int64_t>(n, kWideErrorBits));

    // A burst passes or not wherever it starts (x is a unit modulo H), so one start does.
    for (int len = 3; len <= kWideErrorBits; ++len) {
        // Both end bits of a burst are set, so length 5 leaves 2^3 inner patterns. Step g flips
        // inner bit countr_zero(g), in the order 0, 1, 0, 2, 0, 1, 0, which visits each pattern
        // once.
        const unsigned patterns = 1u << (len - 2);
        const std::uint32_t ends = syn[0] ^ syn[static_cast<std::size_t>(len - 1)];
        std::uint32_t inner = 0;
        std::uint64_t passing = 0;
        for (unsigned g = 0; g < patterns; ++g) {
            if (g != 0)
                inner ^= syn[static_cast<std::size_t>(1 + std::countr_zero(g))]; // Gray code
            passing += (inner ^ ends) == 0;
        }
        t.burst[static_cast<std::size_t>(len)] = {len <= n ? exactFraction(passing, patterns) : ExactFraction{}, true};
    }

    if (small) {
        // w[s] starts as the number of positions with syndrome s; the transform turns w[u] into a
        // sum of +1 or -1 over the positions, by the parity of u & s.
        std::vector<std::int64_t> w(std::size_t{1} << h.degree);
        for (std::int64_t p = 0; p < n; ++p)
            ++w[syn[static_cast<std::size_t>(p)]];
        for (std::size_t len = 1; len < w.size(); len <<= 1)
            for (std::size_t i = 0; i < w.size(); i += 2 * len)
                for (std::size_t j = i; j < i + len; ++j) {
                    const std::int64_t x = w[j], y = w[j + len];
                    w[j] = x + y;
                    w[j + len] = x - y;
                }
        // A character u sees a = (n + W(u)) / 2 positions as +1: (1 + z)^a (1 - z)^(n - a).
        std::map<std::int64_t, std::uint64_t> characters;
        for (const auto wu : w)
            ++characters[(n + wu) / 2];
        std::array<mpz_class, kWideErrorBits + 1> sum{};
        for (const auto &[a, count] : characters) {
            std::array<mpz_class, kWideErrorBits + 1> ca, cb;
            for (int i = 0; i <= kWideErrorBits; ++i) {
                ca[static_cast<std::size_t>(i)] = binomial(a, i);
                cb[static_cast<std::size_t>(i)] = binomial(n - a, i);
            }
            for (int k = 1; k <= kWideErrorBits; ++k) {
                mpz_class coeff = 0;
                for (int i = 0; i <= k; ++i) {
                    const mpz_class term = ca[static_cast<std::size_t>(k - i)] * cb[static_cast<std::size_t>(i)];
                    if (i % 2)
                        coeff -= term;
                    else
                        coeff += term;
                }
                sum[static_cast<std::size_t>(k)] += coeff * count;
            }
        }
        for (int k = 1; k <= kWideErrorBits; ++k) {
            // With H = x + 1 and n = 3, a is 3 and 0; for k = 2 the coefficients 3 and 3 add to 6,
            // and the shift by 1 leaves 3: all three pairs pass.
            const mpz_class passing = sum[static_cast<std::size_t>(k)] >> h.degree; // exact: a multiple of 2^deg
            t.random[static_cast<std::size_t>(k)] = {exactFraction(passing, binomial(n, k)), true};
            if (t.distance == 0 && passing != 0)
                t.distance = k;
        }
        if (t.distance == 0)
            t.distance = distanceProfile(width, poly).distanceAt(n);
        return t;
    }

    const auto counts = smallWeightCounts(width, poly, n, progress);
    if (!counts)
        return std::nullopt;
    t.random[1] = {ExactFraction{}, true};
    t.random[2] = {exactFraction(counts->passing2, binomial(n, 2)), true};
    t.random[3] = {exactFraction(counts->passing3, binomial(n, 3)), true};
    t.random[4] = {exactFraction(counts->passing4, binomial(n, 4)), true};
    t.distance = counts->distance();
    t.distanceAtLeast = t.distance == 6;
    // passing5 is only a flag, so at distance 5 the chance for k = 5 is still a bound; false marks
    // a bound, true an exact value.
    for (int k = 5; k <= kWideErrorBits; ++k) {
        if (k < t.distance) {
            t.random[static_cast<std::size_t>(k)] = {ExactFraction{}, true};
            continue;
        }
        // Any k - 2 bits are finished by at most maxPairsPerSum pairs; every passing
        // k-set is found from C(k, 2) of its pairs: A_k <= C(n, k-2) M / C(k, 2), which
        // over C(n, k) is 2M / ((n - k + 2)(n - k + 1)).
        const mpz_class num = 2 * mpz_class(static_cast<unsigned long>(counts->maxPairsPerSum));
        const mpz_class den = mpz_class(static_cast<unsigned long>(n - k + 2)) * static_cast<unsigned long>(n - k + 1);
        // With n = 1000, k = 5 and at most 3 pairs per sum, the bound is 6 / (997 * 996) =
        // 1/165502. A bound above 1 is cut to 1.
        t.random[static_cast<std::size_t>(k)] = {num >= den ? ExactFraction{1, 1} : exactFraction(num, den), false};
    }
    return t;
}

} // namespace crc8
