// The long-division rows: quotient x generator + remainder = dividend over GF(2), every
// working line where the paper method puts it, the remainder equal to the engine's CRC,
// and input that cannot be divided giving no rows at all.
#include "FuzzSupport.h"
#include "core/Crc8.h"
#include "core/LongDivision.h"

#include <vector>

using crc8::RowRole;

namespace {
bool onlyBits(const QString &s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c == u'0' || c == u'1'; });
}

QString bits(unsigned value, int width)
{
    QString out;
    for (int k = width - 1; k >= 0; --k)
        out += (value >> k) & 1 ? u'1' : u'0';
    return out;
}

void checkDivision(int gen, const QString &dividend)
{
    const crc8::LongDivision d = crc8::divide(gen, dividend);
    const auto n = static_cast<int>(dividend.size());
    if (gen < 0x100 || gen > 0x1FF || n < 9 || !onlyBits(dividend)) {
        FUZZ_CHECK(!d.isValid() && d.rows.isEmpty());
        return;
    }
    FUZZ_CHECK(d.isValid());
    FUZZ_CHECK(d.divisor == bits(static_cast<unsigned>(gen), 9));
    const crc8::DivisionRow &q = d.quotient(), &r = d.remainder();
    FUZZ_CHECK(q.role == RowRole::Quotient && q.firstColumn == 8 && q.digits.size() == n - 8);
    FUZZ_CHECK(d.dividend().role == RowRole::Dividend && d.dividend().firstColumn == 0 && d.dividend().digits == dividend);
    FUZZ_CHECK(r.role == RowRole::Remainder && r.firstColumn == n - 8 && r.digits.size() == 8 && r.lastColumn() == n - 1);

    // quotient x generator + remainder, digit by digit, gives the dividend back.
    std::vector<int> sum(static_cast<std::size_t>(n), 0);
    for (int i = 0; i < n - 8; ++i)
        if (q.digits.at(i) == u'1')
            for (int j = 0; j < 9; ++j)
                sum[static_cast<std::size_t>(i + j)] ^= d.divisor.at(j) == u'1';
    for (int k = 0; k < 8; ++k)
        sum[static_cast<std::size_t>(n - 8 + k)] ^= r.digits.at(k) == u'1';
    for (int i = 0; i < n; ++i)
        FUZZ_CHECK(sum[static_cast<std::size_t>(i)] == (dividend.at(i) == u'1'));

    // Between dividend and remainder: divisor, then window and divisor in turn, each
    // divisor under a quotient digit 1 and under a window that starts with 1.
    int divisors = 0;
    for (qsizetype i = 2; i + 1 < d.rows.size(); ++i) {
        const crc8::DivisionRow &row = d.rows.at(i);
        FUZZ_CHECK(onlyBits(row.digits) && row.digits.size() == 9 && row.lastColumn() < n);
        FUZZ_CHECK(row.role == ((i % 2 == 0) ? RowRole::Divisor : RowRole::Window));
        if (row.role == RowRole::Divisor) {
            ++divisors;
            FUZZ_CHECK(row.digits == d.divisor && q.digits.at(row.firstColumn) == u'1');
        } else {
            FUZZ_CHECK(row.digits.at(0) == u'1' && d.rows.at(i + 1).firstColumn == row.firstColumn);
            FUZZ_CHECK(row.firstColumn > d.rows.at(i - 1).firstColumn);
        }
        for (int c : row.broughtDown)
            FUZZ_CHECK(c >= row.firstColumn && c <= row.lastColumn());
        FUZZ_CHECK(std::is_sorted(row.broughtDown.begin(), row.broughtDown.end()));
    }
    FUZZ_CHECK(d.rows.size() == 3 + 2 * divisors - (divisors > 0 ? 1 : 0));
    FUZZ_CHECK(divisors == q.digits.count(u'1'));
    for (int c : r.broughtDown)
        FUZZ_CHECK(c >= r.firstColumn && c <= r.lastColumn());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const int gen = in.ConsumeBool() ? 0x100 | in.ConsumeIntegral<std::uint8_t>() : in.ConsumeIntegral<int>();
    if (in.ConsumeBool()) {
        // Any digits, mostly 0 and 1.
        QString dividend;
        for (const std::uint8_t b : in.ConsumeBytes<std::uint8_t>(2000))
            dividend += b == 0xFF ? u'x' : (b & 1 ? u'1' : u'0');
        checkDivision(gen, dividend);
        return 0;
    }
    // What the worked examples divide: the sender's dividend leaves the CRC, the
    // receiver's leaves zero.
    const std::vector<std::uint8_t> bytes = in.ConsumeBytes<std::uint8_t>(200);
    const QByteArray msg(reinterpret_cast<const char *>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    checkDivision(gen, crc8::encodingDividend(msg));
    checkDivision(gen, crc8::checkDividend(msg, gen));
    if (gen >= 0x100 && gen <= 0x1FF && !msg.isEmpty()) {
        const unsigned crc = crc8::referenceCrc(bytes.data(), bytes.size(), gen);
        FUZZ_CHECK(crc8::divide(gen, crc8::encodingDividend(msg)).remainder().digits == bits(crc, 8));
        FUZZ_CHECK(crc8::divide(gen, crc8::checkDividend(msg, gen)).remainder().digits == u"00000000");
    }
    return 0;
}
