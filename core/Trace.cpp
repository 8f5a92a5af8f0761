/*
 * Records every shift step of the CRC register over a byte string and ties it to the long division
 * of the same bytes. traceCrc() runs the register, takes the division from divide(), then maps
 * each step to a division row. The functions after it read a finished Trace: pointAt() and
 * nextByteBoundary() treat the run as numbered positions, nine to a byte, with position 0 before
 * the first byte.
 */
#include "core/Trace.h"

#include "core/Crc8.h"

#include <algorithm>

namespace crc8 {

namespace {
constexpr int kPositionsPerByte = 9; // CRC ^= Ch, then eight steps
} // namespace

std::array<std::uint8_t, 256> crcTable(int generator)
{
    std::array<std::uint8_t, 256> t{};
    for (int r = 0; r < 256; ++r) {
        auto reg = static_cast<std::uint8_t>(r);
        // With 107H, r = 1 reaches 80H after seven shifts; the eighth drops that bit and folds in
        // 07H, so table[1] is 07H.
        for (int i = 0; i < 8; ++i)
            reg = shiftStep(reg, generator);
        t[static_cast<std::size_t>(r)] = reg;
    }
    return t;
}

Trace traceCrc(int generator, const QByteArray &bytes)
{
    Trace t;
    t.generator = generator;
    // A rejected input still carries its generator, but perByte stays empty, which is what
    // isValid() looks at.
    if (generator < 0x100 || generator > 0x1FF || bytes.isEmpty() || bytes.size() > kMaxTraceBytes)
        return t;
    t.bytes = bytes;
    t.table = crcTable(generator);
    t.perByte.reserve(bytes.size());
    t.steps.reserve(bytes.size() * 8);

    std::uint8_t reg = 0;
    for (qsizetype j = 0; j < bytes.size(); ++j) {
        TraceByte b;
        b.value = static_cast<std::uint8_t>(bytes[j]);
        b.registerIn = reg;
        b.index = reg ^ b.value;
        reg = b.index;
        for (int bit = 7; bit >= 0; --bit) {
            TraceStep s;
            s.byteIndex = int(j);
            s.bit = bit;
            s.before = reg;
            s.top = (reg & 0x80u) != 0;
            s.feedback = s.top;
            reg = shiftStep(reg, generator);
            s.after = reg;
            t.steps.append(s);
        }
        b.registerOut = reg;
        t.perByte.append(b);
    }

    t.division = divide(generator, encodingDividend(bytes));

    // Each divisor row belongs to the step of its column; a step without a subtraction
    // shows on the line that the last subtraction before it left.
    QList<int> divisorRowAt(t.steps.size(), -1);
    for (qsizetype r = 0; r < t.division.rows.size(); ++r) {
        const DivisionRow &row = t.division.rows.at(r);
        if (row.role == RowRole::Divisor && row.firstColumn < divisorRowAt.size())
            divisorRowAt[row.firstColumn] = int(r);
    }
    t.stepRow.reserve(t.steps.size());
    int working = 1; // the dividend
    for (qsizetype k = 0; k < t.steps.size(); ++k) {
        if (divisorRowAt[k] >= 0) {
            t.stepRow.append(divisorRowAt[k]);
            // The line a subtraction leaves is taken to be the row right after its divisor row;
            // steps that only shift point there until the next subtraction.
            working = divisorRowAt[k] + 1;
        } else {
            t.stepRow.append(working);
        }
    }
    return t;
}

int divisionColumn(const Trace &trace, int step)
{
    return step >= 0 && step < trace.steps.size() ? step : -1;
}

int divisionRow(const Trace &trace, int step)
{
    return step >= 0 && step < trace.stepRow.size() ? trace.stepRow.at(step) : -1;
}

int positionCount(const Trace &trace)
{
    return int(trace.perByte.size()) * kPositionsPerByte + 1;
}

TracePoint pointAt(const Trace &trace, int position)
{
    TracePoint p;
    if (position <= 0 || !trace.isValid())
        return p;
    position = std::min(position, positionCount(trace) - 1);
    // Position 12 is event 11: byte 1, within 2, so i = 1 and step 9, with 10 steps done.
    const int event = position - 1;
    p.byteIndex = event / kPositionsPerByte;
    const int within = event % kPositionsPerByte;
    const TraceByte &b = trace.perByte.at(p.byteIndex);
    if (within == 0) {
        p.line = ListingLine::XorIn;
        p.reg = b.index;
        p.stepsDone = p.byteIndex * 8;
        return p;
    }
    p.i = within - 1;
    p.step = p.byteIndex * 8 + p.i;
    const TraceStep &s = trace.steps.at(p.step);
    p.line = s.feedback ? ListingLine::Shift : ListingLine::Plain;
    p.reg = s.after;
    p.stepsDone = p.step + 1;
    return p;
}

int nextByteBoundary(const Trace &trace, int position)
{
    const int last = positionCount(trace) - 1;
    if (position >= last)
        return last;
    // Positions 1 to 9 belong to byte 0, hence the - 1. With three bytes, position 10 moves to 18,
    // and so does 9, which already ends byte 0.
    const int byte = position <= 0 ? 0 : (position - 1) / kPositionsPerByte;
    const int end = (byte + 1) * kPositionsPerByte;
    // Already at the end of a byte: the next byte, whole.
    return std::min(position == end ? end + kPositionsPerByte : end, last);
}

} // namespace crc8
