#pragma once
// Parity, checksums and wider CRCs beside the link's CRC-8. Each code appends its check
// to the data; the channel may damage the whole codeword (data and check); the
// receiver runs its check over the whole received codeword, as the link's receiver
// runs its register over the data and the CRC byte:
//
//   parity      one bit after the data making the number of ones even; passes when the
//               count over the codeword is even.
//   sum8        one byte, the two's complement of the data's byte sum mod 256; passes
//               when all bytes sum to 0 mod 256.
//   inet16      the Internet checksum: the data as 16-bit words, most significant byte
//               first, an odd last byte padded with a zero low byte (the pad is not
//               sent); the check is the complement of their one's-complement sum S. In
//               one's complement 0000H and FFFFH are both zero: S is FFFFH (-0) for any
//               data that sums to a multiple of 65535 and 0000H (+0) only for all-zero
//               data, so the check is 0000H or FFFFH, sent as computed (no remapping).
//               The receiver adds every word, the check included, with end-around carry
//               and passes the result FFFFH (-0) alone. So a miss is a change of the
//               word sum by a multiple of 65535; the one exception, a received codeword
//               of all zeros (sum +0), needs at least 16 flipped bits.
//   fletcher16  two check bytes c0 = -(A + B), c1 = B (mod 255, each written 1..255),
//               A and B the running sums of the data; passes when both running sums over
//               the whole codeword are 0 mod 255 (the bytes 00H and FFH are both zero).
//   crc         a plain CRC of width 8, 16 or 32 as the link computes its own: most
//               significant bit first, register 0, no reflection, no final XOR, each bit
//               fed in at the top (the register holds M(x) x^w mod G); the CRC goes
//               after the data, and the codeword passes when the register run over all
//               of it ends at 0.
//
//   const crc8::codes::Code c = crc8::codes::inet16();
//   crc8::codes::Codeword w = crc8::codes::encode(c, bytes);    // data, then 2 bytes
//   crc8::codes::flip(w, 3);
//   crc8::codes::accepts(c, w);                                 // false: one bit is seen
//
// Bit positions count from 0 at the most significant bit of the first byte, as the
// link names them. Every code here is linear over its own group: flipping bit p adds a
// fixed element (its contribution) to the receiver's check value, which depends on the
// bit's value for the sums (a 0 becoming 1 adds, a 1 becoming 0 subtracts) and not for
// parity and CRCs; a damaged codeword passes exactly when the contributions cancel.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace crc8::codes {

enum class Family { Parity, Sum8, Inet16, Fletcher16, Crc };

struct Code {
    Family family = Family::Parity;
    int width = 1;          // check bits
    std::uint32_t poly = 0; // CRC only: the word without its top bit (07H, 1021H, 04C11DB7H)

    // "parity", "sum8", "inet16", "fletcher16", "crc8", "crc16", "crc32".
    std::string name() const;
    // The CRC's word as the user writes it: "107H", "11021H", "104C11DB7H"; "" for others.
    std::string wordText() const;
    friend bool operator==(const Code &, const Code &) = default;
};

Code parity();
Code sum8();
Code inet16();
Code fletcher16();
// width 8, 16 or 32; poly without the top bit.
Code crc(int width, std::uint32_t poly);
// The link's own CRC from its 9-bit word (100H..1FFH).
Code crc8Of(int word);

// The seven codes in the order the lab shows them, the CRC-8 with the link's word.
std::vector<Code> standardCodes(int crc8Word = 0x107);

// The one CRC routine of this file: M(x) x^w mod G over the first `bits` bits of `bytes`.
// Swap it here for a general width model; everything else asks through it.
std::uint32_t plainCrc(const Code &c, std::span<const std::uint8_t> bytes, int bits);

struct Codeword {
    std::vector<std::uint8_t> bytes; // the last byte may be partly used (parity)
    int bits = 0;                    // data bits + check bits
    int dataBits = 0;
};

Codeword encode(const Code &c, std::span<const std::uint8_t> data);
bool accepts(const Code &c, const Codeword &received);

bool bitAt(const Codeword &w, int p);
void flip(Codeword &w, int p);

// The group in which a code's check adds up, and the contribution of every position.
// Elements are packed into 32 bits: Z_2 for parity, Z_256, Z_65535, Z_255 x Z_255
// (packed as 256 a + b) and the XOR group of the CRC's width.
struct Group {
    enum Kind { Xor, Mod, ModPair } kind = Xor;
    std::uint32_t modulus = 2; // Mod, ModPair: the modulus; Xor: 2^width (0 for 2^32)
    int xorWidth = 1;

    std::uint32_t add(std::uint32_t a, std::uint32_t b) const;
    std::uint32_t neg(std::uint32_t a) const;
    std::uint32_t times(std::uint32_t a, int j) const; // j >= 0
    // Elements index an array of this size; 0 when the group is too large (32-bit CRC).
    std::uint32_t size() const;
};

Group groupOf(const Code &c);

// What flipping each position of the codeword adds to the receiver's check value.
std::vector<std::uint32_t> contributions(const Code &c, const Codeword &w);
// The same with every bit taken as 0 (the value a 0 -> 1 flip adds): for a random
// codeword a flip adds this or its negative with equal chance. Equal to contributions()
// for parity and CRCs.
std::vector<std::uint32_t> baseContributions(const Code &c, const Codeword &w);

// Whether flipping these distinct positions leaves the codeword passing.
bool missed(const Group &g, const std::vector<std::uint32_t> &contribution, std::span<const int> positions);

} // namespace crc8::codes
