#include "core/Hunt.h"

#include "core/CodePage.h"
#include "core/Gf2Poly.h"

namespace crc8 {

std::uint8_t flipsRemainder(const std::vector<std::uint8_t> &bitRemainders, const std::vector<int> &positions)
{
    std::uint8_t r = 0;
    for (const int p : positions)
        if (p >= 0 && static_cast<std::size_t>(p) < bitRemainders.size())
            r ^= bitRemainders[static_cast<std::size_t>(p)];
    return r;
}

int HuntTable::minimumWeight() const
{
    for (int k = 1; k <= kMaxHuntBits; ++k)
        if (!errors[static_cast<std::size_t>(k)].empty())
            return k;
    return 0;
}

HuntTable huntUndetected(int generator, int frameBytes)
{
    HuntTable t;
    t.generator = generator;
    if (generator < 0x100 || generator > 0x1FF || frameBytes < 2 || frameBytes > kMaxDataLength + 1)
        return t;
    t.frameBytes = frameBytes;

    const std::vector<std::uint8_t> bits = bitSyndromes(generator, frameBytes);
    const int n = static_cast<int>(bits.size());

    // Step i takes the term x^i, the frame's bit n-1-i. A subset DP over the terms taken
    // so far: (j, v) is reached when j distinct terms XOR to v, and it remembers the
    // step that first reached it and the value before, so following that chain back
    // gives strictly falling terms. Reaching (k, 0) first means the error of k bits with
    // the lowest top term, which starts at x^0 (else it could be moved down).
    constexpr int kNone = -1;
    std::array<std::array<std::int16_t, 256>, kMaxHuntBits + 1> step{};
    std::array<std::array<std::uint8_t, 256>, kMaxHuntBits + 1> before{};
    for (auto &row : step)
        row.fill(static_cast<std::int16_t>(kNone));
    step[0][0] = static_cast<std::int16_t>(n); // the empty set, before every step

    int open = kMaxHuntBits; // weights whose error is still to be found
    for (int i = 0; i < n && open > 0; ++i) {
        const std::uint8_t s = bits[static_cast<std::size_t>(n - 1 - i)];
        for (int j = std::min(i + 1, kMaxHuntBits); j >= 1; --j) {
            auto &to = step[static_cast<std::size_t>(j)];
            const auto &from = step[static_cast<std::size_t>(j - 1)];
            auto &back = before[static_cast<std::size_t>(j)];
            for (int v = 0; v < 256; ++v) {
                if (from[static_cast<std::size_t>(v)] == kNone)
                    continue;
                const auto w = static_cast<std::size_t>(v ^ s);
                if (to[w] != kNone)
                    continue;
                to[w] = static_cast<std::int16_t>(i);
                back[w] = static_cast<std::uint8_t>(v);
                if (w == 0)
                    --open;
            }
        }
    }

    for (int k = 1; k <= kMaxHuntBits; ++k) {
        if (step[static_cast<std::size_t>(k)][0] == kNone)
            continue;
        std::vector<int> positions;
        int v = 0;
        for (int j = k; j >= 1; --j) {
            const int i = step[static_cast<std::size_t>(j)][static_cast<std::size_t>(v)];
            positions.push_back(n - 1 - i);
            v = before[static_cast<std::size_t>(j)][static_cast<std::size_t>(v)];
        }
        t.errors[static_cast<std::size_t>(k)] = std::move(positions); // terms fall, so positions rise
    }
    return t;
}

HuntAnswer huntAnswer(const HuntTable &table, int k)
{
    if (k < 1 || k > kMaxHuntBits || table.frameBytes == 0)
        return HuntAnswer::OutOfRange;
    if (!table.errors[static_cast<std::size_t>(k)].empty())
        return HuntAnswer::Found;
    if (k % 2 == 1 && gf2::mod(static_cast<gf2::Poly>(table.generator), 0x3) == 0)
        return HuntAnswer::OddWithXPlus1;
    const int d = table.minimumWeight();
    if (d == 0 || k < d)
        return HuntAnswer::BelowDistance;
    return HuntAnswer::NoneOfThisSize;
}

} // namespace crc8
