// The coding engine, the hex renderings, the code page and the channel steps.
#include "tests/ScriptedRandom.h"
#include "core/Channel.h"
#include "core/CodePage.h"
#include "core/Crc8.h"
#include "core/Frame.h"
#include "core/Hex.h"
#include "core/Random.h"

#include <QTest>

#include <bit>
#include <random>
#include <set>

using namespace crc8;
using namespace Qt::StringLiterals;

namespace {
// Qt Test unit tests for the CRC-8 engine and the helpers around it. The small helpers here
// compute a CRC with one fixed generator word, compare two frames bit by bit, and build a ready
// frame: data bytes first, CRC byte right behind them. Channel tests take a snapshot of such a
// frame, let an error step damage it, and compare the result with both the snapshot and what the
// step reports. Draws come from one shared random source, so tests that use it seed it first to
// make a run repeatable. Slots ending in _data fill the rows for the slot of the same name.
const auto *u8(const QByteArray &b) { return reinterpret_cast<const std::uint8_t *>(b.constData()); }

// The generator is handed over as a callable because BlockCRC asks for the word while it works.
// Here the answer is constant, so the whole block is divided by the same word.
std::uint32_t crcOf(const QByteArray &data, int gen)
{
    return BlockCRC(u8(data), static_cast<std::int32_t>(data.size()), [gen] { return gen; });
}

// Reads b at the indices of a, so b must be at least as long as a. The cast to uint8_t matters:
// the XOR of two chars is an int that may be negative, and its sign bits would otherwise be
// counted too. 0x61 against 0xE2 gives 0x83, which adds 3.
int differingBits(const QByteArray &a, const QByteArray &b)
{
    int n = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        n += std::popcount(static_cast<unsigned>(static_cast<std::uint8_t>(a[i] ^ b[i])));
    return n;
}

// Positions (0-based from the MSB of byte 0) where a and b differ.
std::vector<int> differingPositions(const QByteArray &a, const QByteArray &b)
{
    // Results come out in ascending order, so front() and back() are the first and last damaged
    // bit. Example: bytes 61 62 against E2 E2 differ by 83 80, giving positions 0, 6, 7 and 8.
    std::vector<int> out;
    for (int p = 0; p < 8 * a.size(); ++p)
        if (((a[p / 8] ^ b[p / 8]) >> (7 - p % 8)) & 1)
            out.push_back(p);
    return out;
}

// The CRC is computed from data itself but stored at index data.size(). The two agree only while
// loadData takes the whole array, so callers must pass data within the length limit.
SimState stateWithFrame(const QByteArray &data, int gen = kGen107)
{
    SimState s;
    loadData(s, data);
    // For "abc" and 107H this puts 5F at index 3, making the four-byte frame 61 62 63 5F.
    s.FrameBuffer[static_cast<std::size_t>(data.size())] = static_cast<std::uint8_t>(crcOf(data, gen));
    return s;
}
} // namespace

// Qt Test runs the private slots in the order they are declared, and runs a slot with a matching
// _data slot once per row. A new test has to be declared here to be run at all.
class TestCore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void crcValues_data();
    void crcValues();
    void dataWithItsCrcLeavesZeroForEveryWord();
    void tableMatchesBitwiseReference();
    void emptyBlockNeverAsksForTheGenerator();
    void generatorAskedOncePerByte();
    void hexRenderings();
    void generatorWordsRead_data();
    void generatorWordsRead();
    void countsGrouped_data();
    void countsGrouped();
    void codePage_data();
    void codePage();
    void decodingStopsAtZeroAndNeverFails();
    void clipKeepsWholeCharacters();
    void clipInsertion_data();
    void clipInsertion();
    void randomIsUniformAndSeedable();
    void flipAndSetBit();
    void singleAndDoubleSteps();
    void randomMultiStepFlipsExactlyN();
    void burstSpanAndRange_data();
    void burstSpanAndRange();
    void generatorPatternPassesUnnoticed();
    void stepsRefuseFramesTheTablesCannotHold();
    void frameAtTheLengthLimit();
};

// Expected values are fixed literals, so an error shared by the table code and the bitwise
// reference would still show here.
void TestCore::crcValues_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("gen");
    QTest::addColumn<int>("crc");
    QTest::newRow("abc 107H") << QByteArray("abc") << 0x107 << 0x5F;
    QTest::newRow("abc 131H") << QByteArray("abc") << 0x131 << 0xA9;
    QTest::newRow("abc custom 101H") << QByteArray("abc") << 0x101 << 0x60;
    QTest::newRow("12 107H") << QByteArray("12") << 0x107 << 0x72;
    QTest::newRow("f5 107H") << QByteArray("f5") << 0x107 << 0x00;
    QTest::newRow("FFH 107H") << QByteArray("\xFF") << 0x107 << 0xF3;
    // "123456789" is the customary check string for CRC algorithms, so these two rows can be
    // compared with other implementations.
    QTest::newRow("check 107H") << QByteArray("123456789") << 0x107 << 0xF4;
    QTest::newRow("check 131H") << QByteArray("123456789") << 0x131 << 0xA2;
    // With 100H the low eight bits of the word are zero, so the remainder is zero whatever the
    // data. The row covers the lowest word the parser accepts.
    QTest::newRow("abc 100H") << QByteArray("abc") << 0x100 << 0x00;
    // Data followed by its own CRC must leave zero: "abc" gives 5F above, and "abc" plus 5F gives
    // 00 here. The next row does the same with "12" and 72.
    QTest::newRow("abc+5F 107H") << QByteArray("abc\x5F") << 0x107 << 0x00;
    QTest::newRow("313272 107H") << QByteArray("12\x72") << 0x107 << 0x00;
    QTest::newRow("E2E2635F passes 107H") << QByteArray("\xE2\xE2\x63\x5F") << 0x107 << 0x00;
    // Same frame with the single bit 6 flipped (61 becomes 63). The non-zero remainder is what
    // exposes the error.
    QTest::newRow("6362635F fails 107H") << QByteArray("\x63\x62\x63\x5F") << 0x107 << 0x2C;
}

void TestCore::crcValues()
{
    QFETCH(QByteArray, data);
    QFETCH(int, gen);
    QFETCH(int, crc);
    QCOMPARE(crcOf(data, gen), static_cast<std::uint32_t>(crc));
}

// Checks the property the receiver relies on over all 256 words from 100H to 1FFH, with 1 to 40
// random bytes. It holds because the CRC is the plain remainder; an inverted or offset result
// would break it.
void TestCore::dataWithItsCrcLeavesZeroForEveryWord()
{
    std::mt19937 rng(7);
    for (int gen = 0x100; gen <= 0x1FF; ++gen) {
        for (int trial = 0; trial < 8; ++trial) {
            QByteArray data(1 + static_cast<int>(rng() % 40), Qt::Uninitialized);
            for (auto &c : data)
                c = static_cast<char>(rng());
            // The argument is evaluated before append changes data, so the CRC covers the bytes
            // without itself.
            data.append(static_cast<char>(crcOf(data, gen)));
            QVERIFY2(crcOf(data, gen) == 0, qPrintable(QString::number(gen, 16)));
        }
    }
}

void TestCore::tableMatchesBitwiseReference()
{
    std::mt19937 rng(11);
    for (int trial = 0; trial < 2000; ++trial) {
        // Setting bit 8 keeps the word within 100H to 1FFH, whatever the low byte drawn.
        const int gen = 0x100 | static_cast<int>(rng() & 0xFF);
        // Lengths run from 0 to 63, so the two implementations must also agree on an empty block.
        QByteArray data(static_cast<int>(rng() % 64), Qt::Uninitialized);
        for (auto &c : data)
            c = static_cast<char>(rng());
        QCOMPARE(crcOf(data, gen), static_cast<std::uint32_t>(referenceCrc(u8(data), data.size(), gen)));
    }
}

// The length is signed, and zero or less must give 0 without touching the generator callable. The
// counter proves the second part, which the return value alone could not show.
void TestCore::emptyBlockNeverAsksForTheGenerator()
{
    int asked = 0;
    const GenPolyFn gen = [&] { ++asked; return kGen107; };
    const std::uint8_t byte = 0x61;
    QCOMPARE(BlockCRC(&byte, 0, gen), 0u);
    QCOMPARE(BlockCRC(&byte, -5, gen), 0u);
    QCOMPARE(asked, 0);
}

void TestCore::generatorAskedOncePerByte()
{
    // A change of the word between two bytes takes effect at the next byte.
    int asked = 0;
    // The first call answers 107H and later ones 131H, so "a" is divided by one word and "b" and
    // "c" by the other.
    const GenPolyFn gen = [&] { return ++asked == 1 ? kGen107 : kGen131; };
    const QByteArray data("abc");
    const std::uint32_t crc = BlockCRC(u8(data), 3, gen);
    QCOMPARE(asked, 3);
    // Builds the same result by hand: ByteCRC updates the register in place, so the three calls
    // must follow the byte order and start from zero.
    std::uint32_t expect = 0;
    ByteCRC(expect, 'a', [] { return kGen107; });
    ByteCRC(expect, 'b', [] { return kGen131; });
    ByteCRC(expect, 'c', [] { return kGen131; });
    QCOMPARE(crc, expect);
}

void TestCore::hexRenderings()
{
    // The explicit size is needed because the data holds a zero byte; without it the array would
    // end after 5F and the last two bytes would go untested.
    const QByteArray frame("\x61\x62\x63\x5F\x00\xFF", 6);
    // The spaced form leaves a blank after the last byte as well, while the run form has no
    // separators.
    QCOMPARE(hexSpaced(frame.left(4)), QStringLiteral("61 62 63 5F "));
    QCOMPARE(hexRun(frame.left(4)), QStringLiteral("6162635F"));
    QCOMPARE(hexRun(frame), QStringLiteral("6162635F00FF"));
    QCOMPARE(hexSpaced(QByteArray()), QString());
    QCOMPARE(hexRun(QByteArray()), QString());
}

// Every place a word is typed (the lab's pages, crc8-lab) reads it the same way.
void TestCore::generatorWordsRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("word");
    QTest::newRow("bare") << QStringLiteral("107") << 0x107;
    QTest::newRow("H, blanks around") << QStringLiteral(" 1d5h ") << 0x1D5;
    QTest::newRow("0x") << QStringLiteral("0X131") << 0x131;
    QTest::newRow("lowest and highest") << QStringLiteral("100H") << 0x100;
    QTest::newRow("highest") << QStringLiteral("1FF") << 0x1FF;
    QTest::newRow("below") << QStringLiteral("FF") << 0;
    QTest::newRow("above") << QStringLiteral("0x200") << 0;
    QTest::newRow("negative") << QStringLiteral("-107") << 0;
    QTest::newRow("both forms") << QStringLiteral("0x107h") << 0;
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("not hex") << QStringLiteral("10G") << 0;
}

void TestCore::generatorWordsRead()
{
    QFETCH(QString, text);
    QFETCH(int, word);
    QCOMPARE(parseGeneratorText(text), word);
    // Accepted words must also survive being written out and read back. Refused rows are left out,
    // since 0 is not a word to render.
    if (word)
        QCOMPARE(parseGeneratorText(generatorText(word)), word);
}

void TestCore::countsGrouped_data()
{
    QTest::addColumn<quint64>("n");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << quint64(0) << QStringLiteral("0");
    QTest::newRow("999") << quint64(999) << QStringLiteral("999");
    QTest::newRow("1000") << quint64(1000) << QStringLiteral("1 000");
    QTest::newRow("22 million") << quint64(22'000'000) << QStringLiteral("22 000 000");
    // The largest 64-bit value has 20 digits, so its leading group is two digits long. It would
    // also expose a conversion through a signed type.
    QTest::newRow("largest") << quint64(18446744073709551615ull) << QStringLiteral("18 446 744 073 709 551 615");
}

void TestCore::countsGrouped()
{
    QFETCH(quint64, n);
    QFETCH(QString, text);
    QCOMPARE(groupedCount(n), text);
}

// Characters without a code cost exactly one '?', even when they take two UTF-16 units as the
// emoji does. Unpaired surrogates count one '?' apiece, so two halves in the wrong order give two.
void TestCore::codePage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << QStringLiteral("abc") << QByteArray("abc");
    QTest::newRow("chinese") << QStringLiteral("abc中") << QByteArray("\x61\x62\x63\xD6\xD0");
    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("no code becomes ?") << QStringLiteral("a\u0E01b") << QByteArray("a?b");
    QTest::newRow("emoji becomes ?") << QStringLiteral("x\U0001F600") << QByteArray("x?");
    QTest::newRow("zero-width space becomes ?") << QStringLiteral("a\u200Bb\uFEFF") << QByteArray("a?b?");
    // A lone half must not reach the next character: "a", U+D800, "b" is three bytes.
    QTest::newRow("lone high surrogate becomes ?") << u"a"_s + QChar(0xD800) + u"b"_s << QByteArray("a?b");
    QTest::newRow("lone low surrogate becomes ?") << QChar(0xDC00) + u"b中"_s << QByteArray("?b\xD6\xD0");
    QTest::newRow("halves the wrong way round") << QString(QChar(0xDC00)) + QChar(0xD800) + u"中"_s
                                                << QByteArray("??\xD6\xD0");
}

void TestCore::codePage()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(toCodePage(text), bytes);
    // Replacement by '?' loses the original character, so the way back is compared only for rows
    // without one.
    if (!bytes.contains('?'))
        QCOMPARE(fromCodePage(bytes), text);
}

void TestCore::decodingStopsAtZeroAndNeverFails()
{
    // The size is passed so that the bytes behind the zero really reach the decoder; otherwise the
    // test would pass without proving that decoding stops there.
    QCOMPARE(fromCodePage(QByteArray("ab\0cd", 5)), QStringLiteral("ab"));
    QCOMPARE(fromCodePage(QByteArray("\0ab", 3)), QString());
    // Damaged bytes that are no character show as replacement characters.
    const QString odd = fromCodePage(QByteArray("\xE2\xE2\x63\xFF", 4));
    QVERIFY(!odd.isEmpty());
    QVERIFY(odd.contains(QChar(0xFFFD)) || odd.size() >= 2);
    for (int b = 0x80; b <= 0xFF; ++b) // every lone lead byte
        QVERIFY(!fromCodePage(QByteArray(1, static_cast<char>(b))).isEmpty());
}

// The limit counts code page bytes, not QString units. The cases below rest on a limit of 167
// bytes.
void TestCore::clipKeepsWholeCharacters()
{
    const QString ascii(200, QLatin1Char('x'));
    QCOMPARE(clipToByteLimit(ascii).size(), kMaxDataLength);
    // 166 ASCII bytes + a two-byte character would make 168: the character stays out.
    const QString mixed = QString(166, QLatin1Char('x')) + QStringLiteral("中");
    QCOMPARE(clipToByteLimit(mixed), QString(166, QLatin1Char('x')));
    const QString han(100, QChar(0x4E2D));
    // Each character takes two bytes: 83 of them make 166, and an 84th would make 168, so one byte
    // stays unused.
    QCOMPARE(toCodePage(clipToByteLimit(han)).size(), 166);
    QCOMPARE(clipToByteLimit(QStringLiteral("abc")), QStringLiteral("abc"));
    const QString pairs = QString(166, QLatin1Char('x')) + QStringLiteral("\U0001F600");
    // The text is 168 UTF-16 units long but only 166 + 1 = 167 bytes, so nothing may be cut.
    QCOMPARE(clipToByteLimit(pairs), pairs); // '?' is one byte
    const QString split = QString(167, QLatin1Char('x')) + QStringLiteral("\U0001F600");
    QCOMPARE(clipToByteLimit(split), QString(167, QLatin1Char('x')));
    // Lone halves cost what the whole text costs: one byte each.
    QString halves;
    for (int i = 0; i < 90; ++i)
        halves += QChar(0xD800) + u"b"_s;
    // Each "?b" takes two bytes: 83 of them fill 166, and the last free byte goes to one more lone
    // half without its "b".
    QCOMPARE(toCodePage(clipToByteLimit(halves)), QByteArray("?b").repeated(83) + '?');
}

// "after" is the text once the insertion has been made, and "cursor" is the position just behind
// the inserted part. The inserted length is the growth from before to after. Only the inserted
// part may be shortened; text that was already there stays.
void TestCore::clipInsertion_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("expected");
    const QString x160(160, QLatin1Char('x'));
    QTest::newRow("fits") << QStringLiteral("ab") << QStringLiteral("abc") << 3 << QStringLiteral("abc");
    QTest::newRow("paste at end cut") << x160 << x160 + QString(20, QLatin1Char('y')) << 180
                                      << x160 + QString(7, QLatin1Char('y'));
    // The old text takes 162 bytes, leaving room for 5. The insertion is the 20 y's ending at
    // cursor 21, so 5 of them stay and the "b" and the x's behind them are kept.
    QTest::newRow("paste in the middle keeps the tail")
        << QStringLiteral("ab") + x160 << QStringLiteral("a") + QString(20, QLatin1Char('y')) + QStringLiteral("b") + x160
        << 21 << QStringLiteral("a") + QString(5, QLatin1Char('y')) + QStringLiteral("b") + x160;
    // 164 bytes are taken and 3 are free: the first two-byte character fits, the second would need
    // a fourth byte. The cursor counts UTF-16 units, hence 164 + 2 = 166.
    QTest::newRow("chinese not split") << x160 + QStringLiteral("abcd")
                                       << x160 + QStringLiteral("abcd中中") << 166
                                       << x160 + QStringLiteral("abcd中");
    QTest::newRow("typing past the limit") << QString(167, QLatin1Char('x')) << QString(168, QLatin1Char('x'))
                                           << 168 << QString(167, QLatin1Char('x'));
    QTest::newRow("ten thousand at once") << QString() << QString(10000, QLatin1Char('z')) << 10000
                                          << QString(167, QLatin1Char('z'));
    // Six units were added and end at the cursor, so the insertion is "ab\nzzz" before the old
    // "abc". It is cut at the line break, giving "ab" + "abc". Comparing common beginnings instead
    // would take the first "ab" for old text and lose it.
    QTest::newRow("pasted text equal to the text after it") << u"abc"_s << u"ab\nzzzabc"_s << 6 << u"ababc"_s;
    QTest::newRow("line break before a lone low half")
        << QString(QChar(0xDC00)) << u"\n"_s + QChar(0xDC00) << 1 << QString(QChar(0xDC00));
    const QString full = QString(165, u'a') + QChar(0xD800) + u"b"_s; // 167 bytes
    // The old text already fills the limit, so even the "X" before the line break has no room and
    // the insertion vanishes completely.
    QTest::newRow("no room: the text stays whole") << full << full.left(10) + u"X\nY"_s + full.mid(10) << 13 << full;
    QTest::newRow("lone half counted as the frame counts it")
        << QString() << full + u"c"_s << 168 << full;
}

void TestCore::clipInsertion()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, cursor);
    QFETCH(QString, expected);
    // The namespace is spelled out because the slot of the same name hides the function inside
    // this class.
    const QString got = crc8::clipInsertion(before, after, cursor);
    QCOMPARE(got, expected);
    QVERIFY(toCodePage(got).size() <= kMaxDataLength);
}

void TestCore::randomIsUniformAndSeedable()
{
    // Seeding twice with the same value must replay the same 50 draws; tests that loop over random
    // steps depend on this.
    seedRandom(42);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i)
        first.push_back(crc8::random(94));
    seedRandom(42);
    for (int i = 0; i < 50; ++i)
        QCOMPARE(crc8::random(94), first[static_cast<std::size_t>(i)]);
    // A range of 0 has no valid value to draw and must still return 0, without dividing by zero.
    QCOMPARE(crc8::random(0), 0);
    QCOMPARE(crc8::random(1), 0);
    std::array<int, 8> hist{};
    for (int i = 0; i < 80000; ++i)
        ++hist[static_cast<std::size_t>(crc8::random(8))];
    // 80000 draws over 8 values give 10000 expected per value. The allowed deviation of 1000 is
    // over ten standard deviations, so a uniform source stays well inside it.
    for (int h : hist)
        QVERIFY2(h > 9000 && h < 11000, qPrintable(QString::number(h)));
}

// Bit 0 is the most significant: flipping it in 61 adds 80 and gives E1, while bit 7 gives 60.
// Positions outside 0 to 7 leave the byte unchanged.
void TestCore::flipAndSetBit()
{
    QCOMPARE(FlipBit(0x61, 0), 0xE1);
    QCOMPARE(FlipBit(0x61, 7), 0x60);
    QCOMPARE(FlipBit(0x61, 8), 0x61);
    QCOMPARE(FlipBit(0x61, -1), 0x61);
    QCOMPARE(SetBit(0x00, 0), 0x80);
    // Setting a bit that is already set keeps it, unlike a flip, which would clear it.
    QCOMPARE(SetBit(0x80, 0), 0x80);
    QCOMPARE(SetBit(0x00, 9), 0x00);
}

void TestCore::singleAndDoubleSteps()
{
    seedRandom(1);
    SimState s = stateWithFrame("abc");
    const QByteArray sent = frameBytes(s, 4);
    int lastSingle = 0;
    std::array<int, 2> lastPair{0, 0};
    for (int round = 0; round < 300; ++round) {
        // Every round starts from an undamaged copy, so differences from "sent" come from one step
        // alone. The remembered positions are carried over by hand because the copy would reset
        // them.
        SimState t = s;
        t.LastSinglePos = lastSingle;
        t.LastPairPos = lastPair;
        const ChannelResult one = singleError(t, 4, crc8::random);
        QVERIFY(one.ran);
        QCOMPARE(one.errorBits, 1);
        QCOMPARE(differingPositions(sent, frameBytes(t, 4)), one.named);
        QVERIFY(one.named[0] != lastSingle);          // never the previous position
        QCOMPARE(t.LastSinglePos, one.named[0]);
        QCOMPARE(t.LastPairPos, lastPair);             // untouched by the 1-bit step
        lastSingle = one.named[0];

        SimState u = s;
        u.LastPairPos = lastPair;
        u.LastSinglePos = lastSingle;
        const ChannelResult two = doubleError(u, 4, crc8::random);
        QCOMPARE(two.errorBits, 2);
        // Only the number of damaged bits is compared, not the list, because the two named
        // positions need not be in ascending order.
        QCOMPARE(differingBits(sent, frameBytes(u, 4)), 2);
        for (int p : two.named) {
            QVERIFY(p >= 0 && p < 32);
            // Neither new position may equal either one of the previous pair; merely forming a
            // different pair is not enough.
            QVERIFY(p != lastPair[0] && p != lastPair[1]);
        }
        QVERIFY(two.named[0] != two.named[1]);
        QCOMPARE(u.LastSinglePos, lastSingle);
        lastPair = {two.named[0], two.named[1]};
        QCOMPARE(u.LastPairPos, lastPair);
        QCOMPARE(u.FrameBuffer[4], 0); // nothing past the frame
    }
}

void TestCore::randomMultiStepFlipsExactlyN()
{
    seedRandom(3);
    for (int n = 3; n <= 12; ++n) {
        for (int round = 0; round < 50; ++round) {
            SimState s = stateWithFrame("ab"); // 24 bits
            const QByteArray sent = frameBytes(s, 3);
            const ChannelResult r = multiError(s, 3, n, ErrorKind::Random, crc8::random);
            QCOMPARE(r.errorBits, n);
            QVERIFY(r.named.empty());
            // Counting exactly n also proves the positions distinct: a position hit twice would
            // flip back and lower the count by two.
            QCOMPARE(differingBits(sent, frameBytes(s, 3)), n);
            QCOMPARE(s.FrameBuffer[3], 0);
        }
    }
}

// maxStart is 8 * L - 2 - n, where L includes the CRC byte. For "abc" and 12 bits that is 32 - 2 -
// 12 = 18, so the burst ends at bit 29 at the latest. One data byte with 12 bits gives 16 - 2 - 12
// = 2.
void TestCore::burstSpanAndRange_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("maxStart");
    QTest::newRow("abc 12-bit") << QByteArray("abc") << 12 << 18;
    QTest::newRow("abc 3-bit") << QByteArray("abc") << 3 << 27;
    QTest::newRow("one byte 12-bit") << QByteArray("a") << 12 << 2;
    QTest::newRow("one byte 8-bit") << QByteArray("a") << 8 << 6;
}

void TestCore::burstSpanAndRange()
{
    QFETCH(QByteArray, data);
    QFETCH(int, n);
    QFETCH(int, maxStart);
    const int L = static_cast<int>(data.size()) + 1;
    seedRandom(5);
    std::set<int> starts;
    for (int round = 0; round < 2000; ++round) {
        SimState s = stateWithFrame(data);
        const QByteArray sent = frameBytes(s, L);
        const ChannelResult r = multiError(s, L, n, ErrorKind::Burst, crc8::random);
        // For a burst, errorBits gives the span rather than the number of flipped bits: the inner
        // bits may stay as they were, so the real count lies between 2 and n.
        QCOMPARE(r.errorBits, n);
        const std::vector<int> diff = differingPositions(sent, frameBytes(s, L));
        // Must come before the next checks, because front() and back() need a non-empty vector.
        QVERIFY(diff.size() >= 2 && static_cast<int>(diff.size()) <= n);
        QCOMPARE(diff.back() - diff.front(), n - 1);  // first and last bit always flipped
        QVERIFY(diff.back() <= 8 * L - 3);            // the CRC's last two bits stay clear
        QCOMPARE(s.ErrorPositions[0], diff.front());
        QCOMPARE(s.ErrorPositions[static_cast<std::size_t>(n - 1)], diff.back());
        starts.insert(diff.front());
        QCOMPARE(s.FrameBuffer[static_cast<std::size_t>(L)], 0);
    }
    // Over 2000 rounds both ends of the allowed range must turn up, so a start range that is too
    // narrow by one fails just as one too wide does.
    QCOMPARE(*starts.begin(), 0);
    QCOMPARE(*starts.rbegin(), maxStart);
}

void TestCore::generatorPatternPassesUnnoticed()
{
    // Positions 0, 6, 7 and 8 of the "abc" frame are the generator 107H itself.
    SimState s = stateWithFrame("abc");
    // The scripted draws flip 83 80 into the first two bytes, which is 107H shifted left by seven
    // bits. Adding a multiple of the generator leaves the remainder unchanged, so the damaged
    // frame still gives zero.
    const ChannelResult r = multiError(s, 4, 4, ErrorKind::Random, script({0, 6, 7, 8}));
    QVERIFY(r.ran);
    QCOMPARE(hexRun(frameBytes(s, 4)), QStringLiteral("E2E2635F"));
    QCOMPARE(BlockCRC(s.FrameBuffer.data(), 4, [] { return kGen107; }), 0u);
    // Repeated draws inside one step are drawn again.
    SimState t = stateWithFrame("abc");
    // Six draws yield three positions: the repeated 5s and the second 9 are discarded. The
    // positions are stored in the order drawn, not sorted.
    multiError(t, 4, 3, ErrorKind::Random, script({5, 5, 5, 9, 9, 1}));
    QCOMPARE(std::vector<int>(t.ErrorPositions.begin(), t.ErrorPositions.begin() + 3), (std::vector<int>{5, 9, 1}));
}

// Each call breaks one limit: too short a frame, a frame beyond the table capacity, more than 12
// errors, or a burst under 3 bits. A refusal is reported through ran, which callers have to look
// at.
void TestCore::stepsRefuseFramesTheTablesCannotHold()
{
    SimState s;
    QVERIFY(!singleError(s, 1, crc8::random).ran);
    QVERIFY(!doubleError(s, 0, crc8::random).ran);
    QVERIFY(!multiError(s, SimState::kTableCapacity + 1, 12, ErrorKind::Burst, crc8::random).ran);
    QVERIFY(!multiError(s, 4, 13, ErrorKind::Random, crc8::random).ran);
    QVERIFY(!multiError(s, 4, 2, ErrorKind::Burst, crc8::random).ran);
    QVERIFY(frameFits(kMaxDataLength + 1));
    QVERIFY(!frameFits(kMaxDataLength + 2)); // longer than any frame sent
}

void TestCore::frameAtTheLengthLimit()
{
    // The longest data the field accepts: every step stays inside the frame and the
    // tables, and loadData never takes more than the limit.
    seedRandom(9);
    const QByteArray data(kMaxDataLength + 50, 'z');
    SimState s;
    // 50 bytes too many are offered; the return value is the number actually taken.
    QCOMPARE(loadData(s, data), kMaxDataLength);
    // The byte behind the data is where the CRC belongs, so loading must not spill into it.
    QCOMPARE(s.FrameBuffer[kMaxDataLength], 0);
    const int L = kMaxDataLength + 1;
    for (int round = 0; round < 200; ++round) {
        SimState t = s;
        // The snapshot covers the whole buffer, not just the frame, so that a write behind the
        // last frame byte shows up below.
        const QByteArray before = frameBytes(t, SimState::kFrameCapacity);
        multiError(t, L, 12, round % 2 ? ErrorKind::Burst : ErrorKind::Random, crc8::random);
        // The three steps run on the same copy without a reset, so their damage adds up. That does
        // not matter here, as only the bytes behind the frame and the remembered positions are
        // checked.
        singleError(t, L, crc8::random);
        doubleError(t, L, crc8::random);
        const QByteArray after = frameBytes(t, SimState::kFrameCapacity);
        QCOMPARE(after.mid(L), before.mid(L));
        QVERIFY(t.LastSinglePos < 8 * L && t.LastPairPos[0] < 8 * L && t.LastPairPos[1] < 8 * L);
    }
}

// Supplies a main() that creates no application object; nothing here needs an event loop. The moc
// output is included after it because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestCore)
#include "tst_core.moc"
