// Errors by hand, the hunt for an undetected error, the quiz and the prediction score.
// Core only.
#include "core/CodePage.h"
#include "core/Crc8.h"
#include "core/Gf2Poly.h"
#include "core/Hunt.h"
#include "core/Quiz.h"
#include "core/SendCycle.h"

#include <QTest>

#include <bit>
#include <random>
#include <set>

using namespace crc8;

namespace {

// Every word has its own quirk: x+1 or not, primitive or not, x in it, a repeated factor,
// nothing but x^8.
const int kWords[] = {0x107, 0x131, 0x101, 0x11D, 0x19B, 0x1FF, 0x1B0, 0x106, 0x180, 0x100, 0x103};

// Which weights 1..n have an undetected error, by trying every subset of an n-bit frame.
std::vector<bool> undetectedWeightsByBruteForce(int word, int frameBytes)
{
    // r[p] is the remainder that flipping bit p alone leaves. The check is linear, so several
    // flips leave the XOR of their entries, and an error goes undetected exactly when that XOR is
    // 0.
    const auto r = bitSyndromes(word, frameBytes);
    const int n = 8 * frameBytes;
    // Index k stands for k flipped bits. Slot 0 stays false because the loop starts at g = 1 and
    // so skips the empty subset, whose XOR is 0 although nothing is damaged.
    std::vector<bool> found(static_cast<std::size_t>(n + 1));
    std::uint8_t x = 0;
    // Covers 2^n - 1 subsets: 65535 for 2 bytes, 16777215 for 3. The shift needs n below 32, so 3
    // bytes is the longest frame this can take.
    for (std::uint32_t g = 1; g < (1u << n); ++g) {
        // Step g toggles the bit numbered by its trailing zeros, so a single XOR keeps x in step
        // with the subset. For g = 1, 2, 3, 4 the bits are 0, 1, 0, 2 and the subsets become 0001,
        // 0011, 0010, 0110, the same values g ^ (g >> 1) gives below.
        x ^= r[static_cast<std::size_t>(std::countr_zero(g))]; // Gray code: one bit changes
        const std::uint32_t subset = g ^ (g >> 1);
        if (x == 0)
            found[static_cast<std::size_t>(std::popcount(subset))] = true;
    }
    return found;
}

// Position 0 is the top bit of the first byte, so position 10 is byte 1, mask 80H >> 2 = 20H. The
// frame comes by value, which leaves the caller's sent frame undamaged for further use.
QByteArray flipped(QByteArray frame, const std::vector<int> &positions)
{
    for (const int p : positions)
        frame[p / 8] = static_cast<char>(frame[p / 8] ^ (0x80 >> (p % 8)));
    return frame;
}

// Returns what the receiver computes for a whole frame, 0 meaning that it passes. checkFrame gets
// the length without the check byte, 3 for a 4-byte frame, so the frame must hold at least that
// byte, and it must fit in FrameBuffer because the copy has no bound.
std::uint32_t receiverCheck(const QByteArray &frame, int word)
{
    SimState s;
    std::copy(frame.begin(), frame.end(), s.FrameBuffer.begin());
    return checkFrame(s, int(frame.size()) - 1, [word] { return word; });
}

// AppendCRC leaves the check byte right behind the data in FrameBuffer, which is why one byte more
// than the data is read back. A fresh SimState for each call keeps frames independent.
QByteArray encoded(const QByteArray &data, int word)
{
    SimState s;
    std::copy(data.begin(), data.end(), s.FrameBuffer.begin());
    AppendCRC(s, int(data.size()), [word] { return word; });
    return QByteArray(reinterpret_cast<const char *>(s.FrameBuffer.data()), data.size() + 1);
}

} // namespace

// Qt Test runs each private slot as a test and feeds a slot from the rows of its _data namesake
// where there is one. The class has no members, so a test can run alone or in any order.
class TestHunt : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The page's remainder (the XOR of the flipped bits' remainders) is what the receiver
    // finds on the damaged frame, for every word, at random lengths and flips.
    void remainderIsTheReceiversCheck()
    {
        // The fixed seed makes a failure repeatable. The loops check 256 words with 4 frames each,
        // 1024 in all.
        std::mt19937 rng(18);
        for (int word = 0x100; word <= 0x1FF; ++word) {
            for (int round = 0; round < 4; ++round) {
                const int dataBytes = 1 + int(rng() % kMaxDataLength);
                QByteArray data(dataBytes, '\0');
                for (auto &c : data)
                    c = static_cast<char>(rng());
                const QByteArray sent = encoded(data, word);
                std::vector<int> positions(1 + rng() % 20);
                for (int &p : positions)
                    p = int(rng() % std::uint32_t(8 * sent.size()));
                // A position drawn twice flips back, in the frame and in the XOR alike.
                const auto r = bitSyndromes(word, int(sent.size()));
                QCOMPARE(std::uint32_t(flipsRemainder(r, positions)), receiverCheck(flipped(sent, positions), word));
            }
        }
    }

    // Every word on a 2-byte frame, against all 65536 error patterns: the search finds an
    // error of exactly the weights that have one, each passes the real receiver, and the
    // smallest is the profile's distance.
    void searchAgainstEveryPatternOfShortFrames()
    {
        for (int word = 0x100; word <= 0x1FF; ++word) {
            const auto truth = undetectedWeightsByBruteForce(word, 2);
            const HuntTable t = huntUndetected(word, 2);
            const QByteArray sent = encoded("Q", word);
            int smallest = 0;
            for (int k = 1; k <= kMaxHuntBits; ++k) {
                const auto &e = t.errors[std::size_t(k)];
                // The two flags must differ: an empty entry is right only where brute force met no
                // such weight. A weight the search overlooks and one it invents both fail here.
                QVERIFY2(e.empty() != truth[std::size_t(k)], qPrintable(QString::asprintf("%03XH k=%d", word, k)));
                if (e.empty())
                    continue;
                // k rises, so the first hit is the minimum weight.
                if (!smallest)
                    smallest = k;
                QCOMPARE(int(std::set<int>(e.begin(), e.end()).size()), k);
                // Sliding an undetected pattern toward the end of the frame only removes factors
                // of x that the receiver's x^8 makes up for, so it stays undetected. The search is
                // held to the pattern that ends at the last bit, 15 in a 2-byte frame.
                QVERIFY(std::is_sorted(e.begin(), e.end()) && e.front() >= 0 && e.back() == 15);
                QCOMPARE(receiverCheck(flipped(sent, e), word), 0u);
            }
            QCOMPARE(t.minimumWeight(), smallest);
            // huntUndetected counts frame bytes and frameDistance data bytes, so a frame of 2 goes
            // with a distance for 1.
            QCOMPARE(t.minimumWeight(), frameDistance(analyzeGenerator(word), 1));
        }
    }

    void searchAgainstEveryPatternOf24Bits_data()
    {
        QTest::addColumn<int>("word");
        for (const int w : kWords)
            QTest::addRow("%03XH", w) << w;
    }
    void searchAgainstEveryPatternOf24Bits()
    {
        QFETCH(int, word);
        // Each word costs 2^24 - 1 steps here, 256 times the work of a 2-byte frame, which is why
        // this runs on the short list of words.
        const auto truth = undetectedWeightsByBruteForce(word, 3);
        const HuntTable t = huntUndetected(word, 3);
        // The brute force knows weights up to 24, but the hunt's table ends at kMaxHuntBits, so
        // heavier errors are not compared.
        for (int k = 1; k <= kMaxHuntBits; ++k)
            QCOMPARE(!t.errors[std::size_t(k)].empty(), bool(truth[std::size_t(k)]));
        QCOMPARE(t.minimumWeight(), frameDistance(analyzeGenerator(word), 2));
    }

    // On long frames the smallest error is the profile's distance and passes the receiver.
    void smallestErrorOnLongFrames()
    {
        // An odd step visits even and odd words alike, 86 of them from 100H to 1FFH.
        for (int word = 0x100; word <= 0x1FF; word += 3) {
            for (const int dataBytes : {16, 31, 100, kMaxDataLength}) {
                const HuntTable t = huntUndetected(word, dataBytes + 1);
                // d also indexes the error below. G(x) itself has at most 9 terms and fits in each
                // of these frames, so some weight is always found.
                const int d = t.minimumWeight();
                QCOMPARE(d, frameDistance(analyzeGenerator(word), dataBytes));
                const QByteArray sent = encoded(QByteArray(dataBytes, 'z'), word);
                QCOMPARE(receiverCheck(flipped(sent, t.errors[std::size_t(d)]), word), 0u);
            }
        }
    }

    void whyNoneExists_data()
    {
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("dataBytes");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("answer");
        // 107H = (x+1)(x^7+x^6+x^5+x^4+x^3+x^2+1), period 127.
        QTest::newRow("odd k, x+1") << 0x107 << 3 << 3 << int(HuntAnswer::OddWithXPlus1);
        QTest::newRow("odd k, x+1, long frame") << 0x107 << kMaxDataLength << 9 << int(HuntAnswer::OddWithXPlus1);
        // A 4-byte frame has 32 bits, so two flips are at most 31 apart, and x^31+1 is still far
        // short of the period 127.
        QTest::newRow("2 bits within the period") << 0x107 << 3 << 2 << int(HuntAnswer::BelowDistance);
        // With 16 data bytes the frame has 136 bits and two flips can lie 127 apart; 107H divides
        // x^127+1.
        QTest::newRow("2 bits beyond the period") << 0x107 << 16 << 2 << int(HuntAnswer::Found);
        QTest::newRow("G itself") << 0x107 << 3 << 4 << int(HuntAnswer::Found);
        // 11DH has five terms, so x+1 does not divide it and parity cannot be the reason. One bit
        // is simply fewer than the frame's distance.
        QTest::newRow("1 bit, no x+1") << 0x11D << 1 << 1 << int(HuntAnswer::BelowDistance);
        QTest::newRow("odd k without x+1") << 0x11D << kMaxDataLength << 3 << int(HuntAnswer::Found);
        // All 16 bits of a 2-byte frame: (x+1)^15 is no multiple of 107H.
        QTest::newRow("every bit of the frame") << 0x107 << 1 << 16 << int(HuntAnswer::NoneOfThisSize);
        // The receiver divides x^i*x^8, and x^8 divides that for every i, so no single flip is
        // noticed.
        QTest::newRow("100H misses one bit") << 0x100 << 5 << 1 << int(HuntAnswer::Found);
        QTest::newRow("k 0") << 0x107 << 3 << 0 << int(HuntAnswer::OutOfRange);
        QTest::newRow("k 17") << 0x107 << 3 << 17 << int(HuntAnswer::OutOfRange);
        QTest::newRow("no data") << 0x107 << 0 << 4 << int(HuntAnswer::OutOfRange);
        QTest::newRow("168 data bytes") << 0x107 << 168 << 4 << int(HuntAnswer::OutOfRange);
        QTest::newRow("word 0FFH") << 0xFF << 3 << 4 << int(HuntAnswer::OutOfRange);
    }
    void whyNoneExists()
    {
        QFETCH(int, word);
        QFETCH(int, dataBytes);
        QFETCH(int, k);
        QFETCH(int, answer);
        const HuntTable t = huntUndetected(word, dataBytes + 1);
        QCOMPARE(int(huntAnswer(t, k)), answer);
        // The bounds on k keep the rows with 0 and 17 from indexing the table. Rows refused for
        // their word or length still get here with k = 4, so a refused table must keep its slots,
        // and keep them empty.
        if (answer != int(HuntAnswer::Found) && k >= 1 && k <= kMaxHuntBits)
            QVERIFY(t.errors[std::size_t(k)].empty());
    }

    void score_data()
    {
        QTest::addColumn<QList<bool>>("calls");   // true: "missed"
        QTest::addColumn<QList<bool>>("outcomes"); // true: missed
        QTest::addColumn<QList<double>>("chances");
        QTest::addColumn<int>("right");
        QTest::addColumn<double>("brier");
        QTest::addColumn<double>("brierCaught");
        QTest::addColumn<double>("expected");
        QTest::addColumn<double>("expectedCaught");
        // With no predictions the averages must come out as 0, not as a division by zero.
        QTest::newRow("none yet") << QList<bool>{} << QList<bool>{} << QList<double>{} << 0 << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("all right, caught") << QList<bool>{false, false} << QList<bool>{false, false}
                                           << QList<double>{0.25, 0.0} << 2 << 0.0 << 0.0 << 0.125 << 0.125;
        // Saying "missed" on a 1/4 chance: right once by luck, worse against the odds.
        QTest::newRow("lucky call") << QList<bool>{true, false} << QList<bool>{true, false} << QList<double>{0.25, 0.25}
                                    << 2 << 0.0 << 0.5 << 0.5 << 0.25;
        // Two of three calls are wrong, so the score is 2/3, while always saying "caught" errs
        // once, 1/3. The expected score adds the chance of each call being wrong: (0.5 + 0.5 + 0)
        // / 3 = 1/3.
        QTest::newRow("wrong both ways") << QList<bool>{true, false, false} << QList<bool>{false, true, false}
                                         << QList<double>{0.5, 0.5, 0.0} << 1 << 2.0 / 3 << 1.0 / 3 << 1.0 / 3 << 1.0 / 3;
        QTest::newRow("chance outside 0..1 is clamped") << QList<bool>{false} << QList<bool>{false} << QList<double>{-1.0}
                                                        << 1 << 0.0 << 0.0 << 0.0 << 0.0;
    }
    void score()
    {
        QFETCH(QList<bool>, calls);
        QFETCH(QList<bool>, outcomes);
        QFETCH(QList<double>, chances);
        PredictionScore s;
        // This entry must leave no trace after reset(). If a count or sum survived, the rows below
        // would be off, the empty one included.
        s.add(true, true, 1.0);
        s.reset();
        for (qsizetype i = 0; i < calls.size(); ++i)
            s.add(calls[i], outcomes[i], chances[i]);
        QCOMPARE(s.predictions, int(calls.size()));
        QTEST(s.right, "right");
        QTEST(s.brier(), "brier");
        QTEST(s.brierAlwaysCaught(), "brierCaught");
        QTEST(s.expectedBrier(), "expected");
        QTEST(s.expectedBrierAlwaysCaught(), "expectedCaught");
    }

    // Each kind's answer for many words and lengths, checked by other means: the hunt's
    // search, the exact table at other lengths, and the algebra of the word.
    void questionsAgainstTheProfile_data()
    {
        QTest::addColumn<int>("kind");
        for (int k = 0; k < kQuizKinds; ++k)
            QTest::addRow("kind %d", k) << k;
    }
    void questionsAgainstTheProfile()
    {
        QFETCH(int, kind);
        std::mt19937 rng{std::uint32_t(kind)};
        // Draws lie in 0..n-1. The guard avoids a remainder by zero when n is 0.
        const RandomFn rnd = [&rng](int n) { return n > 0 ? int(rng() % std::uint32_t(n)) : 0; };
        for (const int word : kWords) {
            const GeneratorProfile p = analyzeGenerator(word);
            const gf2::Poly odd = gf2::oddPart(gf2::Poly(word));
            for (const int d : {1, 3, 15, 16, 40, kMaxDataLength}) {
                const QuizQuestion q = makeQuestion(QuizKind(kind), word, d, rnd);
                const QString where = QString::asprintf("%03XH, %d bytes, %d bits", word, d, q.bits);
                QVERIFY2(q.choices.size() >= 2 && q.answer >= 0 && q.answer < int(q.choices.size()), qPrintable(where));
                const QuizChoice &a = q.choices[std::size_t(q.answer)];
                const MissTable exact = missProbabilities(word, d);
                const auto value = [](const Fraction &f) { return f.value(); };
                switch (QuizKind(kind)) {
                case QuizKind::OddError: {
                    // The hunt decides independently whether an error of this size can slip
                    // through. The parity check after it pins the x+1 words to "no" without
                    // relying on the search.
                    const bool canMiss = !huntUndetected(word, d + 1).errors[std::size_t(q.bits)].empty();
                    QCOMPARE(a.number == 1, canMiss);
                    if (p.divisibleByXPlus1)
                        QCOMPARE(a.number, 0);
                    break;
                }
                case QuizKind::TwoBitLongest:
                    // The answer must be the exact limit: no miss at that length, some miss one
                    // byte further. For 107H it is 14: a 15-byte frame has 120 bits, but 16 bytes
                    // give 128, room for two flips 127 apart. An answer of 0 is no length to look
                    // up, and past kMaxDataLength there is none to try.
                    if (a.number >= 1)
                        QCOMPARE(missProbability(word, int(a.number), {ErrorKind::Random, 2}).num, Count(0));
                    if (a.number < kMaxDataLength)
                        QVERIFY2(missProbability(word, int(a.number) + 1, {ErrorKind::Random, 2}).num != 0, qPrintable(where));
                    break;
                case QuizKind::BurstAlways:
                    // Factors of x in the word catch nothing, so the degree without them counts.
                    // 1B0H is x^4 times 11011, so bursts up to 4 bits are caught, yet the 5-bit
                    // burst 11011 passes.
                    QCOMPARE(a.number == 1, q.bits <= gf2::degree(odd)); // a burst of n bits spans degree n-1
                    break;
                case QuizKind::BurstChance:
                    QCOMPARE(a.fraction, exact.burst[std::size_t(q.bits)]);
                    // A burst has both end bits set. With 9 bits the 7 inner ones give 128
                    // patterns and only G(x) passes; with 10 bits there are 256 and only (x+1)G(x)
                    // passes. The 1/256 then holds for longer bursts too.
                    if (odd == gf2::Poly(word) && q.bits >= 9)
                        QCOMPARE(a.fraction, (Fraction{1, q.bits == 9 ? 128u : 256u}));
                    break;
                case QuizKind::FrameDistance:
                    QCOMPARE(int(a.number), huntUndetected(word, d + 1).minimumWeight());
                    break;
                case QuizKind::Period: {
                    long long e = 0;
                    // Counts up to the first e with x^e = 1 mod G(x), for example 8 for 101H. If x
                    // divides the word no power returns to 1 and the loop would never end, so even
                    // words keep 0.
                    if (word & 1)
                        for (e = 1; gf2::xPowMod(std::uint64_t(e), gf2::Poly(word)) != 1; ++e) {}
                    QCOMPARE(a.number, e);
                    break;
                }
                case QuizKind::XPlus1:
                    // x+1 divides a polynomial exactly when its number of terms is even: 107H has
                    // four, 11DH five.
                    QCOMPARE(a.number == 1, std::popcount(unsigned(word)) % 2 == 0);
                    break;
                case QuizKind::Primitive:
                    // Irreducible alone is not enough: the period must also reach 2^8 - 1 = 255.
                    QCOMPARE(a.number == 1, gf2::isIrreducible(gf2::Poly(word)) && p.period == 255);
                    break;
                case QuizKind::RandomVsBurst:
                case QuizKind::LongerData: {
                    const Fraction first = QuizKind(kind) == QuizKind::RandomVsBurst
                        ? exact.random[std::size_t(q.bits)]
                        : missProbability(word, q.otherDataBytes, {ErrorKind::Random, q.bits});
                    const Fraction second = QuizKind(kind) == QuizKind::RandomVsBurst
                        ? exact.burst[std::size_t(q.bits)]
                        : exact.random[std::size_t(q.bits)];
                    // Answer 0 means the first chance is larger, 1 the second, 2 a tie. The tie is
                    // decided on the fractions, before their values as doubles are compared.
                    const long long expected = first == second ? 2 : (value(first) > value(second) ? 0 : 1);
                    QVERIFY2(a.number == expected, qPrintable(where));
                    break;
                }
                case QuizKind::RandomChance:
                    QCOMPARE(a.fraction, exact.random[std::size_t(q.bits)]);
                    // A wrong choice must lie more than 10% of its own value from the answer:
                    // 0.010 is acceptable beside 0.0115 but not beside 0.0105.
                    for (const auto &c : q.choices) // a student must tell the choices apart
                        if (&c != &a)
                            QVERIFY2(c.fraction.num == 0 ? a.fraction.num != 0
                                                         : std::abs(value(c.fraction) - value(a.fraction)) > 0.1 * value(c.fraction),
                                     qPrintable(where));
                    break;
                case QuizKind::ExpectedMisses:
                    QCOMPARE(a.number, std::llround(kExpectedMissesOutOf * value(exact.random[std::size_t(q.bits)])));
                    break;
                }
                // No choice twice.
                for (std::size_t i = 0; i + 1 < q.choices.size(); ++i)
                    QVERIFY(q.choices[i].number != q.choices[i + 1].number || !(q.choices[i].fraction == q.choices[i + 1].fraction));
            }
        }
        // A setting outside the word's range gives no question.
        QVERIFY(makeQuestion(QuizKind(kind), 0x200, 3, rnd).choices.empty());
        QVERIFY(makeQuestion(QuizKind(kind), 0x107, 0, rnd).choices.empty());
    }

    // Kinds come in rounds of every kind once and never twice in a row, even from draws
    // that keep giving the same number.
    void deckDealsRounds_data()
    {
        QTest::addColumn<int>("drawn");
        QTest::newRow("always the first") << 0;
        QTest::newRow("always a middle one") << 5;
        QTest::newRow("always the last") << kQuizKinds - 1;
    }
    void deckDealsRounds()
    {
        QFETCH(int, drawn);
        QuizDeck deck;
        // No kind is -1, so the first deal is free. The value outlives the round, so the last kind
        // of one round is also compared with the first of the next.
        int last = -1;
        for (int round = 0; round < 3; ++round) {
            std::vector<bool> seen(kQuizKinds, false);
            for (int i = 0; i < kQuizKinds; ++i) {
                // The deck may ask for a number below a smaller n than drawn allows, so the draw
                // is cut to n - 1 to stay in range.
                const int kind = int(deck.next([drawn](int n) { return n > 0 ? std::min(drawn, n - 1) : 0; }));
                QVERIFY(kind >= 0 && kind < kQuizKinds);
                QVERIFY2(kind != last, "the same kind twice in a row");
                // kQuizKinds deals without a repeat must use each kind once, so no separate check
                // for a kind left out is needed.
                QVERIFY2(!seen[std::size_t(kind)], "a kind again before the round ended");
                seen[std::size_t(kind)] = true;
                last = kind;
            }
        }
    }
};

// No application object is created, since the tests use no GUI or event loop.
QTEST_APPLESS_MAIN(TestHunt)
#include "tst_hunt.moc"
