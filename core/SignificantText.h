#pragma once
// A fraction num / den (0 < num <= den, or any num with num < 10 den) rounded half to
// even to `significant` digits and written as printf's %g would write that value:
// "0.0078125", "3.90625e-05", "1". Exact for any integer type with the usual operators
// (128-bit integers, GMP's), given its decimal digits by `decimal`.
//
//   significantDigits<Count>(1, 128, 9, toDecimal) == "0.0078125"
#include <cstdio>
#include <string>

namespace crc8 {

template <typename Int, typename Decimal>
std::string significantDigits(const Int &num, const Int &den, int significant, Decimal decimal)
{
    if (num == 0)
        return "0";
    // num / den = t / den * 10^e with den <= t < 10 den; the digits are t * 10^(sig-1) / den.
    Int t = num;
    int e = 0;
    while (t < den) {
        t *= 10;
        --e;
    }
    Int scale = 1;
    for (int i = 1; i < significant; ++i)
        scale *= 10;
    Int q = t * scale / den;
    const Int r = t * scale % den;
    if (2 * r > den || (2 * r == den && q % 2 == 1))
        ++q;
    if (q == scale * 10) {
        q = scale;
        ++e;
    }
    const std::string digits = decimal(q);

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

} // namespace crc8
