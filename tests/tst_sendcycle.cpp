// The frame's way through sender and receiver, the log's texts and the snapshot names.
#include "core/CodePage.h"
#include "core/Frame.h"
#include "core/Hex.h"
#include "core/SendCycle.h"
#include "core/Snapshot.h"

#include <QTest>

#include <climits>
#include <set>

using namespace crc8;

class TestSendCycle : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void encodeAndCheck_data();
    void encodeAndCheck();
    void appendStaysInsideTheBuffer();
    void missRecord_data();
    void missRecord();
    void missRate_data();
    void missRate();
    void randomDataIsShortAndPrintable();
    void defaultName_data();
    void defaultName();
    void bmpPath_data();
    void bmpPath();
};

void TestSendCycle::encodeAndCheck_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("gen");
    QTest::addColumn<QString>("frame");
    QTest::newRow("abc 107H") << QStringLiteral("abc") << 0x107 << QStringLiteral("6162635F");
    QTest::newRow("abc 131H") << QStringLiteral("abc") << 0x131 << QStringLiteral("616263A9");
    QTest::newRow("f5 has CRC 00") << QStringLiteral("f5") << 0x107 << QStringLiteral("663500");
    QTest::newRow("empty") << QString() << 0x107 << QStringLiteral("00");
    QTest::newRow("chinese counts two") << QStringLiteral("中") << 0x107
                                        << hexRun(QByteArray("\xD6\xD0") + char(referenceCrc(reinterpret_cast<const std::uint8_t *>("\xD6\xD0"), 2, 0x107)));
}

void TestSendCycle::encodeAndCheck()
{
    QFETCH(QString, text);
    QFETCH(int, gen);
    QFETCH(QString, frame);
    SimState s;
    const int n = loadData(s, toCodePage(text));
    int asked = 0;
    const GenPolyFn g = [&] { ++asked; return gen; };
    AppendCRC(s, n, g);
    QCOMPARE(asked, n);
    QCOMPARE(hexRun(frameBytes(s, n + 1)), frame);
    QCOMPARE(s.FrameBuffer[static_cast<std::size_t>(n + 1)], 0);
    QCOMPARE(checkFrame(s, n, g), 0u);
    QCOMPARE(asked, 2 * n + 1);
    QCOMPARE(fromCodePage(frameBytes(s, n)), text);
}

void TestSendCycle::appendStaysInsideTheBuffer()
{
    SimState s;
    s.FrameBuffer.fill(0x55);
    AppendCRC(s, 5000, [] { return kGen107; });
    QCOMPARE(s.FrameBuffer[SimState::kFrameCapacity - 1], 0);
    // Lengths no frame has are refused without reading the buffer (INT_MAX + 1 overflowed).
    int asked = 0;
    const GenPolyFn g = [&] { ++asked; return kGen107; };
    for (const int length : {-1, kMaxDataLength + 1, 5000, INT_MAX})
        QCOMPARE(checkFrame(s, length, g), kNoFrame);
    QCOMPARE(asked, 0);
    QVERIFY(checkFrame(s, kMaxDataLength, g) <= 0xFF);
}

void TestSendCycle::missRecord_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<int>("gen");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("line");
    QTest::newRow("random")
        << QStringLiteral("abc") << 0x107 << int(ErrorKind::Random) << 4 << 5
        << QStringLiteral("E2E2635F,6162635F[abc],107H,随机差错4(bit),第5次计算。");
    QTest::newRow("burst")
        << QStringLiteral("abc") << 0x131 << int(ErrorKind::Burst) << 12 << 0
        << QStringLiteral("E2E2635F,6162635F[abc],131H,突发差错12(bit),第0次计算。");
    QTest::newRow("commas, brackets and percent kept")
        << QStringLiteral("a,]%s[%d") << 0x100 << int(ErrorKind::Random) << 1 << 12
        << QStringLiteral("E2E2635F,6162635F[a,]%s[%d],100H,随机差错1(bit),第12次计算。");
    QTest::newRow("custom word 1FFH")
        << QStringLiteral("x") << 0x1FF << int(ErrorKind::Random) << 2 << 1
        << QStringLiteral("E2E2635F,6162635F[x],1FFH,随机差错2(bit),第1次计算。");
}

void TestSendCycle::missRecord()
{
    QFETCH(QString, data);
    QFETCH(int, gen);
    QFETCH(int, kind);
    QFETCH(int, bits);
    QFETCH(int, count);
    QFETCH(QString, line);
    QCOMPARE(crc8::missRecord(QStringLiteral("E2E2635F"), QStringLiteral("6162635F"), data, gen,
                              static_cast<ErrorKind>(kind), bits, count),
             line);
}

void TestSendCycle::missRate_data()
{
    QTest::addColumn<int>("miss");
    QTest::addColumn<int>("sends");
    QTest::addColumn<QString>("text");
    QTest::newRow("1 of 5") << 1 << 5 << QStringLiteral("漏检率: 20.000%");
    QTest::newRow("2 of 1") << 2 << 1 << QStringLiteral("漏检率: 200.000%");
    QTest::newRow("1 of 3") << 1 << 3 << QStringLiteral("漏检率: 33.333%");
    QTest::newRow("1 of 100000") << 1 << 100000 << QStringLiteral("漏检率: 0.001%");
    QTest::newRow("no counted send") << 1 << 0 << QStringLiteral("漏检率: 未计数");
}

void TestSendCycle::missRate()
{
    QFETCH(int, miss);
    QFETCH(int, sends);
    QFETCH(QString, text);
    QCOMPARE(missRateText(miss, sends), text);
}

void TestSendCycle::randomDataIsShortAndPrintable()
{
    seedRandom(17);
    std::set<qsizetype> lengths;
    std::set<char16_t> seen;
    for (int i = 0; i < 5000; ++i) {
        const QString d = randomData(crc8::random);
        QVERIFY(d.size() >= 1 && d.size() <= 8);
        lengths.insert(d.size());
        for (QChar c : d) {
            QVERIFY(c.unicode() >= 33 && c.unicode() <= 126);
            seen.insert(c.unicode());
        }
    }
    QCOMPARE(lengths.size(), std::size_t(8));
    QCOMPARE(seen.size(), std::size_t(94));
}

void TestSendCycle::defaultName_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("name");
    QTest::newRow("example") << QDateTime(QDate(2008, 3, 24), QTime(14, 7)) << QStringLiteral("测试界面2008-3-25_1407");
    QTest::newRow("end of year") << QDateTime(QDate(2008, 12, 31), QTime(23, 59)) << QStringLiteral("测试界面2009-1-1_2359");
    QTest::newRow("end of February, leap year") << QDateTime(QDate(2008, 2, 28), QTime(0, 5)) << QStringLiteral("测试界面2008-2-29_0005");
    QTest::newRow("end of a 30-day month") << QDateTime(QDate(2026, 4, 30), QTime(9, 0)) << QStringLiteral("测试界面2026-5-1_0900");
    QTest::newRow("two-digit day and month") << QDateTime(QDate(2026, 11, 10), QTime(18, 30)) << QStringLiteral("测试界面2026-11-11_1830");
}

void TestSendCycle::defaultName()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, name);
    QCOMPARE(defaultSnapshotName(now), name);
}

void TestSendCycle::bmpPath_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("saved");
    QTest::newRow("default suffix") << QStringLiteral("/tmp/d/run5.txt") << QStringLiteral("/tmp/d/run5.bmp");
    QTest::newRow("bmp stays") << QStringLiteral("/tmp/d/run5.bmp") << QStringLiteral("/tmp/d/run5.bmp");
    QTest::newRow("jpg") << QStringLiteral("/tmp/d/run5.jpg") << QStringLiteral("/tmp/d/run5.bmp");
    QTest::newRow("jpeg") << QStringLiteral("/tmp/d/run5.jpeg") << QStringLiteral("/tmp/d/run5..bmp");
    QTest::newRow("short name") << QStringLiteral("/tmp/d/a.b") << QStringLiteral("/tmp/d/a.b.bmp");
    QTest::newRow("four characters") << QStringLiteral("/tmp/d/ab.c") << QStringLiteral("/tmp/d/ab.c.bmp");
    QTest::newRow("five characters") << QStringLiteral("/tmp/d/a.txt") << QStringLiteral("/tmp/d/a.bmp");
    QTest::newRow("no folder") << QStringLiteral("x") << QStringLiteral("x.bmp");
}

void TestSendCycle::bmpPath()
{
    QFETCH(QString, chosen);
    QFETCH(QString, saved);
    QCOMPARE(snapshotPath(chosen), saved);
}

QTEST_APPLESS_MAIN(TestSendCycle)
#include "tst_sendcycle.moc"
