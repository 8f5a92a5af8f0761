#pragma once
// Polynomial long division over GF(2), row by row as it is written on paper: the
// quotient above the bracket, the divisor left of it on the dividend's line, then under
// every nine-digit window that begins with 1 the divisor (underlined) and below it the
// next window: the exclusive-or less its leading zeros, with dividend digits brought
// down to make nine digits again. The dividend line itself serves as the first window.
// When no nine-digit window beginning with 1 is left, the last eight columns are the
// remainder, leading zeros kept.
//
//   const auto d = crc8::divide(crc8::kGen107, crc8::encodingDividend("12"));
//   d.remainder().digits == u"01110010"   // 72H, the CRC byte of "12"
//
// Columns count the dividend's digits from 0 at the left; digit i of a row stands in
// column firstColumn + i. Digit strings hold only '0' and '1'.
#include <QByteArray>
#include <QList>
#include <QString>

namespace crc8 {

enum class RowRole {
    Quotient,  // one digit per window position c, standing over column c + 8
    Dividend,
    Divisor,   // the generator written under a window, underlined
    Window,    // the exclusive-or above it, less leading zeros, plus brought-down digits
    Remainder, // the last eight columns
};

struct DivisionRow {
    RowRole role = RowRole::Dividend;
    int firstColumn = 0;
    QString digits;
    // Columns whose digit was copied down from the dividend into this row, ascending.
    QList<int> broughtDown;

    int lastColumn() const { return firstColumn + int(digits.size()) - 1; }
    friend bool operator==(const DivisionRow &, const DivisionRow &) = default;
};

struct LongDivision {
    QString divisor;         // nine digits, left of the bracket on the dividend's line
    QList<DivisionRow> rows; // top to bottom: quotient, dividend, the working lines, remainder

    // False for input that cannot be divided; such a division has no rows.
    bool isValid() const { return rows.size() >= 3; }
    const DivisionRow &quotient() const { return rows.front(); }
    const DivisionRow &dividend() const { return rows.at(1); }
    const DivisionRow &remainder() const { return rows.back(); }
};

// Divides a string of '0'/'1' digits by a generator word 100H..1FFH. A word without
// x^8, a dividend shorter than nine digits or with any other character gives an
// invalid (empty) division rather than a wrong one.
LongDivision divide(int generator, const QString &dividend);

// The bits of the bytes, most significant first: "12" -> "0011000100110010".
QString bitString(const QByteArray &bytes);

// What the sender divides: the data followed by eight zero bits.
QString encodingDividend(const QByteArray &data);

// What the receiver divides when nothing was damaged: the data followed by its CRC byte.
QString checkDividend(const QByteArray &data, int generator);

// The division of the student's own frame, for a worked-example figure. Up to
// kMaxFollowedDataBytes data bytes are divided; more is too long to follow by hand.
//
//   auto f = crc8::frameDivision(crc8::kGen107, QByteArray("abc"), crc8::FrameStep::Encoding);
//   // f.state == Drawn, f.division.remainder().digits == "01011111" (5FH)
inline constexpr int kMaxFollowedDataBytes = 8;

enum class FrameStep {
    Encoding, // the data bytes, then eight zero bits
    Checking, // the frame as received: data bytes and CRC byte
};

struct FrameDivision {
    enum class State { Drawn, NoFrame, TooLong };
    State state = State::NoFrame;
    LongDivision division;   // rows only when Drawn
    int appendedDigits = 0;  // the zeros the sender appended (Encoding)
    int dataBytes = 0;
    // What the simulator's CRC register leaves: the CRC byte (Encoding), or the
    // receiver's remainder (Checking). The register divides the frame times x^8, so
    // for a damaged frame it differs from the figure's remainder; both are 0 together.
    int registerRemainder = 0;
};

// bytes: the data (Encoding) or the whole frame (Checking). Empty data, or a frame of
// fewer than two bytes, is NoFrame.
FrameDivision frameDivision(int generator, const QByteArray &bytes, FrameStep step);

} // namespace crc8
