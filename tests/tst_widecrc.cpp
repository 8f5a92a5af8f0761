// CRCs of every width: the table engine against the bit-wise definition and the link's
// own engine, the catalogue's published check values and residues, and the exact
// distances, counts and chances against every error pattern of short frames. Core only.
#include "core/Crc8.h"
#include "core/CrcCatalogue.h"
#include "core/MissProbability.h"
#include "core/WideDistance.h"

#include <QTest>

#include <bit>
#include <random>

using namespace crc8;

namespace {

// passingByWeight walks all 2^n patterns, about a million at 20 bits, and each further bit doubles
// that. The patterns are held in 32 bits, so n must stay below 32 in any case.
constexpr int kBruteBits = 20;

// The remainder of E(x) * x^width modulo G for a pattern of n bits (bit n-1 first), by
// shifting the bits through a register, without any table or syndrome.
std::uint32_t remainderOf(std::uint32_t pattern, int n, int width, std::uint32_t poly)
{
    // Only the polynomial is used. With a zero start and no final XOR the remainder is linear:
    // that of two patterns XORed is the XOR of their remainders, which passingByWeight relies on.
    const CrcParams p{width, poly, 0, false, false, 0};
    std::uint32_t reg = 0;
    for (int i = n - 1; i >= 0; --i) {
        // The top bit must be read before the shift, which loses it.
        const unsigned top = (reg >> (width - 1)) & 1u;
        reg = (reg << 1) & widthMask(width);
        // The pattern's bit meets the register at its top and not at its bottom, which multiplies
        // by x^width without shifting in zeros afterwards. For width 8, poly 07 and the one-bit
        // pattern 1 the register becomes 07, which is x^8 modulo G.
        if (top ^ ((pattern >> i) & 1u))
            reg ^= p.poly;
    }
    return reg;
}

// passing[k]: how many k-bit patterns of an n-bit frame leave remainder 0.
std::vector<std::uint64_t> passingByWeight(int width, std::uint32_t poly, int n)
{
    // The remainder of each single error. Any other pattern's remainder is the XOR of those of its
    // bits.
    std::vector<std::uint32_t> single(static_cast<std::size_t>(n));
    for (int b = 0; b < n; ++b)
        single[static_cast<std::size_t>(b)] = remainderOf(1u << b, n, width, poly);
    // One entry for each weight from 0 to n. Entry 0 stays 0, because the walk starts at 1 and
    // leaves out the frame without errors.
    std::vector<std::uint64_t> passing(static_cast<std::size_t>(n + 1));
    std::uint32_t r = 0;
    for (std::uint32_t g = 1; g < (1u << n); ++g) {
        // The bit that changes is the lowest one set in g. From g = 5 to g = 6 the Gray code goes
        // from 111 to 101: bit 1 changes, and countr_zero(6) is 1. One XOR for each pattern is
        // enough.
        r ^= single[static_cast<std::size_t>(std::countr_zero(g))]; // Gray code: one bit changes
        if (r == 0)
            ++passing[static_cast<std::size_t>(std::popcount(g ^ (g >> 1)))];
    }
    return passing;
}

// The number of ways to place k errors in n bits, kept exact in a big integer: choose(20, 5) is
// 15504.
mpz_class choose(int n, int k)
{
    mpz_class r;
    mpz_bin_uiui(r.get_mpz_t(), static_cast<unsigned long>(n), static_cast<unsigned long>(k));
    return r;
}

} // namespace

// The tests build on each other's ground: first the engine is held to the catalogue, the bit-wise
// form and BlockCRC, then the distances and counts to a full walk over short frames. Longer frames
// are beyond that walk, so they are compared with the link's own chances and with published
// lengths.
class TestWideCrc : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void catalogueFacts_data();
    void catalogueFacts();
    void tableAgreesWithBitwise();
    void width8IsTheLinksEngine();
    void badParameters_data();
    void badParameters();
    void profileAgainstEveryPattern_data();
    void profileAgainstEveryPattern();
    void countsAgainstEveryPattern_data();
    void countsAgainstEveryPattern();
    void width8ChancesAreTheLinksChances();
    void crc32DistanceAtPublishedLengths();
};

void TestWideCrc::catalogueFacts_data()
{
    QTest::addColumn<int>("index");
    const auto all = crcCatalogue();
    // One row for each entry, so a new algorithm is tested as soon as it is in the catalogue, and
    // a failure carries its name.
    for (std::size_t i = 0; i < all.size(); ++i)
        QTest::newRow(all[i].name) << static_cast<int>(i);
}

void TestWideCrc::catalogueFacts()
{
    QFETCH(int, index);
    const CatalogueEntry &e = crcCatalogue()[static_cast<std::size_t>(index)];
    QVERIFY(paramsProblem(e.params).empty());
    QCOMPARE(checkValue(e.params), e.check);
    static constexpr std::uint8_t digits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    // The bit-wise form must reach the published value on its own, since tableAgreesWithBitwise
    // takes it as the measure.
    QCOMPARE(bitwiseCrc(e.params, digits, 9), e.check);
    QCOMPARE(residue(e.params), e.residue);
    // Addresses are compared, so the lookup must return the catalogue's own entry and not an equal
    // copy. Two names that differ only in case would fail here.
    QCOMPARE(findAlgorithm(QByteArray(e.name).toLower().toStdString()), &e);
}

void TestWideCrc::tableAgreesWithBitwise()
{
    // A fixed seed draws the same cases in every run, so a failure can be repeated.
    std::mt19937 rng(24);
    std::vector<std::uint8_t> data(97);
    for (int width = kMinCrcWidth; width <= kMaxCrcWidth; ++width)
        for (int round = 0; round < 16; ++round) {
            const std::uint32_t mask = widthMask(width);
            const auto draw = [&rng, mask] { return static_cast<std::uint32_t>(rng()) & mask; };
            // The two low bits of round go through the four pairs of reflection settings, four
            // times each for every width. The values in braces are evaluated from left to right,
            // so the three draws have a fixed order.
            const CrcParams p{width, draw(), draw(), (round & 1) != 0, (round & 2) != 0, draw()};
            for (auto &b : data)
                b = static_cast<std::uint8_t>(rng());
            // Lengths run from 0 to 96, so empty input is allowed as well.
            const std::size_t len = rng() % data.size();
            const TableCrc crc(p);
            QCOMPARE(crc(data.data(), len), bitwiseCrc(p, data.data(), len));
            // In pieces as in one go.
            const std::size_t cut = len / 3;
            // update hands on the raw register, and finish comes once, after the last piece. With
            // fewer than three bytes cut is 0, and the first piece is empty.
            QCOMPARE(crc.finish(crc.update(crc.update(crc.start(), data.data(), cut), data.data() + cut, len - cut)),
                     crc(data.data(), len));
        }
}

void TestWideCrc::width8IsTheLinksEngine()
{
    std::mt19937 rng(8);
    std::vector<std::uint8_t> data(167);
    // All 256 generator words are tried. BlockCRC takes the word with its x^8, TableCrc only the
    // low eight bits.
    for (int word = 0x100; word <= 0x1FF; ++word) {
        for (auto &b : data)
            b = static_cast<std::uint8_t>(rng());
        // From 1 to 167 bytes, never 0.
        const auto len = static_cast<std::int32_t>(1 + rng() % data.size());
        const TableCrc crc({8, static_cast<std::uint32_t>(word & 0xFF), 0, false, false, 0});
        QCOMPARE(crc(data.data(), static_cast<std::size_t>(len)), BlockCRC(data.data(), len, [word] { return word; }));
    }
}

void TestWideCrc::badParameters_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<uint>("poly");
    QTest::addColumn<uint>("init");
    QTest::addColumn<QString>("problem");
    QTest::newRow("width 2") << 2 << 1u << 0u << QStringLiteral("width must be 3 to 32, not 2");
    QTest::newRow("width 33") << 33 << 1u << 0u << QStringLiteral("width must be 3 to 32, not 33");
    QTest::newRow("poly too wide") << 8 << 0x107u << 0u << QStringLiteral("poly 107 is wider than 8 bits");
    // 20H needs six bits, one more than the width.
    QTest::newRow("init too wide") << 5 << 0x5u << 0x20u << QStringLiteral("init 20 is wider than 5 bits");
    // Nothing is too wide for 32 bits, so the problem is the empty string. A mask made by shifting
    // 1 by the full width would go wrong at just this width.
    QTest::newRow("width 32 fits") << 32 << 0xFFFFFFFFu << 0xFFFFFFFFu << QString();
}

void TestWideCrc::badParameters()
{
    QFETCH(int, width);
    QFETCH(uint, poly);
    QFETCH(uint, init);
    QFETCH(QString, problem);
    QCOMPARE(QString::fromStdString(paramsProblem({width, poly, init, false, false, 0})), problem);
}

void TestWideCrc::profileAgainstEveryPattern_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<uint>("poly");
    QTest::newRow("CRC-10/ATM 233") << 10 << 0x233u;
    QTest::newRow("10-bit 3FF, x+1 in it") << 10 << 0x3FFu;
    QTest::newRow("10-bit 204, x^2 in it") << 10 << 0x204u;
    QTest::newRow("CRC-12/DECT 80F") << 12 << 0x80Fu;
    // The generator is x^12 + 1, so two errors 12 bits apart pass, and the distance is 2 from 13
    // bits on.
    QTest::newRow("12-bit 001, period 12") << 12 << 0x001u;
    QTest::newRow("CRC-16 1021") << 16 << 0x1021u;
    QTest::newRow("CRC-16 8005") << 16 << 0x8005u;
    QTest::newRow("CRC-16/DNP 3D65") << 16 << 0x3D65u;
}

void TestWideCrc::profileAgainstEveryPattern()
{
    QFETCH(int, width);
    QFETCH(uint, poly);
    const DistanceProfile p = distanceProfile(width, poly);
    QCOMPARE(p.width, width);
    // The shortest frame has one data bit. It has room for the generator itself as an error
    // pattern, which leaves remainder 0, so fewest is always found.
    for (int n = width + 1; n <= kBruteBits; ++n) {
        const auto passing = passingByWeight(width, poly, n);
        int fewest = 0;
        for (int k = 1; k <= n && fewest == 0; ++k)
            if (passing[static_cast<std::size_t>(k)])
                fewest = k;
        // distanceAt takes the length of the whole frame, dataBitsLimit answers in data bits:
        // hence n here and n - width below.
        QCOMPARE(p.distanceAt(n), fewest);
        // The limits say the same: at n - width data bits every error below the distance
        // is caught, and one of the distance's weight is not.
        QVERIFY(p.dataBitsLimit(fewest) >= n - width);
        QVERIFY(p.dataBitsLimit(fewest + 1) < n - width);
    }
}

void TestWideCrc::countsAgainstEveryPattern_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<uint>("poly");
    QTest::addColumn<int>("frameBits");
    QTest::newRow("10-bit 233, 20 bits") << 10 << 0x233u << 20;
    QTest::newRow("10-bit 3FF, 19 bits") << 10 << 0x3FFu << 19;
    // In 20 bits there are 8 pairs of places 12 apart, so passing[2] is 8.
    QTest::newRow("12-bit 001, 20 bits: past the period") << 12 << 0x001u << 20;
    QTest::newRow("12-bit 80F, 18 bits") << 12 << 0x80Fu << 18;
    QTest::newRow("16-bit 3D65, 20 bits") << 16 << 0x3D65u << 20;
    QTest::newRow("17-bit 1685B, 20 bits") << 17 << 0x1685Bu << 20;
    QTest::newRow("17-bit 00006, 20 bits: x in it") << 17 << 0x00006u << 20;
}

void TestWideCrc::countsAgainstEveryPattern()
{
    QFETCH(int, width);
    QFETCH(uint, poly);
    QFETCH(int, frameBits);
    const auto passing = passingByWeight(width, poly, frameBits);
    const auto c = smallWeightCounts(width, poly, frameBits);
    QVERIFY(c.has_value());
    QCOMPARE(c->passing2, passing[2]);
    QCOMPARE(c->passing3, passing[3]);
    QCOMPARE(c->passing4, passing[4]);
    // Five-bit patterns are only reported as passing or not, without a count, and the answer is
    // compared only where no smaller number of errors passes.
    if (!passing[2] && !passing[3] && !passing[4])
        QCOMPARE(c->passing5, passing[5] > 0);

    const auto t = wideMissTable(width, poly, frameBits);
    QVERIFY(t.has_value());
    // The table is indexed by the number of errors itself. The shortest frame among the rows has
    // 18 bits, and kWideErrorBits must not exceed it, or passing is read past its end.
    for (int k = 1; k <= kWideErrorBits; ++k) {
        const WideMiss &m = t->random[static_cast<std::size_t>(k)];
        const ExactFraction truth = exactFraction(passing[static_cast<std::size_t>(k)], choose(frameBits, k));
        // An exact chance must equal the true one. A limit may be larger but never smaller, which
        // is tested by multiplying crosswise: a/b >= c/d when a*d >= c*b.
        if (m.exact)
            QCOMPARE(m.p.text(), truth.text());
        else
            QVERIFY2(cmp(m.p.num * truth.den, truth.num * m.p.den) >= 0, qPrintable(QString::number(k)));
    }
}

void TestWideCrc::width8ChancesAreTheLinksChances()
{
    // Among the words are some divisible by x, 106 and 100, where the lowest term is missing.
    for (const int word : {0x107, 0x131, 0x1FF, 0x106, 0x100}) {
        for (const int dataBytes : {1, 3, 40, 167}) {
            const MissTable link = missProbabilities(word, dataBytes);
            // The link counts data bytes, the wide table the bits of the frame with its CRC: 167
            // bytes make 8 * 168 = 1344 bits.
            const auto wide = wideMissTable(8, static_cast<std::uint32_t>(word & 0xFF), 8 * (dataBytes + 1));
            QVERIFY(wide.has_value());
            for (int k = 1; k <= kMaxErrorBits; ++k) {
                const auto &w = wide->random[static_cast<std::size_t>(k)];
                // At width 8 no chance may be a mere limit, otherwise the comparison of the
                // fractions would mean nothing.
                QVERIFY(w.exact);
                QCOMPARE(w.p.text(), toDecimal(link.random[static_cast<std::size_t>(k)].num) + "/" +
                                         toDecimal(link.random[static_cast<std::size_t>(k)].den));
                // Bursts are compared from 3 bits on.
                if (k >= 3)
                    QCOMPARE(wide->burst[static_cast<std::size_t>(k)].p.text(),
                             toDecimal(link.burst[static_cast<std::size_t>(k)].num) + "/" +
                                 toDecimal(link.burst[static_cast<std::size_t>(k)].den));
            }
        }
    }
}

void TestWideCrc::crc32DistanceAtPublishedLengths()
{
    // CRC-32's published distance: 5 up to 2974 data bits, 4 beyond.
    for (const auto &[dataBits, distance] : {std::pair{2974, 5}, std::pair{2975, 4}}) {
        const auto c = smallWeightCounts(32, 0x04C11DB7, dataBits + 32);
        QVERIFY(c.has_value());
        QCOMPARE(c->distance(), distance);
    }
}

QTEST_GUILESS_MAIN(TestWideCrc)
#include "tst_widecrc.moc"
