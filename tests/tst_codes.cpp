// The codes beside the CRC-8: every exact chance against brute force over every error
// of a short frame, the bounds against the truth they bound, and the "fool it" search.
#include "core/CodeChances.h"
#include "core/CodeSearch.h"
#include "core/MissProbability.h"

#include <QTest>

#include <numeric>

using namespace crc8::codes;

Q_DECLARE_METATYPE(crc8::codes::Code)
Q_DECLARE_METATYPE(std::vector<std::uint8_t>)

namespace {

// Every k-subset of 0..n-1, in order.
template <typename F>
void forEachSubset(int n, int k, F &&f)
{
    std::vector<int> idx(static_cast<std::size_t>(k));
    std::iota(idx.begin(), idx.end(), 0);
    while (true) {
        f(std::span<const int>(idx));
        int i = k - 1;
        while (i >= 0 && idx[static_cast<std::size_t>(i)] == n - k + i)
            --i;
        if (i < 0)
            return;
        ++idx[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < k; ++j)
            idx[static_cast<std::size_t>(j)] = idx[static_cast<std::size_t>(j - 1)] + 1;
    }
}

// The receiver itself on the damaged codeword.
bool passesDamaged(const Code &c, const Codeword &w, std::span<const int> positions)
{
    Codeword d = w;
    for (const int p : positions)
        flip(d, p);
    return accepts(c, d);
}

// Every burst of n bits in a codeword of `bits` bits, as the header defines them: each
// start, each pattern of inner bits.
template <typename F>
void forEachBurst(int bits, int n, F &&f)
{
    for (int s = 0; s + n <= bits; ++s)
        for (unsigned inner = 0; inner < (1u << (n - 2)); ++inner) {
            std::vector<int> e{s, s + n - 1};
            for (int i = 0; i < n - 2; ++i)
                if ((inner >> i) & 1u)
                    e.push_back(s + 1 + i);
            f(e);
        }
}

// Each burst's damaged codeword run through the receiver.
Chance bruteBurst(const Code &c, const Codeword &w, int n)
{
    std::uint64_t passing = 0, total = 0;
    forEachBurst(w.bits, n, [&](const std::vector<int> &e) {
        passing += passesDamaged(c, w, e);
        ++total;
    });
    return reducedChance(mpz_class(static_cast<unsigned long>(passing)), mpz_class(static_cast<unsigned long>(total)));
}

// A random codeword: every flipped bit adds its contribution or takes it away, each
// (set, signs) pair counted once.
std::uint64_t signedPassing(const Group &g, const std::vector<std::uint32_t> &base, std::span<const int> e)
{
    std::uint64_t passing = 0;
    const auto k = e.size();
    for (unsigned signs = 0; signs < (1u << k); ++signs) {
        std::uint32_t sum = 0;
        for (std::size_t i = 0; i < k; ++i) {
            const std::uint32_t v = base[static_cast<std::size_t>(e[i])];
            sum = g.add(sum, (signs >> i) & 1u ? g.neg(v) : v);
        }
        passing += sum == 0;
    }
    return passing;
}

mpz_class choose(int n, int k)
{
    mpz_class r;
    mpz_bin_uiui(r.get_mpz_t(), static_cast<unsigned long>(n), static_cast<unsigned long>(k));
    return r;
}

std::vector<std::uint8_t> bytes(std::initializer_list<int> v)
{
    std::vector<std::uint8_t> out;
    for (const int b : v)
        out.push_back(static_cast<std::uint8_t>(b));
    return out;
}

} // namespace

class TestCodes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void encodings_data();
    void encodings();
    void exactAgainstBruteForce_data();
    void exactAgainstBruteForce();
    void randomModelAgainstBruteForce_data();
    void randomModelAgainstBruteForce();
    void boundsHoldTheTruth();
    void crc8AgreesWithTheLink();
    void longFramesStayExact();
    void foolIt_data();
    void foolIt();
    void chanceText();
};

void TestCodes::encodings_data()
{
    QTest::addColumn<Code>("code");
    QTest::addColumn<std::vector<std::uint8_t>>("data");
    QTest::addColumn<std::vector<std::uint8_t>>("check");

    QTest::newRow("parity odd") << parity() << bytes({0x61}) << bytes({0x80});
    QTest::newRow("sum8") << sum8() << bytes({0x61, 0x62, 0x63}) << bytes({0xDA});
    // 1234H + EDCBH = FFFFH: the sum is -0, the check +0.
    QTest::newRow("inet16 -0") << inet16() << bytes({0x12, 0x34, 0xED, 0xCB}) << bytes({0x00, 0x00});
    QTest::newRow("inet16 +0") << inet16() << bytes({0x00, 0x00}) << bytes({0xFF, 0xFF});
    QTest::newRow("inet16 odd") << inet16() << bytes({0x01, 0x02, 0x03}) << bytes({0xFB, 0xFD});
    // RFC 1071's example words 0001 F203 F4F5 F6F7 sum to DDF2 with end-around carry.
    QTest::newRow("inet16 rfc") << inet16() << bytes({0x00, 0x01, 0xF2, 0x03, 0xF4, 0xF5, 0xF6, 0xF7})
                                << bytes({0x22, 0x0D});
    QTest::newRow("fletcher16") << fletcher16() << bytes({0x01, 0x02}) << bytes({0xF8, 0x04});
    QTest::newRow("crc16 check") << crc(16, 0x1021) << bytes({'1', '2', '3', '4', '5', '6', '7', '8', '9'})
                                 << bytes({0x31, 0xC3});
    QTest::newRow("crc32 check") << crc(32, 0x04C11DB7) << bytes({'1', '2', '3', '4', '5', '6', '7', '8', '9'})
                                 << bytes({0x89, 0xA1, 0x89, 0x7F});
    QTest::newRow("crc8 abc") << crc8Of(0x107) << bytes({0x61, 0x62, 0x63}) << bytes({0x5F});
}

void TestCodes::encodings()
{
    QFETCH(Code, code);
    QFETCH(std::vector<std::uint8_t>, data);
    QFETCH(std::vector<std::uint8_t>, check);
    const Codeword w = encode(code, data);
    QCOMPARE(std::vector<std::uint8_t>(w.bytes.begin() + static_cast<long>(data.size()), w.bytes.end()), check);
    QCOMPARE(w.bits, 8 * static_cast<int>(data.size()) + code.width);
    QVERIFY(accepts(code, w));
}

void TestCodes::exactAgainstBruteForce_data()
{
    QTest::addColumn<Code>("code");
    QTest::addColumn<std::vector<std::uint8_t>>("data");

    const std::vector<std::pair<const char *, std::vector<std::uint8_t>>> frames{
        {"ab", bytes({0x61, 0x62})},
        {"minus zero", bytes({0x12, 0x34, 0xED, 0xCB})}, // inet16 sends 0000H
        {"all zero", bytes({0x00, 0x00, 0x00})},         // inet16 sends FFFFH, odd length
        {"ones", bytes({0xFF, 0xFF})},                   // inet16 -0 again, fletcher's 255 = 0
    };
    for (const Code &c : standardCodes())
        for (const auto &[name, data] : frames) {
            if (c.width == 32 && data.size() > 2)
                continue; // C(64, 4) damaged frames is more than this test needs
            QTest::addRow("%s %s", c.name().c_str(), name) << c << data;
        }
}

void TestCodes::exactAgainstBruteForce()
{
    QFETCH(Code, code);
    QFETCH(std::vector<std::uint8_t>, data);
    const Codeword w = encode(code, data);
    const ChanceTable t = chances(code, w, DataModel::Actual);
    for (int k = 1; k <= 4; ++k) {
        std::uint64_t passing = 0;
        forEachSubset(w.bits, k, [&](std::span<const int> e) { passing += passesDamaged(code, w, e); });
        const Chance truth = reducedChance(mpz_class(static_cast<unsigned long>(passing)), choose(w.bits, k));
        QVERIFY2(t.random[static_cast<std::size_t>(k)] == truth,
                 qPrintable(QStringLiteral("k = %1: %2/%3, brute force %4/%5")
                                .arg(k)
                                .arg(QString::fromStdString(t.random[static_cast<std::size_t>(k)].num.get_str()),
                                     QString::fromStdString(t.random[static_cast<std::size_t>(k)].den.get_str()),
                                     QString::fromStdString(truth.num.get_str()),
                                     QString::fromStdString(truth.den.get_str()))));
    }
    for (int n = kMinBurst; n <= kMaxFlips; ++n)
        QVERIFY2(t.burst[static_cast<std::size_t>(n)] == bruteBurst(code, w, n), qPrintable(QString::number(n)));
}

void TestCodes::randomModelAgainstBruteForce_data()
{
    QTest::addColumn<Code>("code");
    for (const Code &c : {sum8(), inet16(), fletcher16()})
        QTest::newRow(c.name().c_str()) << c;
}

void TestCodes::randomModelAgainstBruteForce()
{
    QFETCH(Code, code);
    const Codeword w = encode(code, bytes({0x61, 0x62, 0x63}));
    const ChanceTable t = chances(code, w, DataModel::Random);
    const Group g = groupOf(code);
    const auto base = baseContributions(code, w);
    for (int k = 1; k <= 3; ++k) {
        std::uint64_t passing = 0;
        forEachSubset(w.bits, k, [&](std::span<const int> e) { passing += signedPassing(g, base, e); });
        QVERIFY2(t.random[static_cast<std::size_t>(k)]
                     == reducedChance(mpz_class(static_cast<unsigned long>(passing)), choose(w.bits, k) << k),
                 qPrintable(QString::number(k)));
    }
    for (int n = kMinBurst; n <= 8; ++n) {
        std::uint64_t passing = 0, total = 0;
        forEachBurst(w.bits, n, [&](const std::vector<int> &e) {
            // Each unflipped bit's two values count alike: weight 2 per bit left alone.
            passing += signedPassing(g, base, e) << (n - static_cast<int>(e.size()));
            total += 1u << n;
        });
        QVERIFY2(t.burst[static_cast<std::size_t>(n)]
                     == reducedChance(mpz_class(static_cast<unsigned long>(passing)), mpz_class(static_cast<unsigned long>(total))),
                 qPrintable(QString::number(n)));
    }
}

// Beyond 4 flipped bits fletcher16 and the 32-bit CRC are counted one set at a time
// on short frames, and bounded above on longer ones: the count against the receiver,
// the bound against the truth.
void TestCodes::boundsHoldTheTruth()
{
    for (const Code &c : {fletcher16(), crc(32, 0x04C11DB7)}) {
        const Codeword w = encode(c, bytes({0xB7}));
        const ChanceTable t = chances(c, w, DataModel::Actual);
        std::uint64_t passing = 0;
        forEachSubset(w.bits, 5, [&](std::span<const int> e) { passing += passesDamaged(c, w, e); });
        QCOMPARE(t.random[5], reducedChance(mpz_class(static_cast<unsigned long>(passing)), choose(w.bits, 5)));
    }
    for (const Code &c : {fletcher16(), crc(32, 0x04C11DB7)}) {
        // 64 bits: C(64, 5) = 7.6 million sets, past the one-by-one count.
        const Codeword w = encode(c, c.width == 32 ? bytes({0xB7, 0x00, 0xFF, 0x31}) : bytes({0xB7, 0x00, 0xFF, 0x31, 0x61, 0x62}));
        const Chance bound = chances(c, w, DataModel::Actual).random[5];
        QVERIFY(!bound.exact);
        const auto v = contributions(c, w);
        std::uint64_t passing = 0;
        forEachSubset(w.bits, 5, [&](std::span<const int> e) { passing += missed(groupOf(c), v, e); });
        QVERIFY2(mpz_class(static_cast<unsigned long>(passing)) * bound.den <= bound.num * choose(w.bits, 5),
                 c.name().c_str());
    }
}

// The link's own figures, as core/MissProbability gives them, come through unchanged.
void TestCodes::crc8AgreesWithTheLink()
{
    const std::vector<std::uint8_t> data(100, 0x5A);
    const ChanceTable t = chances(crc8Of(0x131), encode(crc8Of(0x131), data), DataModel::Actual);
    const crc8::MissTable m = crc8::missProbabilities(0x131, 100);
    for (int k = 1; k <= kMaxFlips; ++k)
        QCOMPARE(t.random[static_cast<std::size_t>(k)].value(), m.random[static_cast<std::size_t>(k)].value());
    for (int k = kMinBurst; k <= kMaxFlips; ++k)
        QCOMPARE(t.burst[static_cast<std::size_t>(k)].value(), m.burst[static_cast<std::size_t>(k)].value());
}

// 1500 data bytes take counts past 128 bits. Two flips pass sum8 on a random frame
// when they share a column with opposite signs, or both fall in the top column
// (+-128 +-128 = +-256): 4.5 C(D + 1, 2) of the C(8 (D + 1), 2) pairs.
void TestCodes::longFramesStayExact()
{
    const int d = kMaxCodeDataBytes;
    const std::vector<std::uint8_t> data(static_cast<std::size_t>(d), 0);
    const ChanceTable t = chances(sum8(), encode(sum8(), data), DataModel::Random);
    QCOMPARE(t.random[2], reducedChance(9 * choose(d + 1, 2), 2 * choose(8 * (d + 1), 2)));
    QVERIFY(t.random[12].exact);
    QVERIFY(t.random[12].den > mpz_class(1) << 128 || t.random[12].num > 0);
}

void TestCodes::foolIt_data()
{
    QTest::addColumn<Code>("code");
    QTest::addColumn<std::vector<std::uint8_t>>("data");
    QTest::addColumn<int>("weight");

    QTest::newRow("parity") << parity() << bytes({0x61}) << 2;
    QTest::newRow("sum8 opposite bits") << sum8() << bytes({0x61, 0x62}) << 2;
    QTest::newRow("sum8 one byte") << sum8() << bytes({0x61}) << 0; // every change moves the sum
    QTest::newRow("inet16 two words") << inet16() << bytes({0x61, 0x62, 0x63, 0x64}) << 2;
    QTest::newRow("inet16 one word") << inet16() << bytes({0x61, 0x62}) << 0;
    QTest::newRow("fletcher16") << fletcher16() << bytes({0x61, 0x62, 0x63}) << 3;
    QTest::newRow("crc8") << crc8Of(0x107) << bytes({0x61, 0x62, 0x63}) << 4;
    QTest::newRow("crc16") << crc(16, 0x1021) << bytes({0x61, 0x62, 0x63}) << 4;
    QTest::newRow("crc32 none") << crc(32, 0x04C11DB7) << bytes({0x61, 0x62, 0x63}) << 0;
}

void TestCodes::foolIt()
{
    QFETCH(Code, code);
    QFETCH(std::vector<std::uint8_t>, data);
    QFETCH(int, weight);
    const Codeword w = encode(code, data);
    const std::vector<int> e = smallestMiss(code, w);
    QCOMPARE(static_cast<int>(e.size()), weight);
    for (const int p : e)
        QVERIFY(p >= 0 && p < w.dataBits);
    if (!e.empty())
        QVERIFY(passesDamaged(code, w, e));
    // Nothing lighter passes (nothing of up to 4 bits when none was found).
    const int below = e.empty() ? kMaxSearchBits : weight - 1;
    for (int k = 1; k <= below; ++k)
        forEachSubset(w.dataBits, k, [&](std::span<const int> f) { QVERIFY(!passesDamaged(code, w, f)); });
}

void TestCodes::chanceText()
{
    QCOMPARE(reducedChance(1, 128).text(), std::string("0.0078125"));
    QCOMPARE(reducedChance(1, 3).text(), std::string("0.333333333"));
    QCOMPARE(reducedChance(2243, 76904685).text(), std::string("2.91659734e-05"));
    QCOMPARE(reducedChance(0, 5).text(), std::string("0"));
    QCOMPARE(reducedChance(7, 7).text(), std::string("1"));
    QCOMPARE(reducedChance(6, 4), reducedChance(3, 2));
}

QTEST_APPLESS_MAIN(TestCodes)
#include "tst_codes.moc"
