// The frame's way through sender, channel and receiver, the log's texts and the
// snapshot names.
#include "tests/ScriptedRandom.h"
#include "core/CodePage.h"
#include "core/Frame.h"
#include "core/Hex.h"
#include "core/SendCycle.h"
#include "core/Snapshot.h"

#include <QTest>

#include <bit>
#include <climits>
#include <set>

using namespace crc8;
using namespace Qt::StringLiterals;

namespace {
// Counts the damaged bits over the length both arrays share. The cast to 8 bits must come before
// the widening: where char is signed, 80H against 00H gives -128, which as a 32-bit value has 25
// bits set instead of 1.
int differingBits(const QByteArray &a, const QByteArray &b)
{
    int n = 0;
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        n += std::popcount(static_cast<unsigned>(static_cast<std::uint8_t>(a[i] ^ b[i])));
    return n;
}

// The frame as it should be sent: the data in the code page's bytes and one check byte. It is
// worked out without a SimState, so it can judge what the sender leaves in the buffer.
QByteArray frameOf(const QString &data, int gen)
{
    const QByteArray bytes = toCodePage(data);
    return bytes + char(referenceCrc(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                                     static_cast<std::size_t>(bytes.size()), gen));
}
} // namespace

// The tests work on a SimState of their own and replace chance with a scripted list of draws or a
// fixed seed, so each run repeats exactly. The generator is handed over as a function, which lets
// them count how often it is asked. The whole send is tested through its outcome, its three steps
// through what they refuse, and the texts and names as plain functions.
class TestSendCycle : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void encodeAndCheck_data();
    void encodeAndCheck();
    void appendStaysInsideTheBuffer();
    void send_data();
    void send();
    void stepsNeedAFrameEncodedSinceTheDataChanged();
    void oddErrorsAndShortBurstsAreAlwaysCaught_data();
    void oddErrorsAndShortBurstsAreAlwaysCaught();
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
    // A check byte of 00 still belongs to the frame and must not be taken for the end of a text.
    QTest::newRow("f5 has CRC 00") << QStringLiteral("f5") << 0x107 << QStringLiteral("663500");
    // With no data the frame is the check byte alone, and it is 00.
    QTest::newRow("empty") << QString() << 0x107 << QStringLiteral("00");
    // One character but two bytes, D6 D0, in the code page. Lengths count bytes, so n is 2 here.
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
    // Counts the calls, since the generator is asked anew for each byte processed and not once for
    // a frame.
    const GenPolyFn g = [&] { ++asked; return gen; };
    AppendCRC(s, n, g);
    QCOMPARE(asked, n);
    QCOMPARE(hexRun(frameBytes(s, n + 1)), frame);
    // The byte after the check byte is cleared as well, so the buffer holds a terminated text
    // after the frame.
    QCOMPARE(s.FrameBuffer[static_cast<std::size_t>(n + 1)], 0);
    // Data followed by its own check byte leaves remainder 0. For abc this asks 4 more times, 3 +
    // 4 = 7, which is 2n + 1.
    QCOMPARE(checkFrame(s, n, g), 0u);
    QCOMPARE(asked, 2 * n + 1);
    // Neither encoding nor checking may alter the data bytes.
    QCOMPARE(fromCodePage(frameBytes(s, n)), text);
}

void TestSendCycle::appendStaysInsideTheBuffer()
{
    SimState s;
    // A filling other than 0, so that the 0 found in the last place must have been written by the
    // call.
    s.FrameBuffer.fill(0x55);
    AppendCRC(s, 5000, [] { return kGen107; });
    QCOMPARE(s.FrameBuffer[SimState::kFrameCapacity - 1], 0);
    // Lengths no frame has are refused without reading the buffer (INT_MAX + 1 overflowed).
    int asked = 0;
    const GenPolyFn g = [&] { ++asked; return kGen107; };
    // One value below the range, the first above it, one far above and the largest int. The
    // generator is not asked for any of them.
    for (const int length : {-1, kMaxDataLength + 1, 5000, INT_MAX})
        QCOMPARE(checkFrame(s, length, g), kNoFrame);
    QCOMPARE(asked, 0);
    // The greatest allowed length is accepted. The bytes need not form a valid frame; the
    // remainder of an 8-bit check fits in one byte whatever they are.
    QVERIFY(checkFrame(s, kMaxDataLength, g) <= 0xFF);
}

void TestSendCycle::send_data()
{
    // The columns from received on are expectations. Bit positions count from the highest bit of
    // the first byte: position 6 turns 61 into 63.
    QTest::addColumn<QString>("data");
    QTest::addColumn<int>("gen");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("kind");          // chosen before the send
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QString>("received");  // run-together hex
    QTest::addColumn<int>("remainder");     // -1: nothing to check
    QTest::addColumn<QList<int>>("named");
    QTest::addColumn<int>("kindAfter");
    QTest::addColumn<int>("errorBits");     // 7 before the send
    QTest::addColumn<QString>("record");
    QTest::addColumn<int>("asks");          // of the generator

    // The table stores the kind as int, and the test casts it back.
    const int R = int(ErrorKind::Random), B = int(ErrorKind::Burst);
    QTest::newRow("no errors") << u"abc"_s << 0x107 << 0 << R << QList<int>{} << u"6162635F"_s << 0
                               << QList<int>{} << R << 7 << QString() << 7;
    // A single error has no burst form, so the kind changes from burst to random. The damaged
    // position is named, and the error bits go from 7 to 1.
    QTest::newRow("1 bit caught, random chosen")
        << u"abc"_s << 0x107 << 1 << B << QList<int>{6} << u"6362635F"_s << 0x2C << QList<int>{6} << R << 1
        << QString() << 7;
    // Positions 0, 6, 7 and 8 are the ones of 107H itself, 1 0000 0111, so the error is a multiple
    // of the word and the remainder stays 0. It turns 61 62 into E2 E2. Three asks encode, four
    // check and one is for the record.
    QTest::newRow("4 random bits missed")
        << u"abc"_s << 0x107 << 4 << R << QList<int>{0, 6, 7, 8} << u"E2E2635F"_s << 0 << QList<int>{} << R << 4
        << u"E2E2635F,6162635F[abc],107H,随机差错4(bit),第5次计算。"_s << 3 + 4 + 1;
    // 100H passes everything; the burst flips the first three bits of 'a'.
    QTest::newRow("burst missed, data kept as typed")
        << u"a,[b]%s"_s << 0x100 << 3 << B << QList<int>{0, 1} << u"812C5B625D257300"_s << 0 << QList<int>{} << B
        << 3 << u"812C5B625D257300,612C5B625D257300[a,[b]%s],100H,突发差错3(bit),第5次计算。"_s << 7 + 8 + 1;
    // Nothing is encoded, so no draw is made and the generator is not asked. The error bits keep
    // their 7 although 2 were requested.
    QTest::newRow("2 bits on empty data") << QString() << 0x107 << 2 << B << QList<int>{} << QString() << -1
                                          << QList<int>{} << R << 7 << QString() << 0;
}

void TestSendCycle::send()
{
    QFETCH(QString, data);
    QFETCH(int, gen);
    QFETCH(int, count);
    QFETCH(int, kind);
    QFETCH(QList<int>, draws);
    QFETCH(QString, received);
    QFETCH(int, remainder);
    QFETCH(QList<int>, named);
    QFETCH(int, kindAfter);
    QFETCH(int, errorBits);
    QFETCH(QString, record);
    QFETCH(int, asks);

    SimState s;
    int asked = 0;
    // The last two values are the error bits before the send, 7, and the send count, 5, which
    // returns in the record and in the outcome.
    const SendInput in{toCodePage(data), data, {count, static_cast<ErrorKind>(kind)},
                       [&] { ++asked; return gen; }, script({draws.begin(), draws.end()}), 7, 5};
    // The namespace is needed: inside this method plain send would mean the test method itself.
    const SendOutcome out = crc8::send(s, in);

    QCOMPARE(out.encoded, !data.isEmpty());
    // Compared with the independently built frame, so a damaged or stale buffer cannot pass as
    // what was sent.
    QCOMPARE(out.sent, data.isEmpty() ? QByteArray() : frameOf(data, gen));
    QCOMPARE(hexRun(out.received), received);
    QCOMPARE(out.checked, remainder >= 0);
    // The row with nothing to check carries -1, and the outcome's remainder is then 0. That is why
    // passed is compared with remainder == 0 and not with out.remainder.
    QCOMPARE(int(out.remainder), std::max(remainder, 0));
    QCOMPARE(out.passed, remainder == 0);
    QCOMPARE(QList<int>(out.channel.named.begin(), out.channel.named.end()), named);
    QCOMPARE(int(out.kind), kindAfter);
    QCOMPARE(out.errorBits, errorBits);
    // An error counts as missed exactly when a record is written; the two must not come apart.
    QCOMPARE(out.missed, !record.isEmpty());
    QCOMPARE(out.record, record);
    QCOMPARE(asked, asks);
    // What explains a miss without reading the record.
    QCOMPARE(out.generator, out.checked ? gen : 0);
    QCOMPARE(out.dataText, data);
    QCOMPARE(out.sendCount, 5);
}

void TestSendCycle::stepsNeedAFrameEncodedSinceTheDataChanged()
{
    SimState s;
    const SendInput in{toCodePage(u"abc"_s), u"abc"_s, {1}, [] { return kGen107; }, script({6, 9})};
    SendOutcome out;
    // The channel and the check refuse until a frame is encoded, and the outcome stays untouched.
    QVERIFY(!channelStep(s, in, out));
    QVERIFY(!checkStep(s, in, out));
    QVERIFY(!out.channel.ran && !out.checked);

    QVERIFY(encodeStep(s, in, out));
    // Loading new data makes the encoded frame invalid, though the bytes of the old one are still
    // in the outcome.
    loadData(s, toCodePage(u"xyz"_s)); // the data change: the buffer holds data only
    QVERIFY(!channelStep(s, in, out));
    QVERIFY(!checkStep(s, in, out));
    QCOMPARE(hexRun(out.sent), u"6162635F"_s);

    // Encoding takes the data from the input again, so the frame is that of abc and not of xyz.
    QVERIFY(encodeStep(s, in, out));
    QVERIFY(channelStep(s, in, out));
    // 6 is the first value of the script, so the refused calls above used up no draw.
    QCOMPARE(out.channel.named, std::vector<int>{6});
    QVERIFY(checkStep(s, in, out));
    QCOMPARE(hexRun(out.received), u"6362635F"_s);
    QVERIFY(!out.passed);
    // The next send starts from the data again, not from the damaged frame.
    const SendOutcome again = crc8::send(s, {in.data, in.dataText, {0}, in.genPoly, in.random});
    QVERIFY(again.passed);
    QCOMPARE(again.received, again.sent);
}

void TestSendCycle::oddErrorsAndShortBurstsAreAlwaysCaught_data()
{
    QTest::addColumn<int>("gen");
    // 107H and 131H have four ones each. An even number of ones means that x + 1 divides the word,
    // and this is what catches odd errors.
    QTest::newRow("107H") << 0x107;
    QTest::newRow("131H") << 0x131;
}

void TestSendCycle::oddErrorsAndShortBurstsAreAlwaysCaught()
{
    // Both words have the factor x + 1, so every odd number of damaged bits is
    // caught; and no burst of up to 8 bits escapes an 8-bit check.
    QFETCH(int, gen);
    // A fixed seed for each word, so that a failure comes back in the same round.
    seedRandom(gen == 0x131 ? 131 : 107);
    SimState s;
    for (int round = 0; round < 1500; ++round) {
        const QString data = randomData(crc8::random);
        const int n = 1 + round % 12;
        // n runs from 1 to 12, and as 12 is even, odd rounds give even n. After the two skips,
        // bursts run with 4, 6 and 8 bits and random errors with 1, 3, 5, 7, 9 and 11: nine sends
        // in every twelve rounds.
        const bool burst = n >= 3 && round % 2;
        if (!burst && n % 2 == 0)
            continue;
        if (burst && n > 8)
            continue;
        const SendOutcome out = crc8::send(s, {toCodePage(data), data, {n, burst ? ErrorKind::Burst : ErrorKind::Random},
                                               [gen] { return gen; }, crc8::random});
        const int bits = differingBits(out.sent, out.received);
        // A burst flips its two ends, while the bits between may stay, so it damages 2 to n bits.
        // Random errors fall on n different places; even one data byte gives a 16-bit frame,
        // enough for 11.
        QVERIFY(burst ? bits >= 2 && bits <= n : bits == n);
        QVERIFY2(!out.passed && !out.missed, qPrintable(hexRun(out.sent) + u" -> "_s + hexRun(out.received)));
    }
}

void TestSendCycle::missRecord_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<int>("gen");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("line");
    // The two frames are fixed texts that need not belong to the data or the word. The function
    // only puts its arguments together and does not check one against another.
    QTest::newRow("random")
        << QStringLiteral("abc") << 0x107 << int(ErrorKind::Random) << 4 << 5
        << QStringLiteral("E2E2635F,6162635F[abc],107H,随机差错4(bit),第5次计算。");
    QTest::newRow("burst")
        << QStringLiteral("abc") << 0x131 << int(ErrorKind::Burst) << 12 << 0
        << QStringLiteral("E2E2635F,6162635F[abc],131H,突发差错12(bit),第0次计算。");
    // The data holds the separators of the line and signs that look like placeholders. They must
    // come out unchanged, with nothing filled in at %s or %d.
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
    // Qualified because the test method has the same name and would be found first.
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
    // More misses than sends is not cut off at 100%.
    QTest::newRow("2 of 1") << 2 << 1 << QStringLiteral("漏检率: 200.000%");
    QTest::newRow("1 of 3") << 1 << 3 << QStringLiteral("漏检率: 33.333%");
    // The smallest step that three decimals can show.
    QTest::newRow("1 of 100000") << 1 << 100000 << QStringLiteral("漏检率: 0.001%");
    // With no sends there is nothing to divide by, so a text takes the place of the number.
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
    // Fixed, so the coverage checked at the end does not vary between runs.
    seedRandom(17);
    std::set<qsizetype> lengths;
    std::set<char16_t> seen;
    for (int i = 0; i < 5000; ++i) {
        const QString d = randomData(crc8::random);
        QVERIFY(d.size() >= 1 && d.size() <= 8);
        lengths.insert(d.size());
        for (QChar c : d) {
            // The printable ASCII signs without the space, which is 32.
            QVERIFY(c.unicode() >= 33 && c.unicode() <= 126);
            seen.insert(c.unicode());
        }
    }
    // Each length was checked to lie in 1 to 8, so eight different ones mean that all occurred. In
    // the same way 126 - 33 + 1 = 94 signs must all have been seen.
    QCOMPARE(lengths.size(), std::size_t(8));
    QCOMPARE(seen.size(), std::size_t(94));
}

void TestSendCycle::defaultName_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("name");
    // The name carries the day after the given one, but the given time. Month and day have no
    // leading zeros, hour and minute do: 24 March, 14:07 gives 2008-3-25_1407.
    QTest::newRow("example") << QDateTime(QDate(2008, 3, 24), QTime(14, 7)) << QStringLiteral("测试界面2008-3-25_1407");
    // The step to the next day must carry into month and year, so it cannot be done by adding 1 to
    // the day number.
    QTest::newRow("end of year") << QDateTime(QDate(2008, 12, 31), QTime(23, 59)) << QStringLiteral("测试界面2009-1-1_2359");
    QTest::newRow("end of February, leap year") << QDateTime(QDate(2008, 2, 28), QTime(0, 5)) << QStringLiteral("测试界面2008-2-29_0005");
    QTest::newRow("end of a 30-day month") << QDateTime(QDate(2026, 4, 30), QTime(9, 0)) << QStringLiteral("测试界面2026-5-1_0900");
    QTest::newRow("two-digit day and month") << QDateTime(QDate(2026, 11, 10), QTime(18, 30)) << QStringLiteral("测试界面2026-11-11_1830");
}

void TestSendCycle::defaultName()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, name);
    // The time is passed in, so the result does not depend on the clock.
    QCOMPARE(defaultSnapshotName(now), name);
}

void TestSendCycle::bmpPath_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("saved");
    // The rule is by length, not by the dot: a file name of more than four characters loses its
    // last four and gets .bmp, a shorter one just gets .bmp added.
    QTest::newRow("default suffix") << QStringLiteral("/tmp/d/run5.txt") << QStringLiteral("/tmp/d/run5.bmp");
    QTest::newRow("bmp stays") << QStringLiteral("/tmp/d/run5.bmp") << QStringLiteral("/tmp/d/run5.bmp");
    QTest::newRow("jpg") << QStringLiteral("/tmp/d/run5.jpg") << QStringLiteral("/tmp/d/run5.bmp");
    // Four characters are cut here too, which takes jpeg and leaves the dot, hence the two dots.
    QTest::newRow("jpeg") << QStringLiteral("/tmp/d/run5.jpeg") << QStringLiteral("/tmp/d/run5..bmp");
    QTest::newRow("short name") << QStringLiteral("/tmp/d/a.b") << QStringLiteral("/tmp/d/a.b.bmp");
    // Exactly four characters are kept whole; with five, as in a.txt, the cut begins. The folder
    // does not count towards the length.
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

// These tests need neither an event loop nor an application object, so none is created.
QTEST_APPLESS_MAIN(TestSendCycle)
#include "tst_sendcycle.moc"
