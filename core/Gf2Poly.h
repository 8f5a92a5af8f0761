#pragma once
// Polynomials over GF(2) of degree below 32, one bit a term: bit k stands for x^k, so
// the generator word 107H is x^8 + x^2 + x + 1. Enough algebra to factor a generator
// word, find its period and say what a CRC built on it can and cannot catch.
//
//   auto f = crc8::gf2::factor(0x107);   // {{0x3, 1}, {0xFD, 1}}: (x+1)(x^7+...+x^2+1)
#include <cstdint>
#include <string>
#include <vector>

namespace crc8::gf2 {

using Poly = std::uint32_t;

// -1 for the zero polynomial.
int degree(Poly p);

// Remainder of a divided by the non-zero b.
Poly mod(Poly a, Poly b);

// a * b mod m, for a and b already reduced modulo m (m of degree 1 to 31).
Poly mulMod(Poly a, Poly b, Poly m);

// x^e mod m.
Poly xPowMod(std::uint64_t e, Poly m);

// Irreducible factors in increasing order of their words, with their multiplicities.
// 0 and 1 have none.
struct Factor {
    Poly poly;
    int multiplicity;
};
std::vector<Factor> factor(Poly p);

bool isIrreducible(Poly p);

// The least e >= 1 with p dividing x^e - 1; 0 when there is none (x divides p, or p is
// 0 or 1). A polynomial of degree n has a period of at most 2^n - 1, found here by
// stepping through the powers of x, so p may be of degree 20 at most (0 above).
std::uint64_t period(Poly p);

// The period of f^m for an irreducible f: the period of f times the least power of 2
// that is >= m ((x+1)^2 has period 2, (x+1)^8 period 8); 0 for the factor x.
std::uint64_t period(const Factor &f);

// The period of the product of distinct irreducible powers: the least common multiple
// of their periods; 0 when x is among them. For a word p, equal to period(p).
std::uint64_t period(const std::vector<Factor> &factors);

// Irreducible of degree n with period 2^n - 1.
bool isPrimitive(Poly p);

// A factor f^m is primitive when f is and m is 1: a repeated factor never is.
bool isPrimitive(const Factor &f);

// p with its factors x taken out: x^3 + x becomes x^2 + 1.
Poly oddPart(Poly p);

// "x^8+x^2+x+1"; "0" for the zero polynomial.
std::string text(Poly p);

// The factors written as a product: "(x+1)(x^7+x^6+x^5+x^4+x^3+x^2+1)", "x^8",
// "(x+1)^8"; a single factor of multiplicity one stands without brackets.
std::string factorsText(const std::vector<Factor> &factors);

} // namespace crc8::gf2
