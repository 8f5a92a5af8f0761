#include "core/CodeSearch.h"

#include <algorithm>
#include <tuple>

namespace crc8::codes {
namespace {

struct Single {
    std::uint32_t value;
    int p;
    friend bool operator<(const Single &a, const Single &b) { return std::tie(a.value, a.p) < std::tie(b.value, b.p); }
};

struct Pair {
    std::uint32_t value;
    int p, q;
};

} // namespace

std::vector<int> smallestMiss(const Code &c, const Codeword &w)
{
    const Group g = groupOf(c);
    const auto v = contributions(c, w);
    const int n = w.dataBits;
    const auto at = [&](int p) { return v[static_cast<std::size_t>(p)]; };

    for (int p = 0; p < n; ++p)
        if (at(p) == 0)
            return {p};

    std::vector<Single> singles;
    singles.reserve(static_cast<std::size_t>(n));
    for (int p = 0; p < n; ++p)
        singles.push_back({at(p), p});
    std::sort(singles.begin(), singles.end());
    const auto singlesOf = [&](std::uint32_t value) {
        return std::equal_range(singles.begin(), singles.end(), Single{value, -1},
                                [](const Single &a, const Single &b) { return a.value < b.value; });
    };

    // Two flips that cancel in opposite directions first (a byte's bit up, another's
    // down): the sums' classic blind spot. Then any pair, such as sum8's two top bits
    // going up together (+128 + 128 = 256).
    for (const bool opposite : {true, false})
        for (int p = 0; p < n; ++p) {
            const auto [lo, hi] = singlesOf(g.neg(at(p)));
            for (auto it = lo; it != hi; ++it)
                if (it->p > p && (!opposite || it->value != at(p)))
                    return {p, it->p};
        }

    if (n > kMaxSearchDataBits)
        return {};
    std::vector<Pair> pairs;
    pairs.reserve(static_cast<std::size_t>(n) * static_cast<std::size_t>(std::max(n - 1, 0)) / 2);
    for (int p = 0; p < n; ++p)
        for (int q = p + 1; q < n; ++q) {
            const std::uint32_t s = g.add(at(p), at(q));
            pairs.push_back({s, p, q});
            const auto [lo, hi] = singlesOf(g.neg(s));
            for (auto it = lo; it != hi; ++it)
                if (it->p > q) // each 3-set once, at its first two positions
                    return {p, q, it->p};
        }

    // Pairs in the order made (by first, then second position), each against the
    // sorted list; the first 4-set found.
    std::vector<Pair> sorted = pairs;
    std::sort(sorted.begin(), sorted.end(), [](const Pair &a, const Pair &b) { return a.value < b.value; });
    for (const Pair &a : pairs) {
        const std::uint32_t want = g.neg(a.value);
        auto it = std::lower_bound(sorted.begin(), sorted.end(), Pair{want, -1, -1},
                                   [](const Pair &x, const Pair &y) { return x.value < y.value; });
        for (; it != sorted.end() && it->value == want; ++it)
            if (it->p > a.q) { // disjoint, and the 4-set met at its first pair
                return {a.p, a.q, it->p, it->q};
            }
    }
    return {};
}

} // namespace crc8::codes
