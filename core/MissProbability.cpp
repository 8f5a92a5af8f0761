#include "core/MissProbability.h"

#include "core/CodePage.h"
#include "core/Crc8.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <limits>

namespace crc8 {
namespace {

__extension__ typedef __int128 SignedCount;

Count gcd(Count a, Count b)
{
    while (b != 0) {
        const Count r = a % b;
        a = b;
        b = r;
    }
    return a;
}

Fraction reduced(Count num, Count den)
{
    const Count g = gcd(num, den);
    return g == 0 ? Fraction{0, 1} : Fraction{num / g, den / g};
}

using Row = std::array<SignedCount, kMaxErrorBits + 1>;

// C(n, 0..12). C(n, i) * (n - i) stays below 2^107 for n <= 1344.
Row binomials(int n)
{
    Row c{};
    c[0] = 1;
    for (int i = 0; i < kMaxErrorBits; ++i)
        c[static_cast<std::size_t>(i + 1)] = c[static_cast<std::size_t>(i)] * (n - i) / (i + 1);
    return c;
}

// Coefficients of z^0..z^12 in (1 + z)^a (1 - z)^b.
Row krawtchouk(int a, int b)
{
    const Row ca = binomials(a), cb = binomials(b);
    Row k{};
    for (std::size_t total = 0; total <= kMaxErrorBits; ++total)
        for (std::size_t i = 0; i <= total; ++i)
            k[total] += (i % 2 ? -1 : 1) * ca[total - i] * cb[i];
    return k;
}

// Number of k-sets of frame positions whose remainders XOR to 0, k = 0..12. With c_v
// positions of remainder v and W its Walsh-Hadamard transform, a character u sees
// a_u = (N + W(u)) / 2 positions as +1 and the rest as -1, so the generating function
// of its sum is (1 + z)^a_u (1 - z)^(N - a_u); averaging over the 256 characters keeps
// exactly the sets whose XOR is 0.
Row zeroSyndromeSets(const std::vector<std::uint8_t> &syndromes)
{
    std::array<int, 256> w{};
    for (const auto s : syndromes)
        ++w[s];
    walshHadamard(w);

    const int n = static_cast<int>(syndromes.size());
    // Few distinct a_u occur; remember the polynomial of each.
    std::vector<std::pair<int, Row>> seen;
    Row sum{};
    for (const int wu : w) {
        const int a = (n + wu) / 2;
        auto it = std::find_if(seen.begin(), seen.end(), [a](const auto &e) { return e.first == a; });
        if (it == seen.end()) {
            seen.emplace_back(a, krawtchouk(a, n - a));
            it = seen.end() - 1;
        }
        for (std::size_t k = 0; k <= kMaxErrorBits; ++k)
            sum[k] += it->second[k];
    }
    for (auto &s : sum)
        s /= 256;
    return sum;
}

bool validInput(int generator, int dataBytes)
{
    return generator >= 0x100 && generator <= 0x1FF && dataBytes >= 1 && dataBytes <= kMaxDataLength;
}

} // namespace

bool isValidModel(const ErrorModel &m)
{
    return m.kind == ErrorKind::Random ? m.bits >= 1 && m.bits <= kMaxErrorBits
                                       : m.bits >= 3 && m.bits <= kMaxErrorBits;
}

double Fraction::value() const
{
    return den == 0 ? 0.0 : static_cast<double>(static_cast<long double>(num) / static_cast<long double>(den));
}

std::vector<std::uint8_t> bitSyndromes(int generator, int frameBytes)
{
    const int n = 8 * std::max(frameBytes, 0);
    std::vector<std::uint8_t> r(static_cast<std::size_t>(n));
    // The last bit leaves x^8 mod G, the low byte of G; one position further to the
    // front multiplies by x, one shift of the receiver's register.
    unsigned v = static_cast<unsigned>(generator) & 0xFFu;
    for (int p = n - 1; p >= 0; --p) {
        r[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>(v);
        v = shiftStep(static_cast<std::uint8_t>(v), generator);
    }
    return r;
}

MissTable missProbabilities(int generator, int dataBytes)
{
    MissTable t;
    if (!validInput(generator, dataBytes))
        return t;
    const auto syn = bitSyndromes(generator, dataBytes + 1);

    const Row sets = zeroSyndromeSets(syn);
    const Row all = binomials(static_cast<int>(syn.size()));
    for (std::size_t k = 1; k <= kMaxErrorBits; ++k)
        t.random[k] = reduced(static_cast<Count>(sets[k]), static_cast<Count>(all[k]));

    for (int n = 3; n <= kMaxErrorBits; ++n) {
        // The burst at start 0; every start gives the same count (see the header).
        const std::uint8_t ends = syn[0] ^ syn[static_cast<std::size_t>(n - 1)];
        const unsigned patterns = 1u << (n - 2);
        Count passing = 0;
        std::uint8_t inner = 0; // XOR of the inner bits in the Gray code's current pattern
        for (unsigned g = 0; g < patterns; ++g) {
            if (g != 0) {
                const int changed = std::countr_zero(g); // Gray code: bit changed at step g
                inner ^= syn[static_cast<std::size_t>(1 + changed)];
            }
            passing += (inner ^ ends) == 0;
        }
        t.burst[static_cast<std::size_t>(n)] = reduced(passing, patterns);
    }
    return t;
}

Fraction missProbability(int generator, int dataBytes, const ErrorModel &m)
{
    if (!isValidModel(m))
        return {0, 1};
    return missProbabilities(generator, dataBytes)[m];
}

std::string toDecimal(Count v)
{
    std::string s;
    do {
        s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    } while (v != 0);
    return s;
}

std::string significantText(const Fraction &f, int significant)
{
    significant = std::clamp(significant, 1, 17);
    Count limit = std::numeric_limits<Count>::max();
    for (int i = 0; i < significant; ++i)
        limit /= 10;
    if (f.den == 0 || f.num > f.den || f.den > limit) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*g", significant, f.value());
        return buf;
    }
    if (f.num == 0)
        return "0";

    // f = t / den * 10^e with den <= t < 10 den, so the digits are t * 10^(sig-1) / den.
    Count t = f.num;
    int e = 0;
    while (t < f.den) {
        t *= 10;
        --e;
    }
    Count scale = 1;
    for (int i = 1; i < significant; ++i)
        scale *= 10;
    Count q = t * scale / f.den;
    const Count r = t * scale % f.den;
    if (2 * r > f.den || (2 * r == f.den && q % 2 == 1))
        ++q;
    if (q == scale * 10) {
        q = scale;
        ++e;
    }
    std::string digits = toDecimal(q);

    std::string out;
    if (e < -4 || e >= significant) {
        out = digits.substr(0, 1);
        std::string rest = digits.substr(1);
        while (!rest.empty() && rest.back() == '0')
            rest.pop_back();
        if (!rest.empty())
            out += '.' + rest;
        char exp[16];
        std::snprintf(exp, sizeof exp, "e%c%02d", e < 0 ? '-' : '+', e < 0 ? -e : e);
        out += exp;
    } else if (e < 0) {
        out = "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + digits;
        while (out.back() == '0')
            out.pop_back();
    } else {
        out = digits.substr(0, static_cast<std::size_t>(e + 1));
        std::string rest = digits.substr(static_cast<std::size_t>(e + 1));
        while (!rest.empty() && rest.back() == '0')
            rest.pop_back();
        if (!rest.empty())
            out += '.' + rest;
    }
    return out;
}

void walshHadamard(std::array<int, 256> &w)
{
    for (std::size_t len = 1; len < w.size(); len <<= 1)
        for (std::size_t i = 0; i < w.size(); i += 2 * len)
            for (std::size_t j = i; j < i + len; ++j) {
                const int x = w[j], y = w[j + len];
                w[j] = x + y;
                w[j + len] = x - y;
            }
}

namespace {

// a * b as a 256-bit number, high and low halves.
struct Wide {
    Count high, low;
};
Wide multiply(Count a, Count b)
{
    const Count mask = ~std::uint64_t{0};
    const Count a0 = a & mask, a1 = a >> 64, b0 = b & mask, b1 = b >> 64;
    const Count p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const Count middle = (p00 >> 64) + (p01 & mask) + (p10 & mask);
    return {p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64), (middle << 64) | (p00 & mask)};
}

} // namespace

int compare(const Fraction &a, const Fraction &b)
{
    const Wide left = multiply(a.num, b.den), right = multiply(b.num, a.den);
    if (left.high != right.high)
        return left.high < right.high ? -1 : 1;
    if (left.low != right.low)
        return left.low < right.low ? -1 : 1;
    return 0;
}

} // namespace crc8
