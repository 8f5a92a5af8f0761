// The lab pages "errors by hand" and "predict, then send", fed through a LabLink as the
// lab feeds them.
#include "ScriptedRandom.h"

#include "core/CodePage.h"
#include "core/Crc8.h"
#include "core/SendCycle.h"
#include "forms/lab/HandErrorsPage.h"
#include "forms/lab/PredictPage.h"
#include "forms/lab/QuizText.h"
#include "forms/Language.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <random>
#include <set>

using namespace crc8;

namespace {

std::uint32_t receiverCheck(const QByteArray &frame, int word)
{
    SimState s;
    std::copy(frame.begin(), frame.end(), s.FrameBuffer.begin());
    return checkFrame(s, int(frame.size()) - 1, [word] { return word; });
}

void click(FrameBitsView *bits, int position) { QTest::mouseClick(bits, Qt::LeftButton, {}, bits->bitRect(position).center()); }

SendOutcome sendOnce(const QByteArray &data, int word, ErrorSetting error, std::deque<int> draws)
{
    static SimState state;
    return send(state, {data, QString::fromLatin1(data), error, [word] { return word; }, script(std::move(draws)), 0, 1});
}

} // namespace

class TestHuntPages : public QObject
{
    Q_OBJECT
    LabSetting m_setting;
    LabLink m_link;

private Q_SLOTS:
    void init()
    {
        m_setting = {0x107, QByteArray("abc"), {4, ErrorKind::Random}};
        m_link = {};
        m_link.readSetting = [this] { return m_setting; };
    }

    // Before any send the page shows the encoding of the main window's data; clicking
    // positions 0, 6, 7 and 8 (G(x) itself) makes a miss, which the lamp, the verdict and
    // the hunt all say.
    void clickingAMiss()
    {
        HandErrorsPage page;
        page.setLink(&m_link);
        page.resize(740, 560);
        page.show();
        page.refresh(m_setting);
        QCOMPARE(page.frame(), QByteArray("abc\x5F"));
        QCOMPARE(page.SpinK->value(), 4); // the frame's distance
        for (const int p : {0, 6, 7})
            click(page.Bits, p);
        QCOMPARE(page.remainder(), std::uint8_t(receiverCheck(page.Bits->received(), 0x107)));
        QVERIFY(page.remainder() != 0);
        QCOMPARE(page.LabelLampVerdict->text(), QStringLiteral("error!"));
        QCOMPARE(page.tries(), 0);
        click(page.Bits, 8);
        QCOMPARE(page.Bits->received(), QByteArray("\xE2\xE2" "c\x5F"));
        QCOMPARE(page.remainder(), std::uint8_t(0));
        QCOMPARE(page.ShapeLamp->brushColor(), QColor(0, 255, 0));
        QCOMPARE(page.LabelLampVerdict->text(), QStringLiteral("ok!"));
        QCOMPARE(page.LabelLampCrc->text(), QStringLiteral("CRC=00H"));
        QVERIFY(page.LabelVerdict->text().contains(QStringLiteral("漏检")));
        QCOMPARE(page.tries(), 1);
        QVERIFY(page.TextExplain->toPlainText().contains(QStringLiteral("Q(x) = x^23")));
        QCOMPARE(page.ListRemainders->model()->rowCount(), 4);
    }

    // For every word, random flips: the page's remainder (the XOR of the listed ones) is
    // the engine's receiver check of the damaged frame.
    void remainderIsTheReceiversCheckForEveryWord()
    {
        HandErrorsPage page;
        page.setLink(&m_link);
        std::mt19937 rng(16);
        for (int word = 0x100; word <= 0x1FF; ++word) {
            m_setting.generator = word;
            m_setting.data = QByteArray(1 + int(rng() % 40), 'x');
            page.refresh(m_setting);
            QCOMPARE(page.generator(), word);
            std::vector<int> flips(1 + rng() % 12);
            for (int &p : flips)
                p = int(rng() % std::uint32_t(page.Bits->bitCount()));
            page.Bits->setFlips(flips);
            QCOMPARE(std::uint32_t(page.remainder()), receiverCheck(page.Bits->received(), word));
            page.Bits->clearFlips();
        }
    }

    void dragAndKeys()
    {
        HandErrorsPage page;
        page.setLink(&m_link);
        page.resize(740, 560);
        page.show();
        page.refresh(m_setting);
        QSignalSpy tries(page.Bits, &FrameBitsView::editFinished);
        QTest::mousePress(page.Bits, Qt::LeftButton, {}, page.Bits->bitRect(10).center());
        QTest::mouseMove(page.Bits, page.Bits->bitRect(14).center());
        QTest::mouseMove(page.Bits, page.Bits->bitRect(12).center()); // back: the run shrinks
        QTest::mouseRelease(page.Bits, Qt::LeftButton, {}, page.Bits->bitRect(12).center());
        QCOMPARE(page.Bits->flippedPositions(), (std::vector<int>{10, 11, 12}));
        QCOMPARE(tries.count(), 1);

        page.Bits->setFocus();
        QTest::keyClick(page.Bits, Qt::Key_Right);
        QTest::keyClick(page.Bits, Qt::Key_Space);
        QCOMPARE(page.Bits->flippedPositions(), (std::vector<int>{10, 11, 12, 13}));
        QTest::keyClick(page.Bits, Qt::Key_Space); // again: back
        QCOMPARE(page.Bits->flippedCount(), 3);
        page.ButtonClearClick();
        QCOMPARE(page.Bits->flippedCount(), 0);
    }

    // Each flipped bit's row names what the receiver divides, x^k·x^8, and its remainder
    // agrees with long division done here bit by bit, apart from the engine.
    void remainderLabelsAgreeWithLongDivision_data()
    {
        QTest::addColumn<int>("word");
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("107H") << 0x107 << QByteArray("abc");
        QTest::newRow("131H, 20 bytes") << 0x131 << QByteArray(20, 'q');
        QTest::newRow("1B0H: x divides it") << 0x1B0 << QByteArray("CRC");
        QTest::newRow("100H") << 0x100 << QByteArray("z");
    }

    void remainderLabelsAgreeWithLongDivision()
    {
        QFETCH(int, word);
        QFETCH(QByteArray, data);
        m_setting.generator = word;
        m_setting.data = data;
        HandErrorsPage page;
        page.setLink(&m_link);
        page.refresh(m_setting);
        const int bits = page.Bits->bitCount();
        const std::set<int> flips{0, 1, 7, bits / 2, bits - 9, bits - 2, bits - 1};
        page.Bits->setFlips(std::vector<int>(flips.begin(), flips.end()));
        const QRegularExpression row(QStringLiteral("^左数第\\s*(\\d+)位\\s+x\\^(\\d+)·x\\^8\\s+除以 G\\(x\\) 余 ([01]{8}) = ([0-9A-F]{2})H$"));
        const QAbstractItemModel *rows = page.ListRemainders->model();
        QCOMPARE(rows->rowCount(), int(flips.size()));
        for (int i = 0; i < rows->rowCount(); ++i) {
            const QString text = rows->index(i, 0).data().toString();
            const QRegularExpressionMatch m = row.match(text);
            QVERIFY2(m.hasMatch(), qPrintable(text));
            const int position = m.captured(1).toInt() - 1;
            const int power = m.captured(2).toInt();
            QCOMPARE(power, bits - 1 - position);
            // x^(power + 8) mod G(x): start from 1 and multiply by x, reducing as we go.
            unsigned r = 1;
            for (int j = 0; j < power + 8; ++j) {
                r <<= 1;
                if (r & 0x100)
                    r ^= unsigned(word);
            }
            QCOMPARE(m.captured(3).toUInt(nullptr, 2), r);
            QCOMPARE(m.captured(4).toUInt(nullptr, 16), r);
        }
    }

    // "Show me one" on a long frame places an error of the chosen size that passes; the
    // page says when none of a size exists.
    void showMeOneAndNone()
    {
        HandErrorsPage page;
        page.setLink(&m_link);
        m_setting.data = QByteArray(kMaxDataLength, 'q');
        page.refresh(m_setting);
        QCOMPARE(page.SpinK->value(), 2); // 107H's period 127 is shorter than the frame
        page.ButtonShowOneClick();
        QCOMPARE(page.Bits->flippedCount(), 2);
        QCOMPARE(receiverCheck(page.Bits->received(), 0x107), 0u);
        QVERIFY(page.TextExplain->toPlainText().contains(QStringLiteral("R(x) = 0")));

        page.SpinK->setValue(3);
        QVERIFY(page.LabelChallenge->text().contains(QStringLiteral("x+1")));
        page.ButtonShowOneClick(); // none of 3 bits: it shows the smallest instead
        QCOMPARE(page.SpinK->value(), 2);
        QCOMPARE(receiverCheck(page.Bits->received(), 0x107), 0u);

        // An even word: the receiver divides E(x)*x^8, and the explanation says so.
        m_setting.generator = 0x106;
        page.ButtonClearClick();
        page.refresh(m_setting);
        page.ButtonShowOneClick();
        QCOMPARE(receiverCheck(page.Bits->received(), 0x106), 0u);
        QVERIFY(page.TextExplain->toPlainText().contains(QStringLiteral("R'(x) = 0")));
    }

    // A send replaces the frame at once while nothing is flipped; with flips it waits for
    // "take the frame", so the student's work is not lost.
    void newFrameWaitsForTheStudent()
    {
        HandErrorsPage page;
        page.setLink(&m_link);
        page.refresh(m_setting);
        page.Bits->flip(5);
        // The word changes and changes back while bits are flipped: the frame on offer is
        // still the encoding with the word now in effect.
        m_setting.generator = 0x131;
        page.refresh(m_setting);
        QCOMPARE(page.frame(), QByteArray("abc\x5F"));
        m_setting.generator = 0x107;
        page.refresh(m_setting);
        page.ButtonTakeClick();
        QCOMPARE(page.frame(), QByteArray("abc\x5F"));
        page.Bits->flip(5);
        page.frameSent(sendOnce("xyz", 0x131, {0, ErrorKind::Random}, {}));
        page.refresh(m_setting);
        QCOMPARE(page.frame(), QByteArray("abc\x5F"));
        QCOMPARE(page.Bits->flippedCount(), 1);
        QVERIFY(page.ButtonTake->isEnabled());
        page.ButtonTakeClick();
        QCOMPARE(page.generator(), 0x131);
        QCOMPARE(page.frame().left(3), QByteArray("xyz"));
        QCOMPARE(page.Bits->flippedCount(), 0);
        QVERIFY(!page.ButtonTake->isEnabled());
        // Empty data before any send: no frame, and nothing to hunt.
        HandErrorsPage empty;
        m_setting.data.clear();
        empty.setLink(&m_link);
        empty.refresh(m_setting);
        QCOMPARE(empty.Bits->bitCount(), 0);
        QVERIFY(!empty.GroupHunt->isEnabled());
    }

    // The page's Send presses the main window's; the outcome is scored against the call
    // and the exact chance. Sends the page did not ask for, and sends that damage
    // nothing, are not scored.
    void predictThenSend()
    {
        PredictPage page;
        std::deque<int> draws;
        m_link.send = [&] { page.frameSent(sendOnce(m_setting.data, m_setting.generator, m_setting.error, draws)); };
        page.setLink(&m_link);
        page.refresh(m_setting);
        QVERIFY(page.ButtonSend->isEnabled());

        page.ButtonSendClick(); // no call made yet
        QCOMPARE(page.score().predictions, 0);

        page.RadioMissed->setChecked(true);
        draws = {0, 6, 7, 8}; // the 4-bit step flips G(x) itself: a miss
        page.ButtonSendClick();
        QCOMPARE(page.score().predictions, 1);
        QCOMPARE(page.score().right, 1);
        const Fraction p = missProbability(0x107, 3, {ErrorKind::Random, 4});
        QCOMPARE(page.score().expectedBrier(), 1.0 - p.value());
        QVERIFY2(page.LabelOutcome->text().contains(PredictPage::chanceText(p)), qPrintable(page.LabelOutcome->text()));

        page.RadioCaught->setChecked(true);
        draws = {0, 1, 2, 3};
        page.ButtonSendClick();
        QCOMPARE(page.score().predictions, 2);
        QCOMPARE(page.score().right, 2);
        QCOMPARE(page.score().brierAlwaysCaught(), 0.5);

        page.frameSent(sendOnce("abc", 0x107, {4, ErrorKind::Random}, {0, 6, 7, 8})); // the main window's own
        m_setting.error = {0, ErrorKind::Random};
        page.ButtonSendClick(); // nothing damaged: nothing to predict
        QCOMPARE(page.score().predictions, 2);

        page.ButtonRestartClick();
        QCOMPARE(page.score().predictions, 0);

        PredictPage alone; // no main window to press
        alone.refresh(m_setting);
        QVERIFY(!alone.ButtonSend->isEnabled());
    }

    // Every kind of question, for a few settings: the choices read differently, and the
    // right one is marked right.
    void questionsReadWell_data()
    {
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("dataBytes");
        QTest::newRow("107H, 3 bytes") << 0x107 << 3;
        QTest::newRow("11DH, 167 bytes") << 0x11D << kMaxDataLength;
        QTest::newRow("1B0H, 16 bytes") << 0x1B0 << 16;
        QTest::newRow("100H, 1 byte") << 0x100 << 1;
    }
    void questionsReadWell()
    {
        QFETCH(int, word);
        QFETCH(int, dataBytes);
        m_setting = {word, QByteArray(dataBytes, 'd'), {4, ErrorKind::Random}};
        PredictPage page;
        page.setLink(&m_link);
        page.refresh(m_setting);
        QRadioButton *const radios[] = {page.RadioChoice0, page.RadioChoice1, page.RadioChoice2, page.RadioChoice3};
        for (int kind = 0; kind < kQuizKinds; ++kind) {
            page.askQuestion(QuizKind(kind));
            const QuizQuestion &q = page.question();
            QVERIFY(!page.LabelQuestion->text().isEmpty());
            std::set<QString> texts;
            for (std::size_t i = 0; i < q.choices.size(); ++i)
                texts.insert(radios[i]->text());
            QVERIFY2(texts.size() == q.choices.size() && !texts.count(QString()), qPrintable(page.LabelQuestion->text()));
            radios[q.answer]->setChecked(true);
            page.ButtonAnswerClick();
            QVERIFY(page.TextAnswer->toPlainText().startsWith(QStringLiteral("对了！")));
            QVERIFY(page.TextAnswer->toPlainText().size() > 20);
        }
    }

    // Twelve "Next question" clicks ask twelve kinds; the next twelve again, never the
    // same kind twice in a row.
    void everyKindBeforeARepeat()
    {
        PredictPage page;
        page.setLink(&m_link);
        page.refresh(m_setting);
        std::vector<int> kinds{int(page.question().kind)};
        for (int i = 1; i < 3 * kQuizKinds; ++i) {
            page.ButtonNextQuestionClick();
            kinds.push_back(int(page.question().kind));
        }
        for (int round = 0; round < 3; ++round) {
            const std::set<int> asked(kinds.begin() + round * kQuizKinds, kinds.begin() + (round + 1) * kQuizKinds);
            QCOMPARE(int(asked.size()), kQuizKinds);
        }
        QCOMPARE(std::adjacent_find(kinds.begin(), kinds.end()), kinds.end());
    }

    // Where the answer is a chance of 0 the explanation gives the reason, not the number
    // again: x+1 and odd counts, the period, a burst against the degree.
    void zeroChancesExplained_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("firstDraw"); // picks the number of bits
        QTest::addColumn<QString>("reason");
        QTest::newRow("expected misses, 1 bit") << int(QuizKind::ExpectedMisses) << 0x11D << 0 << QStringLiteral("x^i");
        QTest::newRow("expected misses, 1 bit, x+1") << int(QuizKind::ExpectedMisses) << 0x107 << 0 << QStringLiteral("x+1 整除");
        QTest::newRow("expected misses, 3 bits") << int(QuizKind::ExpectedMisses) << 0x107 << 2 << QStringLiteral("x+1 整除");
        QTest::newRow("longer data, 2 bits") << int(QuizKind::LongerData) << 0x107 << 0 << QStringLiteral("周期 127");
        QTest::newRow("random chance, 2 bits") << int(QuizKind::RandomChance) << 0x131 << 1 << QStringLiteral("周期");
        QTest::newRow("burst chance, 6 bits") << int(QuizKind::BurstChance) << 0x107 << 0 << QStringLiteral("次数 8");
        QTest::newRow("random against burst, 3 bits") << int(QuizKind::RandomVsBurst) << 0x107 << 0 << QStringLiteral("x+1 整除");
    }

    void zeroChancesExplained()
    {
        QFETCH(int, kind);
        QFETCH(int, word);
        QFETCH(int, firstDraw);
        QFETCH(QString, reason);
        const QuizQuestion q = makeQuestion(QuizKind(kind), word, 3, script({firstDraw}));
        QCOMPARE(q.first.num, Count(0));
        const QString text = QuizText::explanation(q);
        QVERIFY2(text.contains(reason), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("× 0")) && !text.contains(QStringLiteral("≈ 0")), qPrintable(text));
    }

    // One bit is "1 bit" in English, not "1 bits".
    void oneBitIsSingular()
    {
        QuizQuestion q;
        q.kind = QuizKind::FrameDistance;
        q.choices = {{1, {}}, {2, {}}};
        QVERIFY(installLanguage(Language::English));
        const QString one = QuizText::choice(q, 0), two = QuizText::choice(q, 1);
        installLanguage(Language::Chinese);
        QCOMPARE(one, QStringLiteral("1 bit"));
        QCOMPARE(two, QStringLiteral("2 bits"));
    }
};

QTEST_MAIN(TestHuntPages)
#include "tst_huntpages.moc"
