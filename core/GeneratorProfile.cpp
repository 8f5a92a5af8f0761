#include "core/GeneratorProfile.h"

#include "core/CodePage.h"
#include "core/Crc8.h"

#include <algorithm>
#include <bitset>

namespace crc8 {
namespace {

struct CatalogueEntry {
    int poly;
    std::uint8_t check;
    const char *name;
};

// The CRC-8 entries of the public catalogue of parametrised CRCs with init 0, no
// reflection and no final XOR.
constexpr CatalogueEntry kCatalogue[] = {
    {0x07, 0xF4, "CRC-8/SMBUS"},
    {0x1D, 0x37, "CRC-8/GSM-A"},
    {0x2F, 0x3E, "CRC-8/OPENSAFETY"},
    {0x9B, 0xEA, "CRC-8/LTE"},
    {0xD5, 0xBC, "CRC-8/DVB-S2"},
};

constexpr int kMaxFrameBits = 8 * (kMaxDataLength + 1);
constexpr int kMaxWeight = kMaxDistance - 1;

// Smallest frame length in bits at which some error of w bits passes, w = 1..kMaxWeight,
// or 0 when none does up to kMaxFrameBits (or none does before a 2-bit error passes,
// which caps every limit from d = 3 on). An error spanning m + 1 bits may be taken to
// start at the first bit (a shift does not change whether it passes), so it passes
// when s(0) ^ s(m) ^ (w - 2 remainders from positions 1 .. m-1) is 0, where s(m) is
// the receiver's remainder of x^m. sets[j] holds the XORs of j distinct remainders
// seen so far.
std::array<int, kMaxWeight + 1> firstMissingLengths(int word)
{
    std::array<int, kMaxWeight + 1> first{};
    std::array<std::bitset<256>, kMaxWeight - 1> sets{};
    sets[0].set(0);
    const unsigned s0 = static_cast<unsigned>(word) & 0xFFu; // x^8 mod G
    if (s0 == 0)
        first[1] = 1;
    unsigned s = s0;
    for (int m = 1; m < kMaxFrameBits; ++m) {
        s = shiftStep(static_cast<std::uint8_t>(s), word);
        const unsigned target = s0 ^ s;
        for (int w = 2; w <= kMaxWeight; ++w)
            if (first[static_cast<std::size_t>(w)] == 0 && sets[static_cast<std::size_t>(w - 2)].test(target))
                first[static_cast<std::size_t>(w)] = m + 1;
        for (std::size_t j = sets.size() - 1; j >= 1; --j)
            for (unsigned v = 0; v < 256; ++v)
                if (sets[j - 1].test(v))
                    sets[j].set(v ^ s);
        // x^e + 1 passes once the frame exceeds the period e (at most 255), so this ends
        // early, and a later first miss of more bits changes no limit.
        if (first[1] != 0 || first[2] != 0)
            break;
    }
    return first;
}

} // namespace

std::string catalogueName(int word)
{
    if (word < 0x100 || word > 0x1FF)
        return {};
    for (const auto &e : kCatalogue)
        if (e.poly == (word & 0xFF))
            return e.name;
    return {};
}

std::string factorsText(const GeneratorProfile &p)
{
    return gf2::factorsText(std::vector<gf2::Factor>(p.factors.begin(), p.factors.end()));
}

GeneratorProfile analyzeGenerator(int word)
{
    GeneratorProfile p;
    if (word < 0x100 || word > 0x1FF)
        return p;
    p.word = word;
    const auto g = static_cast<gf2::Poly>(word);
    const std::vector<gf2::Factor> factors = gf2::factor(g);
    for (const auto &f : factors)
        p.factors.push_back({f, gf2::period(f), gf2::isPrimitive(f)});
    p.divisibleByX = (g & 1u) == 0;
    p.divisibleByXPlus1 = gf2::mod(g, 0x3) == 0;
    p.period = gf2::period(factors);
    p.primitive = gf2::isPrimitive(g);

    const auto first = firstMissingLengths(word);
    int maxBits = kMaxFrameBits; // longest frame with no miss of fewer than d bits
    bool throughout = true;
    for (int d = 2; d <= kMaxWeight + 1; ++d) {
        const int missAt = first[static_cast<std::size_t>(d - 1)];
        if (missAt != 0 && missAt - 1 < maxBits) {
            maxBits = missAt - 1;
            throughout = false;
        }
        auto &limit = p.distance[static_cast<std::size_t>(d - 2)];
        limit.distance = d;
        limit.throughout = throughout;
        limit.dataBits = maxBits >= 8 ? maxBits - 8 : -1;
        limit.dataBytes = std::min(maxBits / 8 - 1, kMaxDataLength);
        if (limit.dataBytes < 1)
            limit.dataBytes = 0;
    }

    static constexpr std::uint8_t digits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    p.check = static_cast<std::uint8_t>(BlockCRC(digits, 9, [word] { return word; }));
    p.catalogueName = catalogueName(word);
    return p;
}

} // namespace crc8
