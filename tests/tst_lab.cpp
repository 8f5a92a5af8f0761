// The lab's computing side: exact miss probabilities against brute force, the facts a
// student can check, the generator analysis and the batch experiment. Core only.
#include "core/Crc8.h"
#include "core/EnglishArticle.h"
#include "core/Experiment.h"
#include "core/GeneratorProfile.h"
#include "core/MissProbability.h"

#include <QTest>

#include <algorithm>
#include <bit>
#include <numeric>

using namespace crc8;
using namespace Qt::StringLiterals;

namespace {

// Reduces a count to lowest terms so it can be compared with an exact chance by ==. No hits out of
// 24 gives gcd 24 and so 0/1, and 6/8 becomes 3/4. An empty count, 0/0, has gcd 0 and is turned
// into 0/1 before anything is divided.
Fraction frac(std::uint64_t num, std::uint64_t den)
{
    const std::uint64_t g = std::gcd(num, den);
    return g == 0 ? Fraction{0, 1} : Fraction{num / g, den / g};
}

std::string describe(const char *model, int bits, const Fraction &exact, const Fraction &seen)
{
    return std::string(model) + " " + std::to_string(bits) + ": " + toDecimal(exact.num) + "/" + toDecimal(exact.den)
        + " vs " + toDecimal(seen.num) + "/" + toDecimal(seen.den);
}

// The receiver as the simulator runs it, one byte table built from the real engine.
struct Receiver {
    // Entry b is the CRC of the one-byte message b. The engine takes the generator word through a
    // callable, so the lambda hands it the word under test on each request.
    explicit Receiver(int word)
    {
        for (int b = 0; b < 256; ++b) {
            const auto byte = static_cast<std::uint8_t>(b);
            table[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(BlockCRC(&byte, 1, [word] { return word; }));
        }
    }
    bool passes(const std::uint8_t *frame, std::size_t len) const
    {
        // The register starts at zero and takes a whole byte per step: register and byte are XORed
        // and the result picks the next register. An undamaged frame carries its own CRC as the
        // last byte and therefore ends at 00H. A damaged one passes exactly when it also ends at
        // 00H.
        std::uint8_t crc = 0;
        for (std::size_t i = 0; i < len; ++i)
            crc = table[crc ^ frame[i]];
        return crc == 0;
    }
    bool passes(const std::vector<std::uint8_t> &frame) const { return passes(frame.data(), frame.size()); }
    std::array<std::uint8_t, 256> table{};
};

// A valid frame: data bytes cycling through a, b, c, then the CRC. The text itself does not sway
// the pass results, because the CRC is linear and starts at zero: whether damage passes depends on
// the flipped bits alone.
std::vector<std::uint8_t> encodedFrame(int word, int dataBytes)
{
    std::vector<std::uint8_t> f;
    for (int i = 0; i < dataBytes; ++i)
        f.push_back(static_cast<std::uint8_t>("abc"[i % 3]));
    // The CRC is taken over the data bytes before push_back grows the vector, so the pointer from
    // data() is still good while the engine reads it.
    f.push_back(static_cast<std::uint8_t>(BlockCRC(f.data(), dataBytes, [word] { return word; })));
    return f;
}

// Position 0 is the top bit of the first byte, the order in which the bits enter the register.
// Position 10 is byte 1, mask 20H. A second flip at the same place undoes the first, and p must
// lie inside the frame.
void flip(std::vector<std::uint8_t> &frame, int p) { frame[static_cast<std::size_t>(p / 8)] ^= static_cast<std::uint8_t>(0x80u >> (p % 8)); }

// Random models come first, in order of k, so index i holds the model with i + 1 flipped bits. The
// reproducibility test indexes into this list and depends on that order.
std::vector<ErrorModel> allModels()
{
    std::vector<ErrorModel> m;
    for (int k = 1; k <= kMaxErrorBits; ++k)
        m.push_back({ErrorKind::Random, k});
    // Bursts start at 3 bits: both end bits are always flipped, and from 3 on there is at least
    // one bit between them. A 2-bit burst is treated as out of range by the tests below.
    for (int n = 3; n <= kMaxErrorBits; ++n)
        m.push_back({ErrorKind::Burst, n});
    return m;
}

} // namespace

// Qt Test runs the private slots as test functions. A slot with the suffix _data fills the table
// for the slot of the same name, which then runs once per row. QFETCH must use the column's exact
// name and type. A failed QVERIFY or QCOMPARE returns from the function it stands in, so these
// checks belong in the slots themselves and not in value-returning lambdas.
class TestLab : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void exactAgreesWithEnumeration_data();
    void exactAgreesWithEnumeration();
    void oddErrorsAndShortBurstsNeverPass_data();
    void oddErrorsAndShortBurstsNeverPass();
    void wordWithoutConstantTermPassesEverything();
    void decimalText_data();
    void decimalText();
    void analysisOfThePresets();
    void catalogueNamesAndCheckValues_data();
    void catalogueNamesAndCheckValues();
    void distanceLimitsAgreeWithExactValues_data();
    void distanceLimitsAgreeWithExactValues();
    void factorsMultiplyBackToTheWord();
    void repeatedFactors_data();
    void repeatedFactors();
    void wordPeriodIsTheLcmOfItsFactors();
    void articleBeforeANumber_data();
    void articleBeforeANumber();
    void fastAndPlainPathsAgreeTrialForTrial_data();
    void fastAndPlainPathsAgreeTrialForTrial();
    void experimentLandsInsideItsIntervals();
    void experimentIsReproducibleAndCancellable();
    void wilsonInterval();
};

void TestLab::exactAgreesWithEnumeration_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("dataBytes");
    // The mix covers words with x+1 as a factor (107H, 131H), one with a constant term but without
    // that factor (11DH), and two with no constant term (100H, 106H). Data stays at 1 or 2 bytes
    // because the brute force doubles with every frame bit: 65,535 patterns for 16 bits,
    // 16,777,215 for 24.
    for (const int word : {0x107, 0x131, 0x100, 0x11D, 0x106})
        for (const int d : {1, 2})
            QTest::addRow("%03XH, %d data byte(s)", word, d) << word << d;
}

// Every error pattern of the 2- or 3-byte frame, through the receiver: all k-sets by
// weight, and every burst the burst step can draw (every start, every inner pattern).
void TestLab::exactAgreesWithEnumeration()
{
    QFETCH(int, word);
    QFETCH(int, dataBytes);
    const Receiver rx(word);
    const auto sent = encodedFrame(word, dataBytes);
    const int bits = 8 * (dataBytes + 1);
    const MissTable exact = missProbabilities(word, dataBytes);

    // Mask bit bits-1-p stands for frame position p, so byte i takes the mask's byte
    // from the top.
    std::array<std::uint64_t, 25> passed{}, total{};
    const std::size_t len = sent.size();
    // Mask 0 is the undamaged frame and is left out. The weight of a mask runs up to 24 for a
    // 3-byte frame, which is why the counters have 25 slots.
    for (std::uint32_t mask = 1; mask < (1u << bits); ++mask) {
        // A fixed buffer spares an allocation for each of the millions of patterns. It holds at
        // most 2 data bytes plus the CRC, so longer rows in the data table would need a larger
        // one. With three bytes, the shifts below are 16, 8 and 0.
        std::uint8_t frame[3];
        for (std::size_t i = 0; i < len; ++i)
            frame[i] = sent[i] ^ static_cast<std::uint8_t>(mask >> (8 * (len - 1 - i)));
        const auto w = static_cast<std::size_t>(std::popcount(mask));
        ++total[w];
        passed[w] += rx.passes(frame, len);
    }
    // After the walk total[k] is the number of ways to choose k frame bits, for example 120 pairs
    // out of 16. The second bound stops before weights that the frame is too short to hold.
    for (int k = 1; k <= kMaxErrorBits && k <= bits; ++k) {
        const Fraction seen = frac(passed[static_cast<std::size_t>(k)], total[static_cast<std::size_t>(k)]);
        const Fraction &e = exact.random[static_cast<std::size_t>(k)];
        QVERIFY2(e == seen, describe("random", k, e, seen).c_str());
    }

    for (int n = 3; n <= kMaxErrorBits; ++n) {
        // The last start is 8 * dataBytes + 6 - n, so a burst ends at position 8 * dataBytes + 5
        // at the latest and leaves the last two frame bits alone. With 1 data byte and n = 12
        // there are 3 starts, and with 1024 inner patterns each that makes 3072 bursts.
        const int starts = 8 * dataBytes + 7 - n;
        std::uint64_t pass = 0, all = 0;
        for (int start = 0; start < starts; ++start)
            for (std::uint32_t inner = 0; inner < (1u << (n - 2)); ++inner) {
                // Each pattern starts from a fresh copy, since flips would otherwise pile up from
                // one burst to the next.
                auto frame = sent;
                flip(frame, start);
                // Both ends are flipped whatever the inner pattern, so the burst is exactly n bits
                // long and n - 2 bits stay free.
                flip(frame, start + n - 1);
                // Bit i - 1 of inner decides on position start + i. For n = 5 and inner = 101 in
                // binary, positions start + 1 and start + 3 are flipped besides the two ends.
                for (int i = 1; i <= n - 2; ++i)
                    if (inner >> (i - 1) & 1u)
                        flip(frame, start + i);
                ++all;
                pass += rx.passes(frame);
            }
        const Fraction seen = frac(pass, all);
        const Fraction &e = exact.burst[static_cast<std::size_t>(n)];
        QVERIFY2(e == seen, describe("burst", n, e, seen).c_str());
    }
}

void TestLab::oddErrorsAndShortBurstsNeverPass_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("dataBytes");
    for (const int word : {0x107, 0x131})
        for (const int d : {1, 3, 14, 15, 167})
            QTest::addRow("%03XH, %d data bytes", word, d) << word << d;
}

// With x+1 in the word, an odd number of flipped bits never passes; a burst of up to 8
// bits never does; a 9-bit burst passes only as the word itself (1 of 128 inner
// patterns), a longer one as a multiple of it (1 of 256).
void TestLab::oddErrorsAndShortBurstsNeverPass()
{
    QFETCH(int, word);
    QFETCH(int, dataBytes);
    const MissTable t = missProbabilities(word, dataBytes);
    // Every multiple of x+1 has an even number of terms, so an odd error pattern cannot be a
    // multiple of the word.
    for (int k = 1; k <= kMaxErrorBits; k += 2)
        QCOMPARE(t.random[static_cast<std::size_t>(k)], (Fraction{0, 1}));
    // A burst of n bits is a shifted polynomial of degree n - 1. Up to n = 8 that is below the
    // word's degree 8, and because the word has a constant term the shift cannot help, so no burst
    // this short is a multiple.
    for (int n = 3; n <= 8; ++n)
        QCOMPARE(t.burst[static_cast<std::size_t>(n)], (Fraction{0, 1}));
    QCOMPARE(t.burst[9], (Fraction{1, 128}));
    // The quotient has degree n - 9 with both end terms set, which leaves 2^(n-10) multiples among
    // 2^(n-2) inner patterns, or 1 in 256. For n = 10 the only one is the word times x+1.
    for (int n = 10; n <= 12; ++n)
        QCOMPARE(t.burst[static_cast<std::size_t>(n)], (Fraction{1, 256}));
    // Two flipped bits pass only once the frame outgrows the period 127.
    QCOMPARE(t.random[2].num == 0, 8 * (dataBytes + 1) <= 127);
}

// With 100H the register never keeps a bit (every CRC is 00H), so every damaged frame
// passes: one flipped bit on "abc" is missed for sure, not only when it hits the data.
void TestLab::wordWithoutConstantTermPassesEverything()
{
    const MissTable t = missProbabilities(0x100, 3);
    for (const auto &m : allModels())
        QCOMPARE(t[m], (Fraction{1, 1}));
    QCOMPARE(missProbability(0x100, 3, {ErrorKind::Random, 1}).value(), 1.0);
    // Out of range: nothing to say.
    QCOMPARE(missProbability(0x0FF, 3, {ErrorKind::Random, 1}), (Fraction{0, 1}));
    // 168 is one byte over the longest length, and a 2-bit burst is one under the shortest. The
    // answer 0/1 is the same value a real zero chance has, so a caller has to know for itself
    // whether its input was in range.
    QCOMPARE(missProbability(0x107, 168, {ErrorKind::Random, 1}), (Fraction{0, 1}));
    QCOMPARE(missProbability(0x107, 3, {ErrorKind::Burst, 2}), (Fraction{0, 1}));
}

// Nine significant digits, trailing zeros dropped, exponent form below 0.0001. In the tie rows the
// tenth digit is an exact 5: 123456788|5 stays at the even 8, while 123456789|5 goes up to
// 123456790 and loses its zero. Such a tie is not representable as a double, so the text has to
// come from the fraction itself.
void TestLab::decimalText_data()
{
    QTest::addColumn<quint64>("num");
    QTest::addColumn<quint64>("den");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << quint64(0) << quint64(1) << QStringLiteral("0");
    QTest::newRow("one") << quint64(1) << quint64(1) << QStringLiteral("1");
    QTest::newRow("three quarters") << quint64(3) << quint64(4) << QStringLiteral("0.75");
    QTest::newRow("1/128") << quint64(1) << quint64(128) << QStringLiteral("0.0078125");
    QTest::newRow("two thirds rounds up") << quint64(2) << quint64(3) << QStringLiteral("0.666666667");
    QTest::newRow("tie to even, down") << quint64(1234567885) << quint64(10000000000) << QStringLiteral("0.123456788");
    QTest::newRow("tie to even, up") << quint64(1234567895) << quint64(10000000000) << QStringLiteral("0.12345679");
    QTest::newRow("carry to a new digit") << quint64(9999999995) << quint64(10000000000) << QStringLiteral("1");
    QTest::newRow("small, exponent form") << quint64(1) << quint64(100000) << QStringLiteral("1e-05");
    QTest::newRow("small with digits") << quint64(1) << quint64(700000) << QStringLiteral("1.42857143e-06");
    QTest::newRow("largest fixed form") << quint64(1) << quint64(10000) << QStringLiteral("0.0001");
}

void TestLab::decimalText()
{
    QFETCH(quint64, num);
    QFETCH(quint64, den);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(significantText({num, den})), text);
}

void TestLab::analysisOfThePresets()
{
    const GeneratorProfile a = analyzeGenerator(0x107);
    QCOMPARE(a.factors.size(), std::size_t{2});
    QCOMPARE(a.factors[0].poly, gf2::Poly{0x3});   // x+1
    QCOMPARE(a.factors[1].poly, gf2::Poly{0xFD});  // x^7+x^6+x^5+x^4+x^3+x^2+1
    QCOMPARE(a.factors[1].period, std::uint64_t{127});
    // 127 is 2^7 - 1, the longest period a factor of degree 7 can have, and that is what makes it
    // primitive.
    QVERIFY(a.factors[1].primitive);
    QCOMPARE(gf2::factorsText(gf2::factor(0x107)), std::string("(x+1)(x^7+x^6+x^5+x^4+x^3+x^2+1)"));
    QVERIFY(a.divisibleByXPlus1);
    // The least common multiple of the factor periods 1 and 127. A primitive word of degree 8
    // would need 255, which a product of two factors cannot reach.
    QCOMPARE(a.period, std::uint64_t{127});
    QVERIFY(!a.primitive);
    QCOMPARE(a.check, std::uint8_t{0xF4});
    QCOMPARE(a.catalogueName, std::string("CRC-8/SMBUS"));

    const GeneratorProfile b = analyzeGenerator(0x131);
    QCOMPARE(gf2::factorsText(gf2::factor(0x131)), std::string("(x+1)(x^7+x^6+x^5+x^3+x^2+x+1)"));
    QCOMPARE(b.factors[1].period, std::uint64_t{127});
    QVERIFY(b.divisibleByXPlus1);
    QCOMPARE(b.period, std::uint64_t{127});
    QCOMPARE(b.check, std::uint8_t{0xA2});
    QVERIFY(b.catalogueName.empty());

    // distance[i] describes distance i + 2, hence the index d - 2 below. The limits for 3 and 4
    // coincide because both words catch all 3-bit errors through x+1, so the first failure is the
    // pair that spans the period: 119 data bits plus 8 CRC bits make 127. A fifteenth whole byte
    // would need 120 data bits.
    for (const auto &p : {a, b}) {
        QVERIFY(p.distance[0].throughout); // every single bit, at every length
        QCOMPARE(p.distance[0].dataBytes, 167);
        for (const int d : {3, 4}) { // distance 4 up to 119 data bits, 14 whole bytes
            QCOMPARE(p.distance[static_cast<std::size_t>(d - 2)].dataBits, 119);
            QCOMPARE(p.distance[static_cast<std::size_t>(d - 2)].dataBytes, 14);
        }
        // The word's 9 bits fit into a frame of 1 data bit and 8 CRC bits, so distance 5 is
        // already lost there and only 0 data bits remain.
        QCOMPARE(p.distance[3].dataBits, 0); // the word itself: 4 bits over 9
    }

    const GeneratorProfile none = analyzeGenerator(0x100);
    // Zero means that there is no period: x^e - 1 has a constant term and is never divisible by x.
    QCOMPARE(none.period, std::uint64_t{0});
    QVERIFY(none.divisibleByX);
    // -1 is below the 0 seen for distance 5 above: here not even a frame without data bits catches
    // a single flipped bit.
    QCOMPARE(none.distance[0].dataBits, -1);
    QCOMPARE(none.check, std::uint8_t{0});
    // A word of degree 9 is outside the accepted range, and the profile comes back with word 0.
    QCOMPARE(analyzeGenerator(0x200).word, 0);
}

void TestLab::catalogueNamesAndCheckValues_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("check");
    // These named CRCs start at zero, run without reflection and have no final XOR, as the engine
    // does here. Their check value is the CRC of the nine ASCII digits 123456789.
    QTest::newRow("SMBUS") << 0x107 << QStringLiteral("CRC-8/SMBUS") << 0xF4;
    QTest::newRow("GSM-A") << 0x11D << QStringLiteral("CRC-8/GSM-A") << 0x37;
    QTest::newRow("OPENSAFETY") << 0x12F << QStringLiteral("CRC-8/OPENSAFETY") << 0x3E;
    QTest::newRow("LTE") << 0x19B << QStringLiteral("CRC-8/LTE") << 0xEA;
    QTest::newRow("DVB-S2") << 0x1D5 << QStringLiteral("CRC-8/DVB-S2") << 0xBC;
    QTest::newRow("131H is none") << 0x131 << QString() << 0xA2;
}

// The engine's check value must be the catalogue's wherever a name is given.
void TestLab::catalogueNamesAndCheckValues()
{
    QFETCH(int, word);
    QFETCH(QString, name);
    QFETCH(int, check);
    const GeneratorProfile p = analyzeGenerator(word);
    QCOMPARE(QString::fromStdString(p.catalogueName), name);
    QCOMPARE(int{p.check}, check);
}

void TestLab::distanceLimitsAgreeWithExactValues_data()
{
    QTest::addColumn<int>("word");
    // 101H is an early failure: the word is x^8+1, so two flips 8 bits apart pass already. 106H
    // has no constant term, which brings in the case where x is a factor.
    for (const int word : {0x107, 0x131, 0x11D, 0x1D5, 0x11B, 0x101, 0x106, 0x12F, 0x19B, 0x1A3})
        QTest::addRow("%03XH", word) << word;
}

// Two computations that share nothing but the receiver's arithmetic: at the longest
// whole-byte length of distance d every error of fewer than d bits has chance 0, and
// one byte more lets some of them through.
void TestLab::distanceLimitsAgreeWithExactValues()
{
    QFETCH(int, word);
    const GeneratorProfile p = analyzeGenerator(word);
    // Adds up the numerators for 1 to d - 1 flipped bits. None is negative, so the sum is zero
    // only if all of them are. The sum is no probability, as the denominators differ.
    const auto worstBelow = [word](int dataBytes, int d) {
        const MissTable t = missProbabilities(word, dataBytes);
        Count passing = 0;
        for (int k = 1; k < d; ++k)
            passing += t.random[static_cast<std::size_t>(k)].num;
        return passing;
    };
    for (const auto &limit : p.distance) {
        // A limit below one whole byte gives no length at which to check that the distance holds.
        // Only the check one byte further applies to it.
        if (limit.dataBytes >= 1)
            QCOMPARE(worstBelow(limit.dataBytes, limit.distance), Count{0});
        // Shows that the limit is tight and not merely low enough. A distance that holds
        // throughout has no failing length, and lengths above 167 are not computed.
        if (!limit.throughout && limit.dataBytes + 1 <= 167)
            QVERIFY2(worstBelow(limit.dataBytes + 1, limit.distance) != 0,
                     qPrintable(QStringLiteral("d=%1 at %2 bytes").arg(limit.distance).arg(limit.dataBytes + 1)));
    }
}

void TestLab::factorsMultiplyBackToTheWord()
{
    for (gf2::Poly word = 0x100; word <= 0x1FF; ++word) {
        gf2::Poly product = 1;
        for (const auto &f : gf2::factor(word))
            for (int i = 0; i < f.multiplicity; ++i) {
                // The product alone would also come out right if a word were handed back unsplit,
                // so each factor is tested for being irreducible.
                QVERIFY(gf2::isIrreducible(f.poly));
                gf2::Poly r = 0;
                // Multiplies product by the factor over GF(2): one shifted copy for each set bit,
                // added by XOR without carries. 3 times 3 is 3 ^ 6 = 5, so (x+1)^2 is x^2+1.
                for (int b = 0; b <= gf2::degree(f.poly); ++b)
                    if (f.poly >> b & 1u)
                        r ^= product << b;
                product = r;
            }
        QCOMPARE(product, word);
    }
}

// f^m has period(f) times the least power of 2 >= m, and is never primitive for m >= 2.
void TestLab::repeatedFactors_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<QString>("factors");
    QTest::addColumn<QString>("periods"); // of each factor, "-" for x
    QTest::addColumn<QString>("primitive");
    QTest::addColumn<qulonglong>("period"); // of the word
    QTest::newRow("x^4 (x+1)^2 (x^2+x+1)") << 0x1B0 << u"x^4(x+1)^2(x^2+x+1)"_s << u"- 2 3"_s << u"no no yes"_s
                                             << 0ull;
    // x+1 has period 1 and the least power of 2 from 8 on is 8. In the next row the powers have
    // periods 1 * 4 and 3 * 2, and the word gets the least common multiple of 4 and 6, which is
    // 12. In the last one 4 and 31 give 124. The row with x^4 has no period at all, hence its 0.
    QTest::newRow("(x+1)^8") << 0x101 << u"(x+1)^8"_s << u"8"_s << u"no"_s << 8ull;
    QTest::newRow("(x+1)^4 (x^2+x+1)^2") << 0x145 << u"(x+1)^4(x^2+x+1)^2"_s << u"4 6"_s << u"no no"_s << 12ull;
    QTest::newRow("(x+1)^3 (x^5+x^2+1)") << 0x1D3 << u"(x+1)^3(x^5+x^2+1)"_s << u"4 31"_s << u"no yes"_s << 124ull;
}

void TestLab::repeatedFactors()
{
    QFETCH(int, word);
    QFETCH(QString, factors);
    QFETCH(QString, periods);
    QFETCH(QString, primitive);
    QFETCH(qulonglong, period);
    const GeneratorProfile p = analyzeGenerator(word);
    QCOMPARE(QString::fromStdString(factorsText(p)), factors);
    QStringList got, prim;
    for (const FactorProfile &f : p.factors) {
        // A period of 0 is the mark for a power of x, shown as "-" so that it cannot be read as a
        // number.
        got << (f.period ? QString::number(f.period) : u"-"_s);
        prim << (f.primitive ? u"yes"_s : u"no"_s);
    }
    QCOMPARE(got.join(u' '), periods);
    QCOMPARE(prim.join(u' '), primitive);
    QCOMPARE(p.period, std::uint64_t{period});
    QVERIFY(!p.primitive);
}

// Against the least e with P dividing x^e - 1, found by stepping through the powers of
// x: for every factor power f^m of every word with a constant term, and for the word.
void TestLab::wordPeriodIsTheLcmOfItsFactors()
{
    // Multiplication over GF(2) by shift and XOR. For 3 times 7 the copies are 3, 6 and 12, and 3
    // ^ 6 ^ 12 = 9, so (x+1)(x^2+x+1) is x^3+1.
    const auto times = [](gf2::Poly a, gf2::Poly b) {
        gf2::Poly r = 0;
        for (; b != 0; b >>= 1, a <<= 1)
            if (b & 1u)
                r ^= a;
        return r;
    };
    // Steps of 2 keep the constant term set, so x is never a factor and every period looked up
    // here exists.
    for (int word = 0x101; word <= 0x1FF; word += 2) {
        const GeneratorProfile p = analyzeGenerator(word);
        for (const FactorProfile &f : p.factors) {
            gf2::Poly power = 1;
            for (int i = 0; i < f.multiplicity; ++i)
                power = times(power, f.poly);
            // The stored period belongs to the whole power f^m and not to f alone, so the power is
            // multiplied out first. For (x+1)^2 that is 2, where x+1 alone has 1.
            QCOMPARE(f.period, gf2::period(power));
        }
        QCOMPARE(p.period, gf2::period(static_cast<gf2::Poly>(word)));
    }
}

// What counts is the group of digits spoken first. 11000 begins with "eleven" and takes "an", but
// 1100 begins with "one thousand" and 180000 with "one hundred". A leading 8 takes "an" in 8, 80
// and 808 alike.
void TestLab::articleBeforeANumber_data()
{
    QTest::addColumn<qulonglong>("n");
    QTest::addColumn<bool>("an");
    QTest::newRow("8") << 8ull << true; // a frame of no data bytes
    QTest::newRow("16") << 16ull << false;
    QTest::newRow("11") << 11ull << true;
    QTest::newRow("18") << 18ull << true;
    QTest::newRow("80") << 80ull << true;
    QTest::newRow("88") << 88ull << true;
    QTest::newRow("808") << 808ull << true;
    QTest::newRow("1100") << 1100ull << false; // one thousand one hundred
    QTest::newRow("1344") << 1344ull << false;
    QTest::newRow("11000") << 11000ull << true;
    QTest::newRow("180000") << 180000ull << false; // one hundred and eighty thousand
}

void TestLab::articleBeforeANumber()
{
    QFETCH(qulonglong, n);
    QFETCH(bool, an);
    QCOMPARE(takesAn(n), an);
}

void TestLab::fastAndPlainPathsAgreeTrialForTrial_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("dataBytes");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("bits");
    // The kind travels through the table as an int and is cast back to ErrorKind in the test. The
    // rows reach from 1 data byte to the longest 167 and include 100H and 106H, which have no
    // constant term.
    QTest::newRow("107H 167 bytes random 12") << 0x107 << 167 << int(ErrorKind::Random) << 12;
    QTest::newRow("107H 3 bytes random 4") << 0x107 << 3 << int(ErrorKind::Random) << 4;
    QTest::newRow("101H 2 bytes random 2, pair memory") << 0x101 << 2 << int(ErrorKind::Random) << 2;
    QTest::newRow("11BH 5 bytes random 1, position memory") << 0x11B << 5 << int(ErrorKind::Random) << 1;
    QTest::newRow("100H 1 byte random 3") << 0x100 << 1 << int(ErrorKind::Random) << 3;
    QTest::newRow("131H 1 byte burst 12") << 0x131 << 1 << int(ErrorKind::Burst) << 12;
    QTest::newRow("106H 20 bytes burst 9") << 0x106 << 20 << int(ErrorKind::Burst) << 9;
    QTest::newRow("1D5H 167 bytes burst 10") << 0x1D5 << 167 << int(ErrorKind::Burst) << 10;
}

void TestLab::fastAndPlainPathsAgreeTrialForTrial()
{
    QFETCH(int, word);
    QFETCH(int, dataBytes);
    QFETCH(int, kind);
    QFETCH(int, bits);
    const ErrorModel m{static_cast<ErrorKind>(kind), bits};
    // Both calls get the same seed, so the two paths have to draw the same errors in the same
    // order. Comparing the results trial by trial also catches differences that would cancel out
    // in a total.
    const auto fast = trialMisses(word, dataBytes, m, 20000, 99, TrialPath::Fast);
    const auto plain = trialMisses(word, dataBytes, m, 20000, 99, TrialPath::Plain);
    QCOMPARE(fast.size(), std::size_t{20000});
    QVERIFY(fast == plain);
    // Two lists without a single miss would agree without proving much, so at least one miss is
    // required wherever the exact chance allows it. The row with 11BH and one flipped bit has
    // chance 0 and is exempt.
    if (missProbability(word, dataBytes, m).num != 0) // the comparison saw misses
        QVERIFY(std::count(fast.begin(), fast.end(), true) > 0);
}

// 107H on a 4-byte frame: misses are frequent enough for narrow intervals. At this
// seed every observed rate has its exact value inside its 95 % interval.
void TestLab::experimentLandsInsideItsIntervals()
{
    // A 95 % interval leaves out the true value about once in twenty, so with this many models an
    // arbitrary seed can well fail. The plan's values are fixed to make the outcome repeatable,
    // and changing them or the order of the random draws can call for another seed.
    ExperimentPlan plan{0x107, 3, allModels(), 100000, 3, 2};
    const ExperimentResult r = runExperiment(plan);
    QCOMPARE(r.outcomes.size(), plan.models.size());
    QVERIFY(!r.cancelled);
    for (const auto &o : r.outcomes) {
        QCOMPARE(o.trials, plan.trials);
        QCOMPARE(o.exact, missProbability(0x107, 3, o.model));
        QVERIFY2(o.exactInside, qPrintable(QStringLiteral("%1 %2: %3 outside [%4, %5]")
                                               .arg(o.model.kind == ErrorKind::Random ? QStringLiteral("random") : QStringLiteral("burst"))
                                               .arg(o.model.bits)
                                               .arg(o.exact.value())
                                               .arg(o.interval.low)
                                               .arg(o.interval.high)));
        // A chance of zero is a certainty and not an estimate: one miss among all the trials would
        // disprove it. For 107H this covers every odd number of flipped bits.
        if (o.exact.num == 0)
            QCOMPARE(o.misses, std::uint64_t{0});
    }
}

void TestLab::experimentIsReproducibleAndCancellable()
{
    ExperimentPlan plan{0x11D, 2, allModels(), 30000, 7, 3};
    std::uint64_t lastDone = 0, lastTotal = 0;
    // The callback keeps only the latest report, so the checks after the run see the final one:
    // done must have reached the total over all models, not over one.
    const ExperimentResult a = runExperiment(plan, nullptr, [&](std::uint64_t done, std::uint64_t total) {
        lastDone = done;
        lastTotal = total;
    });
    QCOMPARE(lastTotal, plan.trials * plan.models.size());
    QCOMPARE(lastDone, lastTotal);
    plan.path = TrialPath::Plain; // the same seed and threads: the same counts
    const ExperimentResult b = runExperiment(plan);
    for (std::size_t i = 0; i < a.outcomes.size(); ++i)
        QCOMPARE(a.outcomes[i].misses, b.outcomes[i].misses);

    // One thread alone runs the trials as thread 0 does.
    plan.threads = 1;
    plan.path = TrialPath::Fast;
    const ExperimentResult single = runExperiment(plan);
    // Model 3 is the random one with 4 flipped bits. Replayed on its own it must give the same
    // number of misses as after models 0 to 2, so a model's trials cannot depend on those run
    // before it.
    const auto trace = trialMisses(0x11D, 2, plan.models[3], plan.trials, plan.seed, TrialPath::Fast);
    // std::count returns a signed difference, and QCOMPARE wants both sides of one type, hence the
    // conversion.
    QCOMPARE(single.outcomes[3].misses, std::uint64_t(std::count(trace.begin(), trace.end(), true)));

    // The flag is set before the run begins, so no trial may be counted. An outcome's trials are
    // those really run, which after a cancel differ from plan.trials.
    const std::atomic<bool> stop{true};
    const ExperimentResult c = runExperiment(plan, &stop);
    QVERIFY(c.cancelled);
    for (const auto &o : c.outcomes)
        QCOMPARE(o.trials, std::uint64_t{0});

    // Plans out of range are refused as a whole with an empty list of outcomes. The bounds are
    // those of missProbability: 168 data bytes, and a burst of 2 bits.
    QVERIFY(runExperiment({0x107, 168, allModels(), 10, 1, 1}).outcomes.empty());
    QVERIFY(runExperiment({0x107, 3, {{ErrorKind::Burst, 2}}, 10, 1, 1}).outcomes.empty());
}

void TestLab::wilsonInterval()
{
    // With z = 1.96 and 10 misses in 100, the centre is (0.1 + 0.0192) / 1.0384 = 0.1148 and the
    // half width 0.0596, which gives 0.0552 to 0.1744.
    const Interval i = wilson95(10, 100);
    QVERIFY(qAbs(i.low - 0.05523) < 1e-5);
    QVERIFY(qAbs(i.high - 0.17437) < 1e-5);
    // No misses must give a lower end of exactly 0, without a rounding residue. The upper end is
    // then z^2 / (n + z^2), here 3.8415 / 1003.84 = 0.003827, so it stays above zero although
    // nothing was seen.
    QCOMPARE(wilson95(0, 1000).low, 0.0);
    QVERIFY(qAbs(wilson95(0, 1000).high - 0.003827) < 1e-6);
    QCOMPARE(wilson95(50, 50).high, 1.0);
}

// Makes a main without an application object, as nothing here needs an event loop or a window. The
// moc file is included after it because the Q_OBJECT class is defined in this source and not in a
// header.
QTEST_APPLESS_MAIN(TestLab)
#include "tst_lab.moc"
