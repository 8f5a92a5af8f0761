// The rows of the long division that the worked-example windows draw: the two worked
// examples row for row, then any generator and data against the CRC engine, with every
// row checked against the line above it.
#include "core/Crc8.h"
#include "core/LongDivision.h"

#include <QTest>

#include <algorithm>

#include <random>

using namespace crc8;
using namespace Qt::StringLiterals;

// Lets a RowRole be stored in a test data column and fetched again. It has to stand outside any
// namespace and before the first such use.
Q_DECLARE_METATYPE(crc8::RowRole)

namespace {
const QString kEncoding = u"001100010011001000000000"_s; // "12" and eight zeros
const QString kDecoding = u"001100010011001001110010"_s; // "12" and its CRC byte 72H

// Both ends are included: span(12, 15) is 12, 13, 14, 15. When `from` is greater than `to`, the
// list is empty.
QList<int> span(int from, int to)
{
    QList<int> out;
    for (int c = from; c <= to; ++c)
        out.append(c);
    return out;
}

// Remainder of the bit string modulo the generator, by a plain shift register.
int registerRemainder(const QString &bits, int generator)
{
    // The register is below 100H before each step, so a shift gives nine bits at most. When bit 8
    // comes up, the generator, which has that bit too, clears it. For 100000111 and 107H the
    // register reaches 107H at the ninth digit and ends at 0.
    int reg = 0;
    for (const QChar ch : bits) {
        reg = (reg << 1) | (ch == u'1' ? 1 : 0);
        if (reg & 0x100)
            reg ^= generator;
    }
    return reg;
}

// Pads with zeros on the left, so 72H becomes 01110010. The value must be below 100H, or the text
// grows longer than eight digits.
QString eightBits(int value)
{
    return u"%1"_s.arg(value, 8, 2, QChar(u'0'));
}

// Subtraction without carries: a digit is 1 where the two differ. The first window of the encoding
// example, 110001001, and 100000111 give 010001110. `b` must be at least as long as `a`.
QString xorDigits(const QString &a, const QString &b)
{
    QString out(a.size(), u'0');
    for (qsizetype i = 0; i < a.size(); ++i)
        out[i] = a[i] == b[i] ? u'0' : u'1';
    return out;
}

// Reads the rows as a student would check them on paper: every working line follows
// from the window above it, the divisor and the dividend, and the quotient has a 1
// exactly where the divisor was written. Returns an empty string or the first fault.
QString paperFault(const LongDivision &d, const QString &dividend)
{
    const int n = int(dividend.size());
    // Even a division without any subtraction has a quotient, a dividend and a remainder line.
    // Checking this first also protects the row accesses below.
    if (d.rows.size() < 3)
        return u"too few rows"_s;
    const DivisionRow &q = d.quotient();
    // A quotient digit stands over the last column of its nine-digit divisor, so the line begins
    // at column 8. A dividend of 24 digits has a quotient of 16, in columns 8 to 23.
    if (q.role != RowRole::Quotient || q.firstColumn != 8 || q.digits.size() != n - 8)
        return u"quotient line"_s;
    if (d.dividend().role != RowRole::Dividend || d.dividend().firstColumn != 0 || d.dividend().digits != dividend)
        return u"dividend line"_s;

    // The expected quotient is built up from the divisor lines met on the way and compared at the
    // end.
    QString quotient(n - 8, u'0');
    // The window the next divisor stands under: at first the dividend itself.
    int windowAt = int(dividend.indexOf(u'1'));
    // The window is empty for a dividend of zeros and shorter than nine digits when the first 1 is
    // among the last eight. In both cases a divisor line is then a fault.
    QString window = windowAt >= 0 ? dividend.mid(windowAt, 9) : QString();
    // Digits of the line below the last divisor, by column, and how far they reach.
    QString below = dividend;
    // The last column covered by the latest subtraction. With -1, a remainder that follows no
    // subtraction counts all its digits as brought down.
    int reached = -1;
    bool divisorLast = false;
    // Rows 0 and 1, the quotient and the dividend, have been checked. Messages count lines from 1,
    // as the worked examples do.
    for (qsizetype i = 2; i < d.rows.size(); ++i) {
        const DivisionRow &r = d.rows.at(i);
        const QString where = u"line %1: "_s.arg(i + 1);
        const bool last = i == d.rows.size() - 1;
        if (r.role == RowRole::Divisor) {
            if (divisorLast)
                return where + u"two divisor lines in a row"_s;
            // The length is tested before window[0] is read, because the window can be empty.
            if (r.digits != d.divisor || r.firstColumn != windowAt || window.size() != 9 || window[0] != u'1')
                return where + u"divisor not under a window beginning with 1"_s;
            if (!r.broughtDown.isEmpty())
                return where + u"digits brought down into a divisor line"_s;
            // The index needs no shift: a divisor starting at column 2 sets quotient digit 2,
            // which is drawn at column 10.
            quotient[r.firstColumn] = u'1';
            const QString x = xorDigits(window, d.divisor);
            // The line below a subtraction is the exclusive-or under the divisor and the untouched
            // dividend to the right of it, so later digits can be looked up by column alone.
            below = dividend;
            below.replace(r.firstColumn, 9, x);
            reached = r.lastColumn();
            divisorLast = true;
            continue;
        }
        // A window may only follow a divisor and is never the last line; a remainder is only the
        // last line. It need not follow a divisor, since there may be nothing to subtract.
        if ((r.role == RowRole::Window && (last || !divisorLast)) || (r.role == RowRole::Remainder && !last)
            || (r.role != RowRole::Window && r.role != RowRole::Remainder))
            return where + u"role out of order"_s;
        divisorLast = false;
        const int width = r.role == RowRole::Window ? 9 : 8;
        if (r.digits.size() != width)
            return where + u"wrong width"_s;
        // The remainder keeps its leading zeros, so its place is fixed: columns 16 to 23 for 24
        // digits.
        if (r.role == RowRole::Remainder && r.firstColumn != n - 8)
            return where + u"remainder not in the last eight columns"_s;
        if (r.role == RowRole::Window && (r.digits[0] != u'1' || r.firstColumn <= windowAt))
            return where + u"window does not begin with 1 further right"_s;
        // Leading zeros of the exclusive-or are dropped, never digits that are 1.
        for (int c = std::max(windowAt, 0); c < r.firstColumn && c <= reached; ++c)
            if (below[c] != u'0')
                return where + u"a 1 of the exclusive-or was dropped"_s;
        // Dividend digits skipped over when a subtraction left nothing must be zeros.
        for (int c = reached + 1; c < r.firstColumn; ++c)
            if (dividend[c] != u'0')
                return where + u"a 1 of the dividend was skipped"_s;
        // Brought-down columns are those beyond the last divisor. After a divisor in columns 3 to
        // 11, a window in columns 7 to 15 brings down 12, 13, 14 and 15.
        QList<int> down;
        for (int c = r.firstColumn; c <= r.lastColumn(); ++c) {
            if (c > reached)
                down.append(c);
            if (r.digits[c - r.firstColumn] != below[c])
                return where + u"digit at column %1 is neither the exclusive-or nor the dividend"_s.arg(c);
        }
        if (r.broughtDown != down)
            return where + u"brought-down columns"_s;
        // This line is the window for the next divisor, and its start is the column that the next
        // window must lie to the right of.
        windowAt = r.firstColumn;
        window = r.digits;
    }
    // The remainder is taken only when no nine-digit window beginning with 1 is left.
    for (int c = std::max(windowAt, 0); c <= n - 9; ++c)
        if (below[c] == u'1')
            return u"a window beginning with 1 was left undivided"_s;
    if (q.digits != quotient)
        return u"quotient digits"_s;
    return {};
}
} // namespace

// Checks divide() against several independent results: tables written by hand, the CRC engine, a
// shift register, and paperFault() for the steps in between. A right remainder alone would not
// show a wrongly placed line.
class TestLongDivision : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void workedExamples_data();
    void workedExamples();
    void workedExampleShape();
    void matchesEngine_data();
    void matchesEngine();
    void anyBitString();
    void edgeDivisions_data();
    void edgeDivisions();
    void badInput_data();
    void badInput();
    void dividendHelpers();
};

// Each line of a division is a data row of its own, so one wrong line doesn't hide the others.
void TestLongDivision::workedExamples_data()
{
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<int>("line");
    QTest::addColumn<RowRole>("role");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QList<int>>("broughtDown");

    // `line` counts from 1, `first` and `last` are columns counted from 0 with both ends included,
    // and `down` lists the columns brought down.
    struct Line {
        int line;
        RowRole role;
        int first, last;
        const char16_t *digits;
        QList<int> down;
    };
    using R = RowRole;
    const QList<Line> encoding = {
        {1, R::Quotient, 8, 23, u"0011000110100110", {}},
        {2, R::Dividend, 0, 23, u"001100010011001000000000", {}},
        {3, R::Divisor, 2, 10, u"100000111", {}},
        {4, R::Window, 3, 11, u"100011101", {11}},
        {5, R::Divisor, 3, 11, u"100000111", {}},
        {6, R::Window, 7, 15, u"110100010", span(12, 15)},
        {7, R::Divisor, 7, 15, u"100000111", {}},
        {8, R::Window, 8, 16, u"101001010", {16}},
        {9, R::Divisor, 8, 16, u"100000111", {}},
        {10, R::Window, 10, 18, u"100110100", span(17, 18)},
        {11, R::Divisor, 10, 18, u"100000111", {}},
        {12, R::Window, 13, 21, u"110011000", span(19, 21)},
        {13, R::Divisor, 13, 21, u"100000111", {}},
        {14, R::Window, 14, 22, u"100111110", {22}},
        {15, R::Divisor, 14, 22, u"100000111", {}},
        {16, R::Remainder, 16, 23, u"01110010", {23}},
    };
    const QList<Line> decoding = {
        {1, R::Quotient, 8, 23, u"0011000110100110", {}},
        {2, R::Dividend, 0, 23, u"001100010011001001110010", {}},
        {3, R::Divisor, 2, 10, u"100000111", {}},
        {4, R::Window, 3, 11, u"100011101", {11}},
        {5, R::Divisor, 3, 11, u"100000111", {}},
        {6, R::Window, 7, 15, u"110100010", span(12, 15)},
        {7, R::Divisor, 7, 15, u"100000111", {}},
        {8, R::Window, 8, 16, u"101001010", {16}},
        {9, R::Divisor, 8, 16, u"100000111", {}},
        {10, R::Window, 10, 18, u"100110111", span(17, 18)},
        {11, R::Divisor, 10, 18, u"100000111", {}},
        {12, R::Window, 13, 21, u"110000100", span(19, 21)},
        {13, R::Divisor, 13, 21, u"100000111", {}},
        {14, R::Window, 14, 22, u"100000111", {22}},
        {15, R::Divisor, 14, 22, u"100000111", {}},
        {16, R::Remainder, 16, 23, u"00000000", {23}},
    };
    const auto add = [](const char *figure, const QString &dividend, const QList<Line> &lines) {
        for (const Line &l : lines)
            QTest::addRow("%s line %d", figure, l.line)
                << dividend << l.line << l.role << l.first << l.last << QString::fromUtf16(l.digits) << l.down;
    };
    add("encoding", kEncoding, encoding);
    add("decoding", kDecoding, decoding);
}

void TestLongDivision::workedExamples()
{
    QFETCH(QString, dividend);
    QFETCH(int, line);
    QFETCH(RowRole, role);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, digits);
    QFETCH(QList<int>, broughtDown);

    const LongDivision d = divide(kGen107, dividend);
    // Two head lines, seven divisors, six windows between them and the remainder. A wrong number
    // stops the test here, before a row is taken by its index.
    QCOMPARE(d.rows.size(), 16);
    const DivisionRow &r = d.rows.at(line - 1);
    QCOMPARE(r.role, role);
    QCOMPARE(r.firstColumn, first);
    QCOMPARE(r.lastColumn(), last);
    QCOMPARE(r.digits, digits);
    QCOMPARE(r.broughtDown, broughtDown);
}

void TestLongDivision::workedExampleShape()
{
    for (const QString &dividend : {kEncoding, kDecoding}) {
        const LongDivision d = divide(kGen107, dividend);
        QVERIFY(d.isValid());
        QCOMPARE(d.divisor, u"100000111"_s);
        // The first window is the dividend's own line: nothing stands between them.
        QCOMPARE(d.rows.at(2).role, RowRole::Divisor);
        QList<int> subtractions;
        for (const DivisionRow &r : d.rows)
            if (r.role == RowRole::Divisor)
                subtractions.append(r.firstColumn);
        // These are also the places of the ones in the quotient 0011000110100110.
        QCOMPARE(subtractions, QList<int>({2, 3, 7, 8, 10, 13, 14}));
        QCOMPARE(paperFault(d, dividend), QString());
    }
}

void TestLongDivision::matchesEngine_data()
{
    QTest::addColumn<int>("generator");
    QTest::addColumn<QByteArray>("data");

    QTest::newRow("107H 12") << kGen107 << QByteArray("12");
    QTest::newRow("131H 12") << kGen131 << QByteArray("12");
    QTest::newRow("107H abc") << kGen107 << QByteArray("abc");
    QTest::newRow("107H check string") << kGen107 << QByteArray("123456789");
    QTest::newRow("100H one byte") << 0x100 << QByteArray("\xA5", 1);
    QTest::newRow("1FFH all ones") << 0x1FF << QByteArray(5, '\xFF');
    QTest::newRow("107H zero byte") << kGen107 << QByteArray(1, '\0');
    // The length is given because the text would otherwise end at its first zero byte.
    QTest::newRow("131H leading zeros") << kGen131 << QByteArray("\0\0\x01", 3);

    // The seed is fixed and the numbers are taken straight from the generator, whose sequence the
    // C++ standard lays down, so the rows are the same on each platform.
    std::mt19937 rng(8);
    for (int i = 0; i < 40; ++i) {
        // Bit 8 is always set, so the words run from 100H to 1FFH. The data has 1 to 12 bytes.
        const int gen = 0x100 | int(rng() & 0xFF);
        QByteArray data(1 + int(rng() % 12), '\0');
        for (char &ch : data)
            ch = static_cast<char>(rng() & 0xFF);
        QTest::addRow("random %d gen %03X len %d", i, gen, int(data.size())) << gen << data;
    }
}

void TestLongDivision::matchesEngine()
{
    QFETCH(int, generator);
    QFETCH(QByteArray, data);

    const auto crc = BlockCRC(reinterpret_cast<const std::uint8_t *>(data.constData()),
                              std::int32_t(data.size()), [generator] { return generator; });

    // With eight zeros after the data, the remainder of the division is the CRC that the engine
    // computes from the data alone.
    const QString enc = encodingDividend(data);
    const LongDivision e = divide(generator, enc);
    QVERIFY(e.isValid());
    QCOMPARE(e.remainder().digits, eightBits(int(crc)));
    QCOMPARE(paperFault(e, enc), QString());

    // The receiver's division of an undamaged code leaves nothing.
    const QString chk = checkDividend(data, generator);
    const LongDivision c = divide(generator, chk);
    QCOMPARE(c.remainder().digits, u"00000000"_s);
    // Putting the CRC in place of the eight zeros changes only the remainder, so both divisions
    // have the same quotient.
    QCOMPARE(c.quotient().digits, e.quotient().digits);
    QCOMPARE(paperFault(c, chk), QString());
}

void TestLongDivision::anyBitString()
{
    // Lengths that are no whole number of bytes, and words other than the presets.
    std::mt19937 rng(107);
    for (int i = 0; i < 300; ++i) {
        const int gen = 0x100 | int(rng() & 0xFF);
        QString bits;
        // 9 to 48 digits. Nine is the shortest dividend that divide() accepts.
        const int n = 9 + int(rng() % 40);
        for (int k = 0; k < n; ++k)
            bits.append(rng() & 1 ? u'1' : u'0');
        const LongDivision d = divide(gen, bits);
        QVERIFY2(d.isValid(), qPrintable(bits));
        // The engine works on whole bytes, so the shift register gives the expected remainder for
        // these lengths.
        QCOMPARE(d.remainder().digits, eightBits(registerRemainder(bits, gen)));
        const QString fault = paperFault(d, bits);
        // The message holds the digits and the generator, enough to repeat the failing case by
        // itself.
        QVERIFY2(fault.isEmpty(), qPrintable(u"%1 / %2: %3"_s.arg(bits).arg(gen, 3, 16).arg(fault)));
    }
}

void TestLongDivision::edgeDivisions_data()
{
    QTest::addColumn<int>("generator");
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<int>("subtractions");
    QTest::addColumn<QList<int>>("remainderDown");

    // Nothing to subtract: the remainder is the dividend's tail, all of it brought down.
    QTest::newRow("all zeros") << kGen107 << u"0000000000000000"_s << 0 << span(8, 15);
    // The remainder is always the last eight digits, so column 0 is left out and columns 1 to 8
    // are brought down.
    QTest::newRow("nine digits, no 1 in reach") << kGen107 << u"000000000"_s << 0 << span(1, 8);
    // One subtraction that uses up the dividend: nothing left to bring down.
    QTest::newRow("nine digits, one subtraction") << kGen107 << u"110000000"_s << 1 << QList<int>();
    // The exclusive-or is zero in columns 0 to 8, and the remainder in columns 1 to 8 lies wholly
    // within it.
    QTest::newRow("the divisor itself") << kGen107 << u"100000111"_s << 1 << QList<int>();
    // A subtraction that leaves all zeros: the zeros after it are skipped, the next
    // window starts at the next 1 of the dividend.
    QTest::newRow("exclusive-or of zero") << kGen107 << u"10000011100000100000111"_s << 2 << QList<int>();
    // The divisor ends at column 8 and the remainder begins at column 10, so the zero at column 9
    // is skipped without being brought down.
    QTest::newRow("zero, then remainder") << kGen107 << u"100000111000000001"_s << 1 << span(10, 17);
    // The 1 is at column 10 of 18. A window there would need columns up to 18, one more than there
    // are, so nothing is subtracted.
    QTest::newRow("1 only in the last eight") << 0x1FF << u"000000000010000000"_s << 0 << span(10, 17);
}

void TestLongDivision::edgeDivisions()
{
    QFETCH(int, generator);
    QFETCH(QString, dividend);
    QFETCH(int, subtractions);
    QFETCH(QList<int>, remainderDown);

    const LongDivision d = divide(generator, dividend);
    QVERIFY(d.isValid());
    // Counts the divisor lines, since each subtraction writes exactly one.
    QCOMPARE(int(std::count_if(d.rows.cbegin(), d.rows.cend(),
                               [](const DivisionRow &r) { return r.role == RowRole::Divisor; })),
             subtractions);
    QCOMPARE(d.remainder().broughtDown, remainderDown);
    QCOMPARE(d.remainder().digits, eightBits(registerRemainder(dividend, generator)));
    QCOMPARE(paperFault(d, dividend), QString());
}

void TestLongDivision::badInput_data()
{
    QTest::addColumn<int>("generator");
    QTest::addColumn<QString>("dividend");

    // A generator word needs bit 8 as its highest bit. This one lacks it, the next has bit 9
    // instead, and -1 has all bits set.
    QTest::newRow("word without x^8") << 0x07 << kEncoding;
    QTest::newRow("word of ten bits") << 0x207 << kEncoding;
    QTest::newRow("negative word") << -1 << kEncoding;
    QTest::newRow("empty dividend") << kGen107 << QString();
    // One digit fewer than the divisor has.
    QTest::newRow("eight digits") << kGen107 << u"10000011"_s;
    QTest::newRow("letter among digits") << kGen107 << u"0011000x0011001000000000"_s;
    QTest::newRow("blank among digits") << kGen107 << u"00110001 0011001000000000"_s;
    QTest::newRow("digit two") << kGen107 << u"001100020011001000000000"_s;
}

void TestLongDivision::badInput()
{
    QFETCH(int, generator);
    QFETCH(QString, dividend);

    const LongDivision d = divide(generator, dividend);
    QVERIFY(!d.isValid());
    // Bad input gives no rows at all, not even the quotient and dividend lines, so isValid() must
    // be asked before a row is used.
    QVERIFY(d.rows.isEmpty());
}

void TestLongDivision::dividendHelpers()
{
    QCOMPARE(bitString(QByteArray("12")), u"0011000100110010"_s);
    // The highest bit of each byte comes first, and the bytes keep their order.
    QCOMPARE(bitString(QByteArray("\x80\x01", 2)), u"1000000000000001"_s);
    QCOMPARE(bitString(QByteArray()), QString());
    QCOMPARE(encodingDividend(QByteArray("12")), kEncoding);
    QCOMPARE(checkDividend(QByteArray("12"), kGen107), kDecoding);
    // Empty data still gets its eight zeros, but that is a dividend too short for divide().
    QCOMPARE(encodingDividend(QByteArray()), u"00000000"_s);
}

// Runs without an application object, since the division needs neither windows nor an event loop.
QTEST_APPLESS_MAIN(TestLongDivision)
#include "tst_longdivision.moc"
