#pragma once
// A CRC of any width from 3 to 32 in the usual parameter model: width, polynomial in
// normal form without its top bit, initial register, reflected input, reflected output
// and final XOR. TableCrc runs one byte a step through a 256-entry table; bitwiseCrc is
// the plain one-bit-a-step definition it is checked against.
//
//   const crc8::CrcParams hdlc{32, 0x04C11DB7, 0xFFFFFFFF, true, true, 0xFFFFFFFF};
//   crc8::TableCrc crc(hdlc);
//   std::uint32_t c = crc(digits, 9);        // 0xCBF43926, the check value
//
// The link's own CRC-8 is {8, G & 0xFF, 0, false, false, 0}: the same values as
// crc8::BlockCRC with the word G.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace crc8 {

inline constexpr int kMinCrcWidth = 3;
inline constexpr int kMaxCrcWidth = 32;

struct CrcParams {
    int width = 8;
    std::uint32_t poly = 0x07; // x^width is implicit
    std::uint32_t init = 0;    // as the register holds it before any bit, never reflected
    bool refin = false;        // each byte enters least significant bit first
    bool refout = false;       // the register is reflected before the final XOR
    std::uint32_t xorout = 0;
    friend bool operator==(const CrcParams &, const CrcParams &) = default;
};

// The low `width` bits set (width 1..32).
std::uint32_t widthMask(int width);

// The low `bits` bits of v in reverse order.
std::uint32_t reflectBits(std::uint32_t v, int bits);

// Empty when the parameters describe a CRC; otherwise the reason in one line:
// "width must be 3 to 32, not 2", "poly 1FF is wider than 8 bits".
std::string paramsProblem(const CrcParams &p);

// The byte-wise engine. Parameters must have passed paramsProblem().
class TableCrc
{
public:
    explicit TableCrc(const CrcParams &p);

    std::uint32_t operator()(const std::uint8_t *data, std::size_t len) const { return finish(update(start(), data, len)); }

    // In pieces: the register runs in the engine's own form between start() and finish().
    std::uint32_t start() const { return m_start; }
    std::uint32_t update(std::uint32_t reg, const std::uint8_t *data, std::size_t len) const;
    std::uint32_t finish(std::uint32_t reg) const;

    const CrcParams &params() const { return m_p; }

private:
    CrcParams m_p;
    std::array<std::uint32_t, 256> m_table{};
    std::uint32_t m_start = 0;
    int m_shift = 0; // a register not reflected sits in the top bits of the word
};

// One bit a step, by the definition.
std::uint32_t bitwiseCrc(const CrcParams &p, const std::uint8_t *data, std::size_t len);

// The CRC of the nine bytes "123456789".
std::uint32_t checkValue(const CrcParams &p);

// What the register holds (reflected as the output is) after a correct codeword, before
// the final XOR: the catalogue's residue. 0 for every CRC without a final XOR.
std::uint32_t residue(const CrcParams &p);

// "04C11DB7": the value in hex, as many digits as the width needs.
std::string hexOfWidth(std::uint32_t v, int width);

} // namespace crc8
