/*
 * Does arithmetic on polynomials whose coefficients are bits, so adding and subtracting are both
 * XOR. Remainder and modular product are the base: factoring divides by trial with the first, and
 * the period search steps through powers with the second. The period of a factor list comes from
 * the periods of its factors, which in turn start from the period of each bare polynomial. The
 * functions keep no state.
 */
#include "core/Gf2Poly.h"

#include <bit>
#include <numeric>

namespace crc8::gf2 {

int degree(Poly p) { return p == 0 ? -1 : 31 - std::countl_zero(p); }

Poly mod(Poly a, Poly b)
{
    const int db = degree(b);
    // A zero divisor hands a back unchanged; without this exit the loop below would not end.
    if (db < 0)
        return a;
    // Each XOR cancels the leading term, so the degree falls every time. For a = 7 and b = 3, 7 ^
    // 6 leaves 1, whose degree is below that of b.
    for (int d = degree(a); d >= db; d = degree(a))
        a ^= b << (d - db);
    return a;
}

Poly mulMod(Poly a, Poly b, Poly m)
{
    const int dm = degree(m);
    Poly r = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1u)
            r ^= a;
        a <<= 1;
        // Because a was reduced, the shift lifts it to degree dm at most and one XOR reduces it
        // again. With m = 7, a = 2 becomes 4, then 4 ^ 7 = 3.
        if (a >> dm & 1u)
            a ^= m;
    }
    return r;
}

Poly xPowMod(std::uint64_t e, Poly m)
{
    // Square and multiply: base runs through x, x^2, x^4 and so on, and the set bits of e pick
    // which go into the result. For e = 5 these are x and x^4. Reducing the 1 as well makes the
    // result 0 when m is 1.
    Poly result = mod(1, m);
    Poly base = mod(2, m);
    for (; e != 0; e >>= 1) {
        if (e & 1u)
            result = mulMod(result, base, m);
        base = mulMod(base, base, m);
    }
    return result;
}

std::vector<Factor> factor(Poly p)
{
    std::vector<Factor> out;
    if (degree(p) < 1)
        return out;
    // Trial division in increasing order: a divisor found this way has no smaller
    // factor left, so it is irreducible.
    for (Poly q = 2; degree(q) <= degree(p) / 2; ++q) {
        int k = 0;
        while (degree(p) >= degree(q) && mod(p, q) == 0) {
            Poly quotient = 0;
            // Long division that uses p up while it collects the quotient; the remainder is
            // already known to be 0.
            for (int d = degree(p); d >= degree(q); d = degree(p)) {
                quotient |= Poly{1} << (d - degree(q));
                p ^= q << (d - degree(q));
            }
            p = quotient;
            ++k;
        }
        if (k > 0)
            out.push_back({q, k});
    }
    if (degree(p) >= 1) {
        // What is left is irreducible and at least as large as every factor found.
        if (!out.empty() && out.back().poly == p)
            ++out.back().multiplicity;
        else
            out.push_back({p, 1});
    }
    return out;
}

bool isIrreducible(Poly p)
{
    const auto f = factor(p);
    return f.size() == 1 && f.front().multiplicity == 1;
}

std::uint64_t period(Poly p)
{
    const int n = degree(p);
    // The limit on the degree keeps the walk below to about a million steps. With x dividing p, no
    // power of x ever comes back to 1.
    if (n < 1 || n > 20 || (p & 1u) == 0)
        return 0;
    // Handled apart because x itself is not reduced modulo x + 1, as mulMod needs it to be.
    if (n == 1)
        return 1; // x + 1
    const Poly x = 2;
    Poly power = x;
    // At the top of each pass power is x^e mod p. For p = 7 it runs 2, 3, 1, so the period is 3.
    for (std::uint64_t e = 1; e < (std::uint64_t{1} << n); ++e) {
        if (power == 1)
            return e;
        power = mulMod(power, x, p);
    }
    return 0; // unreachable for p(0) = 1
}

std::uint64_t period(const Factor &f)
{
    std::uint64_t e = period(f.poly);
    // x^(e*2^j) - 1 = (x^e - 1)^(2^j) over GF(2): each doubling of the exponent doubles
    // every multiplicity in it, and nothing smaller than e*2^j holds f^m for m > 2^(j-1).
    for (int power = 1; e != 0 && power < f.multiplicity; power *= 2)
        e *= 2;
    return e;
}

std::uint64_t period(const std::vector<Factor> &factors)
{
    std::uint64_t e = 1;
    for (const auto &f : factors) {
        const std::uint64_t fe = period(f);
        if (fe == 0)
            return 0;
        e = std::lcm(e, fe);
    }
    return factors.empty() ? 0 : e;
}

bool isPrimitive(Poly p)
{
    const int n = degree(p);
    return n >= 1 && n <= 20 && isIrreducible(p) && period(p) == (std::uint64_t{1} << n) - 1;
}

bool isPrimitive(const Factor &f) { return f.multiplicity == 1 && isPrimitive(f.poly); }

Poly oddPart(Poly p)
{
    // Zero is taken out first because its trailing zero count is 32, and a shift by the full width
    // is undefined.
    return p == 0 ? 0 : p >> std::countr_zero(p);
}

std::string text(Poly p)
{
    if (p == 0)
        return "0";
    std::string s;
    for (int k = degree(p); k >= 0; --k) {
        if (!(p >> k & 1u))
            continue;
        if (!s.empty())
            s += '+';
        s += k == 0 ? "1" : k == 1 ? "x" : "x^" + std::to_string(k);
    }
    return s;
}

std::string factorsText(const std::vector<Factor> &factors)
{
    if (factors.empty())
        return "1";
    if (factors.size() == 1 && factors.front().multiplicity == 1)
        return text(factors.front().poly);
    std::string s;
    for (const auto &f : factors) {
        const bool bare = f.poly == 2; // x needs no brackets: x^8, not (x)^8
        s += bare ? "x" : "(" + text(f.poly) + ")";
        if (f.multiplicity > 1)
            s += "^" + std::to_string(f.multiplicity);
    }
    return s;
}

} // namespace crc8::gf2
