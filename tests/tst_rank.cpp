// Generators compared: the distance spectrum against every error pattern of short
// frames, the curves against one length at a time, the ranking's order rules on a
// small case worked out by hand. Core only.
#include "core/Crc8.h"
#include "core/GeneratorProfile.h"
#include "core/Ranking.h"

#include <QTest>

#include <bit>

using namespace crc8;

Q_DECLARE_METATYPE(crc8::Fraction)

namespace {

constexpr int kBruteBits = 20;

// fewest[n]: the fewest flipped bits of any pattern that passes in a frame of n bits
// (99 when none does), for n = 0..kBruteBits. A pattern of n bits is taken as the end of
// a 3-byte frame (leading zeros change no remainder); the remainder of each single bit
// comes from the engine, and patterns are walked in Gray code order, XOR-ing them.
std::vector<int> fewestPassingBits(int word)
{
    std::array<unsigned, kBruteBits> single{};
    for (int b = 0; b < kBruteBits; ++b) {
        const std::uint32_t e = 1u << b;
        const std::uint8_t frame[3] = {std::uint8_t(e >> 16), std::uint8_t(e >> 8), std::uint8_t(e)};
        single[static_cast<std::size_t>(b)] = static_cast<unsigned>(BlockCRC(frame, 3, [word] { return word; }));
    }
    std::vector<int> bySpan(kBruteBits + 1, 99);
    unsigned remainder = 0;
    for (std::uint32_t g = 1; g < (1u << kBruteBits); ++g) {
        remainder ^= single[static_cast<std::size_t>(std::countr_zero(g))];
        const std::uint32_t pattern = g ^ (g >> 1);
        if (remainder == 0) {
            auto &best = bySpan[static_cast<std::size_t>(std::bit_width(pattern))];
            best = std::min(best, std::popcount(pattern));
        }
    }
    for (std::size_t n = 1; n < bySpan.size(); ++n)
        bySpan[n] = std::min(bySpan[n], bySpan[n - 1]);
    return bySpan;
}

MissTable tableWith(std::initializer_list<std::pair<int, Fraction>> random)
{
    MissTable t;
    for (const auto &[k, f] : random)
        t.random[static_cast<std::size_t>(k)] = f;
    return t;
}

Count pow10(int e)
{
    Count v = 1;
    while (e-- > 0)
        v *= 10;
    return v;
}

} // namespace

class TestRank : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void spectrumAgainstEveryShortPattern_data();
    void spectrumAgainstEveryShortPattern();
    void curvesAgreeWithOneLengthAtATime_data();
    void curvesAgreeWithOneLengthAtATime();
    void exactComparison_data();
    void exactComparison();
    void orderRulesOnAHandMadeCase();
    void reciprocalWordsTie();
    void badInput();
};

void TestRank::spectrumAgainstEveryShortPattern_data()
{
    QTest::addColumn<int>("word");
    for (const int word : {0x107, 0x131, 0x11D, 0x1FF, 0x1D5, 0x101, 0x1A3, 0x15B})
        QTest::addRow("odd %03XH", word) << word;
    for (const int word : {0x106, 0x1FE, 0x130, 0x1A4, 0x100, 0x180})
        QTest::addRow("even %03XH", word) << word;
}

// At n = 8 + b frame bits every error of fewer than d bits is caught exactly when the
// profile's limit for d reaches b data bits, for every d the profile lists.
void TestRank::spectrumAgainstEveryShortPattern()
{
    QFETCH(int, word);
    const auto fewest = fewestPassingBits(word);
    const GeneratorProfile p = analyzeGenerator(word);
    for (const auto &limit : p.distance)
        for (int n = 8; n <= kBruteBits; ++n)
            QVERIFY2((fewest[static_cast<std::size_t>(n)] >= limit.distance) == (n - 8 <= limit.dataBits),
                     qPrintable(QStringLiteral("d=%1 at %2 data bits: fewest %3, limit %4")
                                    .arg(limit.distance)
                                    .arg(n - 8)
                                    .arg(fewest[static_cast<std::size_t>(n)])
                                    .arg(limit.dataBits)));
    if (word == 0x1FF) // the furthest any word reaches: its own weight, at one data bit
        QCOMPARE(p.distance.back().dataBits, 1);
}

void TestRank::curvesAgreeWithOneLengthAtATime_data()
{
    QTest::addColumn<int>("word");
    for (const int word : {0x107, 0x131, 0x1D5, 0x1FF, 0x101, 0x106, 0x1FE, 0x100})
        QTest::addRow("%03XH", word) << word;
}

void TestRank::curvesAgreeWithOneLengthAtATime()
{
    QFETCH(int, word);
    const MissCurve c = missCurve(word);
    QCOMPARE(c.tables.size(), std::size_t{168});
    const GeneratorProfile p = analyzeGenerator(word);
    for (int d = 1; d <= 167; ++d) {
        const MissTable one = missProbabilities(word, d);
        const MissTable &curve = c.tables[static_cast<std::size_t>(d)];
        for (int k = 1; k <= kMaxErrorBits; ++k) {
            QVERIFY2(curve.random[static_cast<std::size_t>(k)] == one.random[static_cast<std::size_t>(k)],
                     qPrintable(QStringLiteral("random %1 at %2 bytes").arg(k).arg(d)));
            QVERIFY2(curve.burst[static_cast<std::size_t>(k)] == one.burst[static_cast<std::size_t>(k)],
                     qPrintable(QStringLiteral("burst %1 at %2 bytes").arg(k).arg(d)));
        }
        // The step plot and the profile tell the same story.
        int fromProfile = 1;
        for (const auto &limit : p.distance)
            if (limit.dataBytes >= d)
                fromProfile = limit.distance;
        if (fromProfile < kMaxDistance)
            QCOMPARE(c.distance[static_cast<std::size_t>(d)], fromProfile);
    }
}

void TestRank::exactComparison_data()
{
    QTest::addColumn<Fraction>("a");
    QTest::addColumn<Fraction>("b");
    QTest::addColumn<int>("order");
    const Count big = Count{1} << 100;
    QTest::newRow("same value, other terms") << Fraction{1, 3} << Fraction{2, 6} << 0;
    QTest::newRow("zero below the least chance") << Fraction{0, 1} << Fraction{1, pow10(28)} << -1;
    // Equal as doubles.
    QTest::newRow("one part in 10^27 above") << Fraction{pow10(27) + 1, pow10(30)} << Fraction{1, 1000} << 1;
    // Cross products of 200 bits.
    QTest::newRow("products past 128 bits") << Fraction{big, big + 1} << Fraction{big + 1, big + 2} << -1;
    QTest::newRow("products past 128 bits, equal") << Fraction{big * 3, big * 5} << Fraction{big * 6, big * 10} << 0;
}

void TestRank::exactComparison()
{
    QFETCH(Fraction, a);
    QFETCH(Fraction, b);
    QFETCH(int, order);
    QCOMPARE(compare(a, b), order);
    QCOMPARE(compare(b, a), -order);
}

// Worked out by hand from the tables below:
//   word  distance  random 4  worst of random 1..12
//   110H  4         1/2       1/2
//   1A0H  3         1/50      1/50
//   150H  3         1/50      1/30
//   120H  2         0         1/1000
//   130H  2         0         1/1000 + 10^-30
void TestRank::orderRulesOnAHandMadeCase()
{
    const std::vector<Candidate> words{
        {0x1A0, tableWith({{3, {1, 100}}, {4, {1, 50}}})},
        {0x130, tableWith({{2, {1, 1000}}, {5, {pow10(27) + 1, pow10(30)}}})},
        {0x110, tableWith({{4, {1, 2}}})},
        {0x150, tableWith({{3, {1, 30}}, {4, {1, 50}}})},
        {0x120, tableWith({{2, {1, 1000}}})},
    };
    const auto summary = [](const std::vector<RankedWord> &r) {
        QStringList s;
        for (const auto &w : r)
            s << QStringLiteral("%1:%2H").arg(w.rank).arg(w.word, 0, 16);
        return s.join(u' ');
    };
    // A higher distance first whatever its chance; a tie shares its rank, in word order.
    QCOMPARE(summary(rankWords(words, {ErrorKind::Random, 4})), QStringLiteral("1:110H 2:150H 2:1a0H 4:120H 4:130H"));
    QCOMPARE(summary(rankWords(words, {ErrorKind::Random, 0})), QStringLiteral("1:110H 2:1a0H 3:150H 4:120H 5:130H"));
    const auto worst = rankWords(words, {ErrorKind::Random, 0});
    QCOMPARE(worst[2].distance, 3);
    QCOMPARE(worst[2].miss, (Fraction{1, 30}));
}

// A word with a constant term and its reverse make the same code read backwards: the
// same chances for every model at every length, so the same rank.
void TestRank::reciprocalWordsTie()
{
    const auto reversed = [](int word) {
        int r = 0;
        for (int b = 0; b <= 8; ++b)
            r |= ((word >> b) & 1) << (8 - b);
        return r;
    };
    for (const int dataBytes : {1, 3, 100}) {
        const auto all = tablesOfAllWords(dataBytes);
        for (const RankBy by : {RankBy{ErrorKind::Random, 0}, RankBy{ErrorKind::Burst, 7}}) {
            const auto ranking = rankWords(all, by);
            QCOMPARE(ranking.size(), std::size_t{256});
            std::array<int, 0x200> rankOf{};
            for (const auto &w : ranking)
                rankOf[static_cast<std::size_t>(w.word)] = w.rank;
            for (int word = 0x101; word <= 0x1FF; word += 2)
                QVERIFY2(rankOf[static_cast<std::size_t>(word)] == rankOf[static_cast<std::size_t>(reversed(word))],
                         qPrintable(QStringLiteral("%1H at %2 bytes").arg(word, 0, 16).arg(dataBytes)));
            QCOMPARE(ranking.back().word, 0x100); // every damaged frame passes: alone at the bottom
            QCOMPARE(ranking.back().rank, 256);
        }
    }
}

void TestRank::badInput()
{
    QVERIFY(tablesOfAllWords(0).empty());
    QVERIFY(tablesOfAllWords(168).empty());
    QVERIFY(missCurve(0x200).tables.empty());
    QVERIFY(missCurve(0x107, 0).tables.empty());
    QVERIFY(rankWords(3, {ErrorKind::Burst, 2}).empty());
    QVERIFY(rankWords(3, {ErrorKind::Random, 13}).empty());
}

QTEST_GUILESS_MAIN(TestRank)
#include "tst_rank.moc"
