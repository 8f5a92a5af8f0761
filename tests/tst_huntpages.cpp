// The lab pages "errors by hand" and "predict, then send", fed through a LabLink as the
// lab feeds them.
#include "ScriptedRandom.h"

#include "core/CodePage.h"
#include "core/Crc8.h"
#include "core/SendCycle.h"
#include "forms/lab/HandErrorsPage.h"
#include "forms/lab/PredictPage.h"

#include <QSignalSpy>
#include <QTest>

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
};

QTEST_MAIN(TestHuntPages)
#include "tst_huntpages.moc"
