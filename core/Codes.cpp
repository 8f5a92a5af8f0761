/*
 * Implements five families of check in two parallel forms. encode() and accepts() work on real
 * bytes, while groupOf() and contributions() restate the same receiver arithmetic as group
 * elements, so that missed() can judge a set of flips by one sum. The two forms must agree: a
 * change to a family's arithmetic belongs in encode(), accepts(), groupOf() and contributionAt()
 * alike. Contributions have to be taken from the codeword before it is damaged, since for the sums
 * their sign depends on the original bits.
 */
#include "core/Codes.h"

#include <cstdio>

namespace crc8::codes {
namespace {

// Shifting a 32-bit value by 32 is undefined in C++, so width 32 is answered apart.
std::uint32_t widthMask(int width) { return width >= 32 ? 0xFFFFFFFFu : (1u << width) - 1u; }

// Byte i of a codeword of `bytes` data bytes: the column its bits fall into in the
// one's-complement word sum (high byte 8..15, low byte 0..7). The check word starts a
// word of its own after the (padded) data.
int inetColumnBase(int byteIndex, int dataBytes)
{
    if (byteIndex < dataBytes)
        return byteIndex % 2 == 0 ? 8 : 0;
    // Index parity would go wrong after odd data: with 3 data bytes the check's high byte has
    // index 3, yet it opens a new word and so counts in columns 8..15.
    return byteIndex == dataBytes ? 8 : 0;
}

// Folding the carry after each word keeps s within 16 bits, and one fold is enough: FFFFH + FFFFH
// = 1FFFEH folds to FFFFH. Empty data gives 0.
std::uint32_t inetSum(std::span<const std::uint8_t> data)
{
    std::uint32_t s = 0;
    for (std::size_t i = 0; i < data.size(); i += 2) {
        const std::uint32_t word = (std::uint32_t{data[i]} << 8) | (i + 1 < data.size() ? data[i + 1] : 0u);
        s += word;
        s = (s & 0xFFFFu) + (s >> 16);
    }
    return s;
}

// Contribution of a 0 -> 1 flip at position p (sign +1); `negative` for 1 -> 0.
std::uint32_t contributionAt(const Code &c, const Group &g, const Codeword &w, int p, bool negative,
                             const std::vector<std::uint32_t> &syndromes)
{
    // Position 10, for example, is byte 1, bit 5, worth 32.
    const int byte = p / 8, bit = 7 - p % 8;
    std::uint32_t v = 0;
    switch (c.family) {
    case Family::Parity:
        // Parity and CRC return before the sign is applied, because in an XOR group each element
        // is its own negative.
        return 1;
    case Family::Crc:
        return syndromes[static_cast<std::size_t>(p)];
    case Family::Sum8:
        v = 1u << bit;
        break;
    case Family::Inet16:
        v = 1u << (bit + inetColumnBase(byte, w.dataBits / 8));
        break;
    case Family::Fletcher16: {
        // A byte enters the second running sum once for itself and once for each byte after it, so
        // the last byte weighs 1. In a 3-byte codeword the lowest bit of the first byte gives 1
        // and 3, packed as 103H.
        const std::uint32_t weight = static_cast<std::uint32_t>(static_cast<int>(w.bytes.size()) - byte) % 255u;
        const std::uint32_t a = (1u << bit) % 255u;
        v = a << 8 | a * weight % 255u;
        break;
    }
    }
    return negative ? g.neg(v) : v;
}

// x^(N - 1 - p + width) mod G for every position p: what the register run over the
// whole codeword is left with by bit p alone.
std::vector<std::uint32_t> crcSyndromes(const Code &c, int bits)
{
    std::vector<std::uint32_t> r(static_cast<std::size_t>(bits));
    const std::uint32_t mask = widthMask(c.width), top = 1u << (c.width - 1);
    std::uint32_t v = c.poly & mask; // x^width mod G: the last bit's
    // Runs from the last bit to the first, because each earlier bit is shifted once more. With
    // polynomial 07H the last three positions get 1CH, 0EH and 07H.
    for (int p = bits - 1; p >= 0; --p) {
        r[static_cast<std::size_t>(p)] = v;
        v = ((v << 1) ^ ((v & top) ? c.poly : 0u)) & mask;
    }
    return r;
}

} // namespace

std::string Code::name() const
{
    switch (family) {
    case Family::Parity:
        return "parity";
    case Family::Sum8:
        return "sum8";
    case Family::Inet16:
        return "inet16";
    case Family::Fletcher16:
        return "fletcher16";
    case Family::Crc:
        return "crc" + std::to_string(width);
    }
    return {};
}

std::string Code::wordText() const
{
    if (family != Family::Crc)
        return {};
    char buf[24];
    // The star takes the digit count from the width, which keeps leading zeros: 04C11DB7H needs
    // all 8 digits after the 1. The longest text, 10 characters and the terminator, fits the
    // buffer.
    std::snprintf(buf, sizeof buf, "1%0*XH", width / 4, static_cast<unsigned>(poly));
    return buf;
}

Code parity() { return {Family::Parity, 1, 0}; }
Code sum8() { return {Family::Sum8, 8, 0}; }
Code inet16() { return {Family::Inet16, 16, 0}; }
Code fletcher16() { return {Family::Fletcher16, 16, 0}; }
// The mask also drops a top bit passed by mistake: crc(16, 0x11021) stores 1021H.
Code crc(int width, std::uint32_t poly) { return {Family::Crc, width, poly & widthMask(width)}; }
Code crc8Of(int word) { return crc(8, static_cast<std::uint32_t>(word) & 0xFFu); }

std::vector<Code> standardCodes(int crc8Word)
{
    return {parity(), sum8(), inet16(), fletcher16(), crc8Of(crc8Word), crc(16, 0x1021), crc(32, 0x04C11DB7)};
}

std::uint32_t plainCrc(const Code &c, std::span<const std::uint8_t> bytes, int bits)
{
    const std::uint32_t mask = widthMask(c.width), top = 1u << (c.width - 1);
    std::uint32_t reg = 0;
    for (int p = 0; p < bits; ++p) {
        const bool in = (bytes[static_cast<std::size_t>(p / 8)] >> (7 - p % 8)) & 1u;
        // The incoming bit meets the bit leaving the top, so no zero bits need to follow the data.
        // The single byte 01H with polynomial 07H leaves the register at 0 for seven steps and
        // ends at 07H.
        const bool feedback = ((reg & top) != 0) != in;
        reg = (reg << 1) & mask;
        if (feedback)
            reg ^= c.poly;
    }
    return reg;
}

Codeword encode(const Code &c, std::span<const std::uint8_t> data)
{
    Codeword w;
    w.bytes.assign(data.begin(), data.end());
    w.dataBits = 8 * static_cast<int>(data.size());
    w.bits = w.dataBits + c.width;
    switch (c.family) {
    case Family::Parity: {
        int ones = 0;
        for (const auto b : data)
            ones += __builtin_popcount(b);
        // The parity bit sits at the top of an extra byte, which makes its position dataBits. The
        // other 7 bits are padding outside w.bits. 61H has three ones, so 80H is appended.
        w.bytes.push_back(static_cast<std::uint8_t>((ones % 2) << 7));
        break;
    }
    case Family::Sum8: {
        unsigned s = 0;
        for (const auto b : data)
            s += b;
        // Unsigned negation wraps, and its low byte is the complement: 61H + 62H = C3H gives 3DH,
        // and the three add up to 100H.
        w.bytes.push_back(static_cast<std::uint8_t>(-s & 0xFFu));
        break;
    }
    case Family::Inet16: {
        const std::uint32_t check = ~inetSum(data) & 0xFFFFu;
        w.bytes.push_back(static_cast<std::uint8_t>(check >> 8));
        w.bytes.push_back(static_cast<std::uint8_t>(check & 0xFFu));
        break;
    }
    case Family::Fletcher16: {
        unsigned a = 0, b = 0;
        for (const auto d : data) {
            a = (a + d) % 255u;
            b = (b + a) % 255u;
        }
        // For 61H 62H the sums end at A = 195, B = 37, so the check bytes are 23 and 37. The
        // receiver then gets A = 218, B = 0 after the first and A = 0, B = 0 after the second.
        w.bytes.push_back(static_cast<std::uint8_t>(255u - (a + b) % 255u));
        w.bytes.push_back(static_cast<std::uint8_t>(b == 0 ? 255u : b));
        break;
    }
    case Family::Crc: {
        // The register is written high byte first, so running on through these bytes cancels it to
        // 0.
        const std::uint32_t r = plainCrc(c, data, w.dataBits);
        w.bytes.resize(w.bytes.size() + static_cast<std::size_t>(c.width / 8), 0);
        for (int i = 0; i < c.width / 8; ++i)
            w.bytes[data.size() + static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(r >> (c.width - 8 - 8 * i));
        break;
    }
    }
    return w;
}

bool accepts(const Code &c, const Codeword &received)
{
    const std::span<const std::uint8_t> all(received.bytes);
    switch (c.family) {
    case Family::Parity: {
        int ones = 0;
        // Stops at received.bits, leaving the padding of the last byte out of the count.
        for (int p = 0; p < received.bits; ++p)
            ones += bitAt(received, p);
        return ones % 2 == 0;
    }
    case Family::Sum8: {
        unsigned s = 0;
        for (const auto b : all)
            s += b;
        return (s & 0xFFu) == 0;
    }
    case Family::Inet16: {
        // Data and check are summed apart because odd data is padded: one pass over all bytes
        // would pair the last data byte with the check's high byte.
        const std::size_t d = static_cast<std::size_t>(received.dataBits / 8);
        std::uint32_t s = inetSum(all.first(d));
        s += (std::uint32_t{all[d]} << 8) | all[d + 1];
        s = (s & 0xFFFFu) + (s >> 16);
        return s == 0xFFFFu;
    }
    case Family::Fletcher16: {
        unsigned a = 0, b = 0;
        for (const auto d : all) {
            a = (a + d) % 255u;
            b = (b + a) % 255u;
        }
        return a == 0 && b == 0;
    }
    case Family::Crc:
        return plainCrc(c, all, received.bits) == 0;
    }
    return false;
}

bool bitAt(const Codeword &w, int p)
{
    return (w.bytes[static_cast<std::size_t>(p / 8)] >> (7 - p % 8)) & 1u;
}

void flip(Codeword &w, int p)
{
    w.bytes[static_cast<std::size_t>(p / 8)] ^= static_cast<std::uint8_t>(0x80u >> (p % 8));
}

// Operands must already be reduced, since one subtraction is all that is done. In ModPair the
// halves are added apart so that no carry crosses between them: 103H + FEFCH gives 255 in both,
// hence 0.
std::uint32_t Group::add(std::uint32_t a, std::uint32_t b) const
{
    switch (kind) {
    case Xor:
        return a ^ b;
    case Mod: {
        const std::uint32_t s = a + b; // both below the modulus
        return s >= modulus ? s - modulus : s;
    }
    case ModPair: {
        std::uint32_t hi = (a >> 8) + (b >> 8), lo = (a & 0xFFu) + (b & 0xFFu);
        hi = hi >= modulus ? hi - modulus : hi;
        lo = lo >= modulus ? lo - modulus : lo;
        return hi << 8 | lo;
    }
    }
    return 0;
}

// Zero maps to 0 and not to the modulus. Each element thus has a single representation, which the
// equality tests and searches on these values rely on.
std::uint32_t Group::neg(std::uint32_t a) const
{
    switch (kind) {
    case Xor:
        return a;
    case Mod:
        return a == 0 ? 0 : modulus - a;
    case ModPair: {
        const std::uint32_t hi = a >> 8, lo = a & 0xFFu;
        return (hi == 0 ? 0 : modulus - hi) << 8 | (lo == 0 ? 0 : modulus - lo);
    }
    }
    return 0;
}

std::uint32_t Group::times(std::uint32_t a, int j) const
{
    std::uint32_t r = 0;
    for (int i = 0; i < j; ++i)
        r = add(r, a);
    return r;
}

std::uint32_t Group::size() const
{
    switch (kind) {
    case Xor:
        return xorWidth > 16 ? 0 : 1u << xorWidth;
    case Mod:
        return modulus;
    // Packed pairs reach FEFEH, so an array indexed by them needs the full 65536 places although
    // fewer are used.
    case ModPair:
        return 1u << 16;
    }
    return 0;
}

Group groupOf(const Code &c)
{
    switch (c.family) {
    case Family::Parity:
        return {Group::Xor, 2, 1};
    case Family::Sum8:
        return {Group::Mod, 256, 0};
    case Family::Inet16:
        // The end-around carry makes 65536 count as 1, hence a modulus of 65535.
        return {Group::Mod, 65535, 0};
    case Family::Fletcher16:
        return {Group::ModPair, 255, 0};
    case Family::Crc:
        return {Group::Xor, c.width >= 32 ? 0u : 1u << c.width, c.width};
    }
    return {};
}

std::vector<std::uint32_t> contributions(const Code &c, const Codeword &w)
{
    const Group g = groupOf(c);
    const auto syn = c.family == Family::Crc ? crcSyndromes(c, w.bits) : std::vector<std::uint32_t>{};
    std::vector<std::uint32_t> v(static_cast<std::size_t>(w.bits));
    // The bit's present value picks the sign: the last bit of 61H is 1, so under sum8 flipping it
    // contributes 255, which is -1 mod 256.
    for (int p = 0; p < w.bits; ++p)
        v[static_cast<std::size_t>(p)] = contributionAt(c, g, w, p, bitAt(w, p), syn);
    return v;
}

std::vector<std::uint32_t> baseContributions(const Code &c, const Codeword &w)
{
    const Group g = groupOf(c);
    const auto syn = c.family == Family::Crc ? crcSyndromes(c, w.bits) : std::vector<std::uint32_t>{};
    std::vector<std::uint32_t> v(static_cast<std::size_t>(w.bits));
    for (int p = 0; p < w.bits; ++p)
        v[static_cast<std::size_t>(p)] = contributionAt(c, g, w, p, false, syn);
    return v;
}

// An empty set gives true. A repeated position would be added twice in the sums, although a second
// flip undoes the first.
bool missed(const Group &g, const std::vector<std::uint32_t> &contribution, std::span<const int> positions)
{
    std::uint32_t s = 0;
    for (const int p : positions)
        s = g.add(s, contribution[static_cast<std::size_t>(p)]);
    return s == 0;
}

} // namespace crc8::codes
