// The algebra over GF(2) and what a generator word promises. Factors multiply back to
// the polynomial and are irreducible; products and powers modulo m agree with a plain
// carry-less product; a period is the least e with x^e = 1; texts read back to the
// polynomial they name. A word's profile agrees with that algebra and its distance
// limits with a search of its own over every frame length.
#include "FuzzSupport.h"
#include "core/CodePage.h"
#include "core/Crc8.h"
#include "core/GeneratorProfile.h"
#include "core/Gf2Poly.h"

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <string>

namespace gf2 = crc8::gf2;
using gf2::Poly;

namespace {

std::uint64_t clmul(Poly a, Poly b)
{
    std::uint64_t r = 0;
    for (int i = 0; i < 32; ++i)
        if (b >> i & 1u)
            r ^= std::uint64_t{a} << i;
    return r;
}

Poly mod64(std::uint64_t a, Poly m)
{
    const int dm = gf2::degree(m);
    for (int d = 63; d >= dm; --d)
        if (a >> d & 1u)
            a ^= std::uint64_t{m} << (d - dm);
    return static_cast<Poly>(a);
}

// "x^8+x^2+x+1" back to its bits; 0 for "0". Aborts on anything else.
Poly parsePoly(const std::string &s)
{
    if (s == "0")
        return 0;
    Poly p = 0;
    std::size_t i = 0;
    while (i < s.size()) {
        int power = 0;
        if (s[i] == '1') {
            ++i;
        } else {
            FUZZ_CHECK(s[i] == 'x');
            ++i;
            power = 1;
            if (i < s.size() && s[i] == '^') {
                std::size_t used = 0;
                power = std::stoi(s.substr(i + 1), &used);
                FUZZ_CHECK(power >= 2 && power < 32);
                i += 1 + used;
            }
        }
        FUZZ_CHECK(!(p >> power & 1u)); // each term once
        FUZZ_CHECK(p == 0 || power < std::countr_zero(p)); // highest term first
        p |= Poly{1} << power;
        if (i < s.size()) {
            FUZZ_CHECK(s[i] == '+');
            ++i;
        }
    }
    return p;
}

// "(x+1)^2(x^3+x+1)", "x^8" or a single factor's text, multiplied out.
std::uint64_t parseProduct(const std::string &s)
{
    if (s.find('(') == std::string::npos)
        return s == "1" ? 1 : parsePoly(s); // "x^8" reads the same either way
    std::uint64_t product = 1;
    std::size_t i = 0;
    while (i < s.size()) {
        Poly f = 0;
        if (s[i] == 'x') {
            f = 2;
            ++i;
        } else {
            FUZZ_CHECK(s[i] == '(');
            const std::size_t close = s.find(')', i);
            FUZZ_CHECK(close != std::string::npos);
            f = parsePoly(s.substr(i + 1, close - i - 1));
            i = close + 1;
        }
        int m = 1;
        if (i < s.size() && s[i] == '^') {
            std::size_t used = 0;
            m = std::stoi(s.substr(i + 1), &used);
            FUZZ_CHECK(m >= 2);
            i += 1 + used;
        }
        while (m-- > 0) {
            FUZZ_CHECK(gf2::degree(static_cast<Poly>(product)) + gf2::degree(f) < 32);
            product = clmul(static_cast<Poly>(product), f);
        }
    }
    return product;
}

std::vector<std::uint64_t> primeFactors(std::uint64_t n)
{
    std::vector<std::uint64_t> out;
    for (std::uint64_t q = 2; q * q <= n; ++q)
        if (n % q == 0) {
            out.push_back(q);
            while (n % q == 0)
                n /= q;
        }
    if (n > 1)
        out.push_back(n);
    return out;
}

void checkAlgebra(FuzzedDataProvider &in)
{
    const int deg = in.ConsumeIntegralInRange<int>(0, 31);
    const Poly p = (in.ConsumeIntegral<Poly>() & ((Poly{1} << deg) - 1)) | (in.ConsumeBool() ? Poly{1} << deg : 0);

    // Factors: irreducible, ascending, multiplying back to p.
    const auto factors = gf2::factor(p);
    std::uint64_t product = 1;
    for (std::size_t i = 0; i < factors.size(); ++i) {
        const auto &f = factors[i];
        FUZZ_CHECK(f.multiplicity >= 1 && gf2::degree(f.poly) >= 1);
        FUZZ_CHECK(i == 0 || factors[i - 1].poly < f.poly);
        if (gf2::degree(f.poly) <= 16) // trial division by every smaller word
            for (Poly q = 2; gf2::degree(q) <= gf2::degree(f.poly) / 2; ++q)
                FUZZ_CHECK(gf2::mod(f.poly, q) != 0);
        for (int m = 0; m < f.multiplicity; ++m)
            product = clmul(static_cast<Poly>(product), f.poly);
    }
    FUZZ_CHECK(gf2::degree(p) < 1 ? factors.empty() : product == p);
    FUZZ_CHECK(gf2::isIrreducible(p) == (factors.size() == 1 && factors[0].multiplicity == 1));
    FUZZ_CHECK(parsePoly(gf2::text(p)) == p);
    FUZZ_CHECK(gf2::degree(p) < 1 || parseProduct(gf2::factorsText(factors)) == p);
    const Poly odd = gf2::oddPart(p);
    FUZZ_CHECK(p == 0 ? odd == 0 : (odd & 1u) && odd << std::countr_zero(p) == p);

    // Division and products modulo m, m of degree 1..31.
    const Poly a = in.ConsumeIntegral<Poly>(), c = in.ConsumeIntegral<Poly>();
    const Poly m = in.ConsumeIntegralInRange<Poly>(2, 0xFFFFFFFFu);
    const Poly ra = gf2::mod(a, m), rc = gf2::mod(c, m);
    FUZZ_CHECK(gf2::degree(ra) < gf2::degree(m) && ra == mod64(a, m));
    FUZZ_CHECK(gf2::mod(a ^ c, m) == (ra ^ rc));
    FUZZ_CHECK(gf2::mod(p, 0) == p);
    FUZZ_CHECK(gf2::mulMod(ra, rc, m) == mod64(clmul(ra, rc), m));
    FUZZ_CHECK(gf2::mulMod(ra, rc, m) == gf2::mulMod(rc, ra, m));
    const auto e1 = in.ConsumeIntegral<std::uint32_t>(), e2 = in.ConsumeIntegral<std::uint32_t>();
    FUZZ_CHECK(gf2::xPowMod(std::uint64_t{e1} + e2, m) == gf2::mulMod(gf2::xPowMod(e1, m), gf2::xPowMod(e2, m), m));
    const int small = in.ConsumeIntegralInRange<int>(0, 63);
    FUZZ_CHECK(gf2::xPowMod(static_cast<std::uint64_t>(small), m) == mod64(std::uint64_t{1} << small, m));

    // Periods, for polynomials small enough to step through (degree 16 at most here).
    if (gf2::degree(p) >= 1 && gf2::degree(p) <= 16) {
        const std::uint64_t e = gf2::period(p);
        FUZZ_CHECK((e == 0) == ((p & 1u) == 0));
        if (e != 0) {
            FUZZ_CHECK(e < (std::uint64_t{1} << gf2::degree(p)));
            FUZZ_CHECK(gf2::xPowMod(e, p) == 1);
            for (const std::uint64_t q : primeFactors(e))
                FUZZ_CHECK(gf2::xPowMod(e / q, p) != 1);
        }
        FUZZ_CHECK(gf2::period(factors) == e);
        FUZZ_CHECK(gf2::isPrimitive(p)
                   == (gf2::isIrreducible(p) && e == (std::uint64_t{1} << gf2::degree(p)) - 1));
        for (const auto &f : factors) {
            FUZZ_CHECK(gf2::isPrimitive(f) == (f.multiplicity == 1 && gf2::isPrimitive(f.poly)));
            const std::uint64_t fe = gf2::period(f);
            FUZZ_CHECK((fe == 0) == (f.poly == 2));
            if (fe != 0) {
                // f^m divides x^fe - 1.
                Poly power = 1;
                for (int k = 0; k < f.multiplicity; ++k)
                    power = static_cast<Poly>(clmul(power, f.poly));
                FUZZ_CHECK(gf2::xPowMod(fe, power) == 1);
            }
        }
    }
}

// For frames of 1..maxBits bits, the fewest flipped bits the receiver cannot see: a
// set of j distinct remainders x^(p+8) mod G that XOR to 0. first[w]: the shortest
// frame in bits with an undetected error of w bits (0: none up to maxBits).
std::array<int, crc8::kMaxDistance> firstMisses(int word, int maxBits)
{
    std::array<int, crc8::kMaxDistance> first{};
    std::array<std::bitset<256>, crc8::kMaxDistance> reach{};
    reach[0].set(0);
    Poly r = gf2::mod(Poly{1} << 8, static_cast<Poly>(word));
    for (int n = 1; n <= maxBits; ++n) {
        for (std::size_t j = reach.size() - 1; j >= 1; --j)
            for (unsigned v = 0; v < 256; ++v)
                if (reach[j - 1].test(v))
                    reach[j].set(v ^ r);
        for (std::size_t w = 1; w < first.size(); ++w)
            if (first[w] == 0 && reach[w].test(0))
                first[w] = n;
        if (first[1] != 0 || first[2] != 0)
            break; // every longer frame has a miss of at most 2 bits: no limit moves
        r = gf2::mulMod(r, 2, static_cast<Poly>(word));
    }
    return first;
}

void checkProfile(FuzzedDataProvider &in)
{
    const int word = in.ConsumeBool() ? 0x100 | in.ConsumeIntegral<std::uint8_t>() : in.ConsumeIntegral<int>();
    const crc8::GeneratorProfile p = crc8::analyzeGenerator(word);
    if (word < 0x100 || word > 0x1FF) {
        FUZZ_CHECK(p.word == 0 && p.factors.empty() && crc8::catalogueName(word).empty());
        return;
    }
    const auto g = static_cast<Poly>(word);
    const auto factors = gf2::factor(g);
    FUZZ_CHECK(p.word == word && p.factors.size() == factors.size());
    for (std::size_t i = 0; i < factors.size(); ++i) {
        FUZZ_CHECK(p.factors[i].poly == factors[i].poly && p.factors[i].multiplicity == factors[i].multiplicity);
        FUZZ_CHECK(p.factors[i].period == gf2::period(factors[i]));
        FUZZ_CHECK(p.factors[i].primitive == gf2::isPrimitive(factors[i]));
    }
    FUZZ_CHECK(crc8::factorsText(p) == gf2::factorsText(factors));
    FUZZ_CHECK(p.divisibleByX == ((word & 1) == 0));
    FUZZ_CHECK(p.divisibleByXPlus1 == (std::popcount(static_cast<unsigned>(word)) % 2 == 0));
    FUZZ_CHECK(p.period == gf2::period(g) && p.primitive == gf2::isPrimitive(g));
    static constexpr std::uint8_t digits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    FUZZ_CHECK(p.check == crc8::referenceCrc(digits, 9, word));
    FUZZ_CHECK(p.catalogueName == crc8::catalogueName(word));

    // Each limit against the search: no error of fewer than d bits passes at the limit,
    // one does a bit further on.
    constexpr int maxBits = 8 * (crc8::kMaxDataLength + 1);
    const auto first = firstMisses(word, maxBits);
    const auto fewest = [&first](int bits) { // the fewest undetected flips in a frame of `bits` bits
        for (std::size_t w = 1; w < first.size(); ++w)
            if (first[w] != 0 && first[w] <= bits)
                return static_cast<int>(w);
        return crc8::kMaxDistance; // none below the largest distance checked
    };
    for (std::size_t i = 0; i < p.distance.size(); ++i) {
        const crc8::DistanceLimit &l = p.distance[i];
        FUZZ_CHECK(l.distance == static_cast<int>(i) + 2);
        FUZZ_CHECK(l.dataBits >= -1 && l.dataBits <= maxBits - 8);
        FUZZ_CHECK(l.dataBytes == (l.dataBits < 8 ? 0 : std::min(l.dataBits / 8, crc8::kMaxDataLength)));
        if (i > 0) { // a larger distance never reaches further
            FUZZ_CHECK(l.dataBits <= p.distance[i - 1].dataBits);
            FUZZ_CHECK(!l.throughout || p.distance[i - 1].throughout);
        }
        if (l.dataBits >= 0)
            FUZZ_CHECK(fewest(l.dataBits + 8) >= l.distance);
        if (l.throughout)
            FUZZ_CHECK(l.dataBits == maxBits - 8);
        else
            FUZZ_CHECK(fewest(l.dataBits + 9) < l.distance);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    if (in.ConsumeBool())
        checkAlgebra(in);
    else
        checkProfile(in);
    return 0;
}
