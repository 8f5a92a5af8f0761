#include "core/Crc8.h"

namespace crc8 {

void ByteCRC(std::uint32_t &CRC, std::uint8_t Ch, const GenPolyFn &genPoly)
{
    const int g = genPoly();
    // Bits above bit 7 never reach the bits below: the low byte alone is stepped.
    auto reg = static_cast<std::uint8_t>(CRC ^ Ch);
    for (int i = 0; i < 8; ++i)
        reg = shiftStep(reg, g);
    CRC = reg;
}

std::uint32_t BlockCRC(const std::uint8_t *Block, std::int32_t BlockLen, const GenPolyFn &genPoly)
{
    std::uint32_t CRC = 0;
    for (std::int32_t i = 0; i < BlockLen; ++i)
        ByteCRC(CRC, Block[i], genPoly);
    return CRC;
}

std::uint8_t referenceCrc(const std::uint8_t *data, std::size_t len, int genPoly)
{
    // Polynomial division one bit at a time: shift each message bit into a 9-bit
    // remainder and subtract (XOR) the generator whenever x^8 appears.
    unsigned rem = 0;
    const auto feed = [&](unsigned bit) {
        rem = (rem << 1) | bit;
        if (rem & 0x100u)
            rem ^= static_cast<unsigned>(genPoly) | 0x100u;
    };
    for (std::size_t i = 0; i < len; ++i)
        for (int b = 7; b >= 0; --b)
            feed((data[i] >> b) & 1u);
    for (int b = 0; b < 8; ++b)
        feed(0);
    return static_cast<std::uint8_t>(rem);
}

} // namespace crc8
