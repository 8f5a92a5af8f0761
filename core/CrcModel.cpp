/*
 * Computes CRCs of 3 to 32 bits in two ways: a table engine that takes a byte a step, and a
 * register fed bit by bit. Both rely on parameters that paramsProblem accepts, since their shifts
 * assume a width in range. In the engine a register goes from start through update, in as many
 * pieces as the data has, to finish; until then it is mirrored or left-aligned and is not yet a
 * CRC.
 */
#include "core/CrcModel.h"

#include <cstdio>

namespace crc8 {

std::uint32_t widthMask(int width)
{
    // Width 32 is a case of its own because shifting a 32-bit one by 32 is undefined. Width 5
    // gives 32 - 1 = 1F.
    return width >= 32 ? 0xFFFFFFFFu : (1u << width) - 1u;
}

std::uint32_t reflectBits(std::uint32_t v, int bits)
{
    std::uint32_t r = 0;
    for (int i = 0; i < bits; ++i, v >>= 1)
        r = (r << 1) | (v & 1u);
    return r;
}

std::string hexOfWidth(std::uint32_t v, int width)
{
    char buf[16];
    // The digit count rounds up: width 5 takes (5 + 3) / 4 = 2 digits, width 32 takes 8.
    std::snprintf(buf, sizeof buf, "%0*X", (width + 3) / 4, v);
    return buf;
}

std::string paramsProblem(const CrcParams &p)
{
    if (p.width < kMinCrcWidth || p.width > kMaxCrcWidth)
        return "width must be 3 to 32, not " + std::to_string(p.width);
    const std::uint32_t mask = widthMask(p.width);
    const auto wider = [&](const char *what, std::uint32_t v) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "%s %X is wider than %d bits", what, v, p.width);
        return std::string(buf);
    };
    if (p.poly & ~mask)
        return wider("poly", p.poly);
    if (p.init & ~mask)
        return wider("init", p.init);
    if (p.xorout & ~mask)
        return wider("xorout", p.xorout);
    return {};
}

TableCrc::TableCrc(const CrcParams &p) : m_p(p)
{
    if (p.refin) {
        // Bits leave at the right here, so the polynomial is mirrored: 07 at width 8 becomes E0.
        const std::uint32_t rpoly = reflectBits(p.poly, p.width);
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i;
            for (int k = 0; k < 8; ++k)
                r = (r & 1u) ? (r >> 1) ^ rpoly : r >> 1;
            m_table[i] = r;
        }
        m_start = reflectBits(p.init, p.width);
    } else {
        m_shift = 32 - p.width;
        // Left-aligning puts the register's top bit at bit 31 whatever the width, so a width below
        // 8 can still take a whole byte per step.
        const std::uint32_t top = p.poly << m_shift;
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k)
                r = (r & 0x80000000u) ? (r << 1) ^ top : r << 1;
            m_table[i] = r;
        }
        m_start = p.init << m_shift;
    }
}

std::uint32_t TableCrc::update(std::uint32_t reg, const std::uint8_t *data, std::size_t len) const
{
    if (m_p.refin) {
        for (std::size_t i = 0; i < len; ++i)
            reg = (reg >> 8) ^ m_table[(reg ^ data[i]) & 0xFFu];
    } else {
        for (std::size_t i = 0; i < len; ++i)
            reg = (reg << 8) ^ m_table[(reg >> 24) ^ data[i]];
    }
    return reg;
}

std::uint32_t TableCrc::finish(std::uint32_t reg) const
{
    // A reflected engine holds the register reflected already.
    if (!m_p.refin)
        reg >>= m_shift;
    if (m_p.refin != m_p.refout)
        reg = reflectBits(reg, m_p.width);
    return (reg ^ m_p.xorout) & widthMask(m_p.width);
}

namespace {

// One bit into a register of `width` bits, most significant bit first.
std::uint32_t shiftIn(std::uint32_t reg, unsigned bit, const CrcParams &p)
{
    const unsigned top = (reg >> (p.width - 1)) & 1u;
    reg = (reg << 1) & widthMask(p.width);
    // The data bit meets the register's top bit, so no zero bits have to follow the data.
    return (top ^ bit) ? reg ^ p.poly : reg;
}

} // namespace

std::uint32_t bitwiseCrc(const CrcParams &p, const std::uint8_t *data, std::size_t len)
{
    std::uint32_t reg = p.init;
    for (std::size_t i = 0; i < len; ++i)
        for (int k = 0; k < 8; ++k)
            reg = shiftIn(reg, p.refin ? (data[i] >> k) & 1u : (data[i] >> (7 - k)) & 1u, p);
    if (p.refout)
        reg = reflectBits(reg, p.width);
    return reg ^ p.xorout;
}

std::uint32_t checkValue(const CrcParams &p)
{
    // An array rather than a string literal, so sizeof is 9 with no closing null.
    static constexpr std::uint8_t digits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    return TableCrc(p)(digits, sizeof digits);
}

std::uint32_t residue(const CrcParams &p)
{
    // The register after a correct codeword is what the final XOR, read back in as the
    // last `width` bits, leaves in a register that starts from it.
    std::uint32_t reg = p.refout ? reflectBits(p.xorout, p.width) : p.xorout;
    for (int k = 0; k < p.width; ++k)
        reg = shiftIn(reg, 0, p);
    return p.refin ? reflectBits(reg, p.width) : reg;
}

} // namespace crc8
