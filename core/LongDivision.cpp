/*
 * Carries out polynomial division over GF(2) on strings of '0' and '1', recording each paper line
 * as a row while it works. divide() does the arithmetic on a scratch copy of the dividend, and the
 * helpers after it turn bytes into its input. frameDivision() checks the frame's size first, then
 * runs both the CRC register and the drawn division on the same bytes.
 */
#include "core/LongDivision.h"

#include "core/Crc8.h"
#include "core/Frame.h"

#include <algorithm>

namespace crc8 {

namespace {
constexpr int kDegree = 8;
constexpr int kWidth = kDegree + 1;

bool onlyBits(const QString &s)
{
    return std::all_of(s.cbegin(), s.cend(), [](QChar ch) { return ch == u'0' || ch == u'1'; });
}

QList<int> columnRange(int from, int to)
{
    QList<int> out;
    for (int c = from; c <= to; ++c)
        out.append(c);
    return out;
}
} // namespace

LongDivision divide(int generator, const QString &dividend)
{
    LongDivision d;
    if (generator < 0x100 || generator > 0x1FF || dividend.size() < kWidth || !onlyBits(dividend))
        return d;

    const int n = int(dividend.size());
    for (int k = kDegree; k >= 0; --k)
        d.divisor.append((generator >> k) & 1 ? u'1' : u'0');

    // The quotient starts as n - 8 zeros and gets its ones as subtractions happen, so it must stay
    // the front row. Two data bytes with eight zeros make n 24 and the quotient 16 digits.
    d.rows.append({RowRole::Quotient, kDegree, QString(n - kDegree, u'0'), {}});
    d.rows.append({RowRole::Dividend, 0, dividend, {}});

    // The dividend with every subtraction so far applied; a window is read from it.
    QString work = dividend;
    // Last column that a subtraction has reached; digits right of it still stand only
    // on the dividend's line and have to be brought down. Before any subtraction none
    // has been, so a remainder read straight off the dividend is brought down whole.
    int reached = -1;
    bool first = true;
    // Subtracting clears column c, since the divisor begins with 1, so the search can go on from c
    // + 1. A 1 beyond column n - 9 has no nine digits left and belongs to the remainder.
    for (int c = int(work.indexOf(u'1')); c >= 0 && c <= n - kWidth; c = int(work.indexOf(u'1', c + 1))) {
        // For "12" the first subtraction, at c = 2, reaches column 10; the next window covers 3 to
        // 11, so only column 11 is brought down.
        if (!first)
            d.rows.append({RowRole::Window, c, work.mid(c, kWidth),
                           columnRange(std::max(reached + 1, c), c + kDegree)});
        first = false;
        d.rows.append({RowRole::Divisor, c, d.divisor, {}});
        d.rows.front().digits[c] = u'1';
        for (int i = 0; i < kWidth; ++i)
            if (d.divisor[i] == u'1')
                work[c + i] = work[c + i] == u'1' ? u'0' : u'1';
        reached = c + kDegree;
    }
    d.rows.append({RowRole::Remainder, n - kDegree, work.right(kDegree),
                   columnRange(std::max(reached + 1, n - kDegree), n - 1)});
    return d;
}

QString bitString(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size() * 8);
    for (const char ch : bytes)
        for (int b = 7; b >= 0; --b)
            out.append((static_cast<unsigned char>(ch) >> b) & 1 ? u'1' : u'0');
    return out;
}

QString encodingDividend(const QByteArray &data)
{
    return bitString(data) + QString(kDegree, u'0');
}

QString checkDividend(const QByteArray &data, int generator)
{
    return bitString(frameOf(data, generator));
}

FrameDivision frameDivision(int generator, const QByteArray &bytes, FrameStep step)
{
    FrameDivision f;
    f.dataBytes = int(step == FrameStep::Encoding ? bytes.size() : bytes.size() - 1);
    if (f.dataBytes < 1)
        return f;
    if (f.dataBytes > kMaxFollowedDataBytes) {
        f.state = FrameDivision::State::TooLong;
        return f;
    }
    f.appendedDigits = step == FrameStep::Encoding ? kDegree : 0;
    f.registerRemainder = int(BlockCRC(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                                       static_cast<std::int32_t>(bytes.size()), [generator] { return generator; }));
    f.division = divide(generator, step == FrameStep::Encoding ? encodingDividend(bytes) : bitString(bytes));
    // divide() gives no rows for a generator outside 100H..1FFH; that ends as NoFrame although
    // dataBytes and registerRemainder are already set.
    f.state = f.division.isValid() ? FrameDivision::State::Drawn : FrameDivision::State::NoFrame;
    return f;
}

} // namespace crc8
