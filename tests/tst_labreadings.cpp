// What the lab window shows, computed without a window: a miss written out as
// E(x) = Q(x)G(x), the exact value for the simulator's setting beside the counted
// sends, the own frame's long division and the experiment's table.
#include "tests/ScriptedRandom.h"
#include "core/CodePage.h"
#include "core/Crc8.h"
#include "core/ExperimentTable.h"
#include "core/LongDivision.h"
#include "core/MissExplanation.h"
#include "core/MissTally.h"
#include "core/SendCycle.h"

#include <QTest>

using namespace crc8;
using namespace Qt::StringLiterals;

// Checks the numbers and texts behind the lab's readings as plain values, with no widget created.
// Fixed frames, generator words and error settings go into the core functions, and the
// polynomials, fractions, counts, division rows and table cells that come back are compared with
// values worked out by hand or by a second route. The class has no data members, so the tests
// share no results through it and can run in any order. Four of them run once for each row of a
// table; the other three carry their own input.
class TestLabReadings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once for each row.
    // Renaming one of the two alone breaks the pair, and QFETCH then finds no data.
    void polynomials_data();
    void polynomials();
    void missExplained_data();
    void missExplained();
    void expectations_data();
    void expectations();
    void percentTexts();
    void tallyFollowsSends();
    void ownFrameDivision_data();
    void ownFrameDivision();
    void experimentTable();
};

// The last digit is the constant term and each place to the left raises the exponent by one. In
// the 19-digit row the first 1 has 15 digits after it, hence x^15. With no 1 at all the text is
// "0", not an empty string.
void TestLabReadings::polynomials_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("text");
    QTest::newRow("no term") << u"0000"_s << u"0"_s;
    QTest::newRow("constant") << u"0001"_s << u"1"_s;
    QTest::newRow("x alone") << u"10"_s << u"x"_s;
    QTest::newRow("107H") << u"100000111"_s << u"x^8+x^2+x+1"_s;
    QTest::newRow("leading zeros") << u"0001000001110000000"_s << u"x^15+x^9+x^8+x^7"_s;
}

void TestLabReadings::polynomials()
{
    QFETCH(QString, digits);
    QFETCH(QString, text);
    QCOMPARE(polynomialText(digits), text);
}

// The received bytes of the first row are split into two literals because a hex escape takes in
// every hex digit that follows: written in one piece, the letter c would become part of \xE2. The
// explicit lengths elsewhere keep zero bytes, where a plain C string would end.
void TestLabReadings::missExplained_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<int>("generator");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("quotient");
    QTest::addColumn<QString>("remainder");
    QTest::addColumn<QString>("shiftedRemainder"); // empty: the word has no x in it

    // Positions 0, 6, 7 and 8 of the "abc" frame: the damage is the generator itself.
    QTest::newRow("abc, 107H, the generator shifted")
        << QByteArray("abc\x5F") << QByteArray("\xE2\xE2" "c\x5F") << 0x107 << u"x^31+x^25+x^24+x^23"_s
        << u"x^23"_s << u"0"_s << QString();
    // One flipped bit is never a multiple of a word with two terms or more.
    QTest::newRow("one bit, 131H")
        << QByteArray("ab\x00", 3) << QByteArray("ab\x01", 3) << 0x131 << u"1"_s << u"0"_s << u"1"_s << QString();
    // 100H: the receiver divides E(x)*x^8, which x^8 always divides.
    QTest::newRow("100H, a data bit")
        << QByteArray("a\x00", 2) << QByteArray("\xE1\x00", 2) << 0x100 << u"x^15"_s << u"x^7"_s << u"0"_s << u"0"_s;
    // 102H = x(x^7+1): E(x) = x^7+1 is left whole over G, yet E(x)*x^8 = x^7 G(x) passes.
    QTest::newRow("102H, odd part divides")
        << QByteArray("\x00\x00", 2) << QByteArray("\x00\x81", 2) << 0x102 << u"x^7+1"_s << u"0"_s
        << u"x^7+1"_s << u"0"_s;
}

void TestLabReadings::missExplained()
{
    QFETCH(QByteArray, sent);
    QFETCH(QByteArray, received);
    QFETCH(int, generator);
    QFETCH(QString, error);
    QFETCH(QString, quotient);
    QFETCH(QString, remainder);
    QFETCH(QString, shiftedRemainder);

    const MissExplanation e = explainMiss(sent, received, generator);
    // QVERIFY leaves the function when it fails, so the texts below are compared only for a valid
    // explanation.
    QVERIFY(e.valid);
    QCOMPARE(e.errorPoly, error);
    QCOMPARE(e.quotientPoly, quotient);
    QCOMPARE(e.remainderPoly, remainder);
    QCOMPARE(e.generatorHasX, !shiftedRemainder.isEmpty());
    if (e.generatorHasX)
        QCOMPARE(e.shiftedRemainderPoly, shiftedRemainder);
    // Eight digits for each byte and one separator between neighbours: 4 bytes give 32 + 3 = 35
    // characters, which is 9 * 4 - 1.
    QCOMPARE(e.sentBits.size(), 9 * sent.size() - 1);
    QCOMPARE(e.sentBits.left(8), bitString(sent.left(1)));
}

void TestLabReadings::expectations_data()
{
    QTest::addColumn<int>("generator");
    QTest::addColumn<int>("dataBytes");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");

    const int random = int(ErrorKind::Random), burst = int(ErrorKind::Burst);
    using S = Expectation::State;
    // 100H leaves every CRC 00H, so every damaged frame passes, CRC byte or not.
    QTest::newRow("100H abc 2-bit") << 0x100 << 3 << 2 << random << int(S::Exact) << u"1 100.000 %"_s;
    QTest::newRow("1 bit is random under burst") << 0x100 << 3 << 1 << burst << int(S::Exact) << u"1 100.000 %"_s;
    // A 10-bit burst has both end bits flipped and 8 free bits between, so 256 patterns. Only
    // (x+1)G(x) among them is a multiple of G(x), hence 1/256. The 167 bytes are also the length
    // limit: the last row has one byte more and is too long.
    QTest::newRow("107H 10-bit burst") << 0x107 << 167 << 10 << burst << int(S::Exact) << u"1/256 0.391 %"_s;
    // 107H has four terms, so x+1 divides it and every multiple has an even number of terms. Three
    // flipped bits can therefore never pass.
    QTest::newRow("107H odd count") << 0x107 << 3 << 3 << random << int(S::Exact) << u"0 0.000 %"_s;
    QTest::newRow("no errors") << 0x107 << 3 << 0 << random << int(S::NoErrors) << QString();
    QTest::newRow("empty data") << 0x107 << 0 << 2 << random << int(S::NoData) << QString();
    QTest::newRow("too long") << 0x107 << 168 << 2 << random << int(S::TooLong) << QString();
}

void TestLabReadings::expectations()
{
    QFETCH(int, generator);
    QFETCH(int, dataBytes);
    QFETCH(int, count);
    QFETCH(int, kind);
    QFETCH(int, state);
    QFETCH(QString, text);

    const Expectation e = expectation(generator, dataBytes, {count, ErrorKind(kind)});
    QCOMPARE(int(e.state), state);
    // The other states carry no fraction to compare, which is why their rows leave the text empty.
    if (e.state == Expectation::State::Exact)
        QCOMPARE(fractionText(e.exact) + u' ' + percentText(e.exact.value()), text);
}

// The argument is a fraction of 1, not a percentage: 2.5e-7 is written as 2.5e-05 %.
void TestLabReadings::percentTexts()
{
    QCOMPARE(percentText(0), u"0.000 %"_s);
    QCOMPARE(percentText(1), u"100.000 %"_s);
    // A small chance above 0 is not shown as 0.000 %.
    QCOMPARE(percentText(2.5e-7), u"2.5e-05 %"_s);
}

void TestLabReadings::tallyFollowsSends()
{
    // Sends are counted under the setting they ran with; sends without damage count nowhere.
    MissTally tally;
    // Each call starts from a fresh SimState, so the tally is the only thing carried from one send
    // to the next.
    const auto sendWith = [&](const QString &data, ErrorSetting error, RandomFn rnd) {
        SimState s;
        const SendOutcome out = send(s, {toCodePage(data), data, error, [] { return kGen107; }, std::move(rnd), 0, 0});
        tally.add(out);
        return out;
    };
    // Positions count from the top bit of the first byte. In this 32-bit frame 0, 6, 7 and 8 are
    // x^31+x^25+x^24+x^23 = x^23 G(x), so the receiver finds no error.
    QVERIFY(sendWith(u"abc"_s, {4, ErrorKind::Random}, script({0, 6, 7, 8})).missed);
    // Positions 0 to 3 give x^28(x^3+x^2+x+1). A factor of degree 3 cannot hold G(x) of degree 8,
    // so this one is caught.
    QVERIFY(!sendWith(u"abc"_s, {4, ErrorKind::Random}, script({0, 1, 2, 3})).missed);
    sendWith(u"abc"_s, {0, ErrorKind::Random}, crc8::random);
    sendWith(u"abcd"_s, {4, ErrorKind::Random}, script({0, 1, 2, 3}));
    // A 2-bit step is random whatever kind is chosen.
    sendWith(u"abc"_s, {2, ErrorKind::Burst}, script({1, 2}));

    // The model names the kind first and then the bits, the reverse of the ErrorSetting passed to
    // sendWith.
    const auto at = [&](int bytes, ErrorModel m) { return tally.at({kGen107, bytes, m}); };
    QCOMPARE(at(3, {ErrorKind::Random, 4}).sends, 2u);
    QCOMPARE(at(3, {ErrorKind::Random, 4}).misses, 1u);
    // The data length is part of the key: the abcd send ran with the same word and error setting,
    // yet it leaves the count for 3 bytes at 2.
    QCOMPARE(at(4, {ErrorKind::Random, 4}).sends, 1u);
    QCOMPARE(at(3, {ErrorKind::Random, 2}).sends, 1u);
    QCOMPARE(at(3, {ErrorKind::Burst, 2}).sends, 0u);
    tally.clear();
    QCOMPARE(at(3, {ErrorKind::Random, 4}).sends, 0u);
}

void TestLabReadings::ownFrameDivision_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("remainder");

    const int enc = int(FrameStep::Encoding), chk = int(FrameStep::Checking);
    using S = FrameDivision::State;
    QTest::newRow("abc encoded") << QByteArray("abc") << enc << int(S::Drawn) << u"01011111"_s;
    QTest::newRow("abc frame checked") << QByteArray("abc\x5F") << chk << int(S::Drawn) << u"00000000"_s;
    // The register's 2CH is the remainder of the frame times x^8; the figure's is D6H.
    QTest::newRow("damaged frame checked") << QByteArray("cbc\x5F") << chk << int(S::Drawn) << u"11010110"_s;
    // Both limits come to 72 digits: 8 data bytes with 8 appended zeros, or a 9-byte frame with
    // nothing appended. The same 9 bytes are thus too long to encode but can still be checked.
    QTest::newRow("8 bytes drawn") << QByteArray(8, 'w') << enc << int(S::Drawn) << QString();
    QTest::newRow("9 bytes too long") << QByteArray(9, 'w') << enc << int(S::TooLong) << QString();
    QTest::newRow("9-byte frame drawn") << QByteArray(9, 'w') << chk << int(S::Drawn) << QString();
    QTest::newRow("empty data") << QByteArray() << enc << int(S::NoFrame) << QString();
    // One byte cannot be both data and CRC, so there is nothing to check.
    QTest::newRow("no frame") << QByteArray("a") << chk << int(S::NoFrame) << QString();
}

void TestLabReadings::ownFrameDivision()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, step);
    QFETCH(int, state);
    QFETCH(QString, remainder);

    const FrameDivision f = frameDivision(kGen107, bytes, FrameStep(step));
    QCOMPARE(int(f.state), state);
    // A frame that is not drawn must leave the division invalid, and the test stops here because
    // there are no rows or remainder to read.
    if (f.state != FrameDivision::State::Drawn) {
        QVERIFY(!f.division.isValid());
        return;
    }
    // The same rows as the division of the worked examples.
    const QString dividend = FrameStep(step) == FrameStep::Encoding ? encodingDividend(bytes) : bitString(bytes);
    QCOMPARE(f.division.rows, divide(kGen107, dividend).rows);
    QCOMPARE(f.appendedDigits, FrameStep(step) == FrameStep::Encoding ? 8 : 0);
    if (!remainder.isEmpty())
        QCOMPARE(f.division.remainder().digits, remainder);
    const int reg = int(BlockCRC(reinterpret_cast<const std::uint8_t *>(bytes.constData()), int(bytes.size()),
                                 [] { return kGen107; }));
    QCOMPARE(f.registerRemainder, reg);
    // When checking, the two remainders may differ, but they are zero together: 107H has a
    // constant term, so it shares no factor with x^8, and multiplying by x^8 cannot turn a nonzero
    // remainder into zero.
    QCOMPARE(f.registerRemainder == 0, !f.division.remainder().digits.contains(u'1'));
}

void TestLabReadings::experimentTable()
{
    // The random models come first, then the bursts. Bursts start at 3 bits, since 1 or 2 bits
    // count as random; a range of 1 to 2 with bursts alone is therefore empty.
    QCOMPARE(modelRange(2, 4, true, true),
             (std::vector<ErrorModel>{{ErrorKind::Random, 2}, {ErrorKind::Random, 3}, {ErrorKind::Random, 4},
                                      {ErrorKind::Burst, 3}, {ErrorKind::Burst, 4}}));
    QVERIFY(modelRange(1, 2, false, true).empty());

    const ExperimentResult r = runExperiment({0x107, 3, {{ErrorKind::Burst, 9}}, 2000, 7, 1});
    const QStringList lines = crc8::experimentTable(r, u',').split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], u"kind,bits,trials,misses,observed,low,high,exact_numerator,exact_denominator,exact,inside"_s);
    const QStringList row = lines[1].split(u',');
    QCOMPARE(row.size(), 11);
    // Only cells that do not depend on the draws are compared: the setting here and the exact
    // chance below. Misses, observed share and interval are left out.
    QCOMPARE(row.mid(0, 3), (QStringList{u"burst"_s, u"9"_s, u"2000"_s}));
    // A 9-bit burst has 7 free bits between its flipped ends, so 128 patterns, and only G(x)
    // itself passes: 1/128 = 0.0078125.
    QCOMPARE(row.mid(7, 3), (QStringList{u"1"_s, u"128"_s, u"0.0078125"_s}));
}

// The main() made here starts a QCoreApplication without GUI support, so a test that needs a
// widget cannot live in this class. The moc include has to stay because the Q_OBJECT class is
// defined in a source file.
QTEST_GUILESS_MAIN(TestLabReadings)
#include "tst_labreadings.moc"
