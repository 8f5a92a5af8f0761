// The CRC routine taken apart step by step: the steps against the engine, the table
// against the steps, and the register against the long division it performs.
#include "core/Crc8.h"
#include "core/LongDivision.h"
#include "core/Trace.h"

#include <QTest>

#include <random>

using namespace crc8;
using namespace Qt::StringLiterals;

namespace {
int remainderOf(const LongDivision &d)
{
    return d.remainder().digits.toInt(nullptr, 2);
}

std::uint8_t engineCrc(const QByteArray &bytes, int generator)
{
    return static_cast<std::uint8_t>(BlockCRC(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                                              std::int32_t(bytes.size()), [generator] { return generator; }));
}
} // namespace

class TestTrace : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyWordAgreesWithEngineTableAndDivision();
    void stepsAreTheWorkedExamplesColumns();
    void listingPositions();
    void refusedInput_data();
    void refusedInput();
};

// For every word on a few random frames (one of the longest a frame can be): the last
// register is the engine's CRC, the table does each byte's eight steps, the register
// between bytes is the remainder of the division of the bytes so far, and the generator
// is folded in exactly at the columns where the division writes its divisor.
void TestTrace::everyWordAgreesWithEngineTableAndDivision()
{
    std::mt19937 rng(20261216);
    for (int g = 0x100; g <= 0x1FF; ++g) {
        const int lengths[] = {1, std::uniform_int_distribution<int>(2, 24)(rng), kMaxTraceBytes};
        for (const int n : lengths) {
            QByteArray bytes(n, '\0');
            for (auto &b : bytes)
                b = static_cast<char>(rng());
            const Trace t = traceCrc(g, bytes);
            const QString where = u"word %1H, %2 bytes"_s.arg(g, 0, 16).arg(n);
            QVERIFY2(t.isValid(), qPrintable(where));
            QCOMPARE(t.steps.size(), qsizetype(8 * n));
            QVERIFY2(t.result() == engineCrc(bytes, g), qPrintable(where));
            QVERIFY2(remainderOf(t.division) == t.result(), qPrintable(where));

            // The quotient's digit k is 1 exactly where step k folds the generator in.
            const QString &q = t.division.quotient().digits;
            for (int k = 0; k < t.steps.size(); ++k) {
                const TraceStep &s = t.steps.at(k);
                QVERIFY2(s.feedback == (q[k] == u'1'), qPrintable(where + u", step %1"_s.arg(k)));
                const DivisionRow &row = t.division.rows.at(divisionRow(t, k));
                if (s.feedback)
                    QVERIFY2(row.role == RowRole::Divisor && row.firstColumn == k, qPrintable(where));
                if (k > 0)
                    QVERIFY(t.steps.at(k - 1).after == s.before || k % 8 == 0);
            }

            // Byte boundaries: the table against the steps, the register against the division.
            // Long frames check every eleventh boundary so that the run stays short.
            const int stride = n > 24 ? 11 : 1;
            for (int j = 0; j < n; ++j) {
                const TraceByte &b = t.perByte.at(j);
                QVERIFY2(b.index == (b.registerIn ^ b.value) && t.steps.at(8 * j).before == b.index,
                         qPrintable(where));
                QVERIFY2(t.table[b.index] == t.steps.at(8 * j + 7).after && b.registerOut == t.table[b.index],
                         qPrintable(where + u", byte %1"_s.arg(j)));
                if (j > 0 && (j % stride == 0 || j == n - 1)) {
                    const LongDivision prefix = divide(g, encodingDividend(bytes.left(j)));
                    QVERIFY2(remainderOf(prefix) == b.registerIn, qPrintable(where + u", boundary %1"_s.arg(j)));
                }
            }
        }
    }
}

// "12" with 107H: the worked example subtracts at columns 2, 3, 7, 8, 10, 13 and 14;
// exactly those steps fold the generator in, and each shows on its divisor line.
void TestTrace::stepsAreTheWorkedExamplesColumns()
{
    const Trace t = traceCrc(kGen107, QByteArray("12"));
    QCOMPARE(t.result(), std::uint8_t(0x72));
    QList<int> feedback;
    for (int k = 0; k < t.steps.size(); ++k)
        if (t.steps.at(k).feedback)
            feedback.append(k);
    QCOMPARE(feedback, (QList<int>{2, 3, 7, 8, 10, 13, 14}));
    // Rows: quotient, dividend, then divisor (2), window, divisor (3), window, divisor (7), ...
    QCOMPARE(divisionRow(t, 0), 1);  // before any subtraction: the dividend
    QCOMPARE(divisionRow(t, 2), 2);  // the first divisor line
    QCOMPARE(divisionRow(t, 3), 4);
    QCOMPARE(divisionRow(t, 5), 5);  // the line the subtraction at column 3 left
    QCOMPARE(divisionRow(t, 15), 15); // after the last subtraction: the remainder
    QCOMPARE(t.division.rows.at(15).role, RowRole::Remainder);
    QCOMPARE(divisionColumn(t, 15), 15);
    QCOMPARE(divisionColumn(t, 16), -1);

    // The receiver's frame: an undamaged one leaves 0, a damaged one the engine's remainder.
    QCOMPARE(traceCrc(kGen107, QByteArray("12\x72")).result(), std::uint8_t(0));
    QCOMPARE(traceCrc(kGen107, QByteArray("13\x72")).result(), engineCrc(QByteArray("13\x72"), kGen107));
}

// The positions a student steps through: nine a byte, the register each line leaves,
// and a step by bytes that lands on the table's entries.
void TestTrace::listingPositions()
{
    const Trace t = traceCrc(kGen131, QByteArray("abc"));
    QCOMPARE(positionCount(t), 28);
    QCOMPARE(pointAt(t, 0).line, ListingLine::Entry);
    QCOMPARE(pointAt(t, 0).reg, std::uint8_t(0));

    const TracePoint xorB = pointAt(t, 10);
    QCOMPARE(xorB.line, ListingLine::XorIn);
    QCOMPARE(xorB.byteIndex, 1);
    QCOMPARE(xorB.reg, t.perByte.at(1).index);
    QCOMPARE(xorB.stepsDone, 8);

    for (int pos = 1; pos < positionCount(t); ++pos) {
        const TracePoint p = pointAt(t, pos);
        if (p.step < 0)
            continue;
        const TraceStep &s = t.steps.at(p.step);
        QCOMPARE(p.line, s.feedback ? ListingLine::Shift : ListingLine::Plain);
        QCOMPARE(p.reg, s.after);
        QCOMPARE(p.i, 7 - s.bit);
    }
    QCOMPARE(pointAt(t, 27).reg, std::uint8_t(0xA9));
    QCOMPARE(pointAt(t, 1000).reg, std::uint8_t(0xA9)); // past the end: the end

    QList<int> walk;
    for (int pos = 0; pos != positionCount(t) - 1;) {
        pos = nextByteBoundary(t, pos);
        walk.append(pointAt(t, pos).reg);
    }
    QCOMPARE(walk, (QList<int>{t.table[0x61], t.perByte.at(1).registerOut, 0xA9}));
    // From the middle of a byte: to its end.
    QCOMPARE(nextByteBoundary(t, 12), 18);
    QCOMPARE(nextByteBoundary(t, 27), 27);
}

void TestTrace::refusedInput_data()
{
    QTest::addColumn<int>("generator");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("valid");
    QTest::newRow("word FFH") << 0xFF << 3 << false;
    QTest::newRow("word 200H") << 0x200 << 3 << false;
    QTest::newRow("no bytes") << 0x107 << 0 << false;
    QTest::newRow("169 bytes") << 0x107 << kMaxTraceBytes + 1 << false;
    QTest::newRow("168 bytes") << 0x107 << kMaxTraceBytes << true;
    QTest::newRow("word 100H: every CRC 0") << 0x100 << 5 << true;
}

void TestTrace::refusedInput()
{
    QFETCH(int, generator);
    QFETCH(int, length);
    QFETCH(bool, valid);
    const Trace t = traceCrc(generator, QByteArray(length, '\xA5'));
    QCOMPARE(t.isValid(), valid);
    QCOMPARE(t.division.isValid(), valid);
    QCOMPARE(positionCount(t), valid ? 9 * length + 1 : 1);
    QCOMPARE(pointAt(t, 1).line, valid ? ListingLine::XorIn : ListingLine::Entry);
    if (!valid)
        QCOMPARE(divisionRow(t, 0), -1);
}

QTEST_APPLESS_MAIN(TestTrace)
#include "tst_trace.moc"
