#pragma once
// The byte-wise CRC routine taken apart: for every byte the exclusive-or of the byte
// into the register, then eight shift steps, each with the register before it, its top
// bit, whether the generator is folded in and the register after it. Beside it the long
// division that those steps perform, and the 256-entry table that does a byte's eight
// steps in one lookup.
//
//   const crc8::Trace t = crc8::traceCrc(crc8::kGen107, QByteArray("abc"));
//   t.result() == 0x5F;                        // the CRC the sender appends
//   t.table[t.perByte[1].index] == t.perByte[1].registerOut;
//   crc8::divisionColumn(t, 9) == 9;           // step 9 decides quotient digit 9
//
// Contract: the register starts at 0 and runs over the bytes followed by nothing, so the
// last register is the remainder of M(x)·x^8 divided by G(x), and that is the division
// kept here (the bytes' bits followed by eight zero digits). Step k (0-based over all
// bits) is column k of that division: its top bit is the digit the division meets in
// column k, and the generator is folded in exactly where the division writes the
// divisor under column k. Between bytes the register is the remainder of the division
// of the bytes so far, times x^8. The sender traces its data bytes (the last register is
// the CRC); the receiver traces the whole frame (the last register is its remainder, 0
// for an undamaged frame). A word outside 100H..1FFH, or more than kMaxTraceBytes bytes,
// gives an empty trace (isValid() false).
#include "core/LongDivision.h"

#include <QByteArray>
#include <QList>

#include <array>
#include <cstdint>

namespace crc8 {

// A whole frame of the simulator: the longest data and its CRC byte.
inline constexpr int kMaxTraceBytes = 168;

struct TraceStep {
    int byteIndex = 0;          // 0-based index of the byte the step belongs to
    int bit = 7;                // the bit of that byte this step brings in, 7 first
    std::uint8_t before = 0;    // the register at the start of the step
    bool top = false;           // bit 7 of `before`: the bit that leaves the register
    bool feedback = false;      // the generator is folded in (always equal to `top`)
    std::uint8_t after = 0;     // the register after the step
};

struct TraceByte {
    std::uint8_t value = 0;       // the byte, Ch
    std::uint8_t registerIn = 0;  // the register before the byte
    std::uint8_t index = 0;       // registerIn ^ value: the register after CRC ^= Ch, the table index
    std::uint8_t registerOut = 0; // the register after the byte's eight steps
};

struct Trace {
    int generator = 0;
    QByteArray bytes;
    QList<TraceByte> perByte;
    QList<TraceStep> steps;          // eight per byte, in order
    LongDivision division;           // of the bytes followed by eight zero digits
    std::array<std::uint8_t, 256> table{}; // table[r] = r after eight steps
    QList<int> stepRow;              // divisionRow() of every step

    bool isValid() const { return !perByte.isEmpty(); }
    // The last register: the CRC of the bytes, 0 for an empty trace.
    std::uint8_t result() const { return perByte.isEmpty() ? 0 : perByte.back().registerOut; }
};

// The 256 registers that the eight steps leave for each register value at the start of
// a byte (after the byte was folded in).
std::array<std::uint8_t, 256> crcTable(int generator);

Trace traceCrc(int generator, const QByteArray &bytes);

// Where step k stands in the division: its column, and the row that shows it. A step
// that folds the generator in is the divisor row written under column k; one that does
// not is the working line after the last subtraction before it (the dividend before the
// first). -1 for a step the trace does not have.
int divisionColumn(const Trace &trace, int step);
int divisionRow(const Trace &trace, int step);

// A point in the listing's run, as a student steps through it. Position 0 is before the
// first byte; then each byte takes nine positions: its `CRC ^= Ch`, then its eight
// steps. The last position, positionCount(t) - 1, is after the last step.
enum class ListingLine {
    Entry,   // nothing run yet
    XorIn,   // CRC ^= Ch;
    Shift,   // CRC = (CRC << 1) ^ genPoly;  (the if taken)
    Plain,   // CRC <<= 1;                   (the else)
};

struct TracePoint {
    ListingLine line = ListingLine::Entry;
    int byteIndex = -1;       // the byte being worked on, -1 at Entry
    int step = -1;            // the step just made (Shift/Plain), else -1
    int i = -1;               // the loop variable of that step, 0..7, else -1
    std::uint8_t reg = 0;     // the register once the line has run
    int stepsDone = 0;        // bit steps made so far
};

int positionCount(const Trace &trace);
TracePoint pointAt(const Trace &trace, int position);
// The position after the last step of the byte that `position` lies in (or the first
// byte, from the start); the end stays the end.
int nextByteBoundary(const Trace &trace, int position);

} // namespace crc8
