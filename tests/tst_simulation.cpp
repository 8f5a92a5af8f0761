// The send cycle, the channel steps and the missed-detection log, driven through the
// real main window.
#include "tests/ScriptedRandom.h"
#include "tests/TestSupport.h"
#include "controls/AutoSizeLabel.h"
#include "controls/EllipseShape.h"
#include "controls/Fonts.h"
#include "core/CodePage.h"
#include "core/Crc8.h"
#include "core/Hex.h"
#include "core/Random.h"
#include "core/SimState.h"
#include "forms/Unit1.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
// The lamp colours, and the yellow that the result texts take on a failed check. The grey is the
// lamp's colour before a frame has been checked and again after the data changes.
const QColor off(207, 207, 207), lime(0, 255, 0), red(255, 0, 0), yellow(255, 255, 0);

// QLabel paints its text with the WindowText role, so the colour can be read from the palette
// without rendering anything.
QColor textColour(const QWidget *w) { return w->palette().color(QPalette::WindowText); }
} // namespace

// The slots share only the window f, which init() makes new for each test function and each data
// row. Counters, log lines and chosen buttons therefore never carry over through the window.
class TestSimulation : public QObject
{
    Q_OBJECT
    TForm1 *f = nullptr;

    void errorCount(QToolButton *b) { b->click(); }
    // The log's heading is its first line, so a log without misses has one line and each miss adds
    // one.
    QStringList logLines() const { return f->Memo1->toPlainText().split(u'\n'); }

private Q_SLOTS:
    // Runs once before the first init(), so the substitutes are in place before any window picks
    // its fonts.
    void initTestCase() { installFontSubstitutes(); }

    void init()
    {
        f = startMainWindow();
        // Keyboard input and paint events need a window that is really on screen; the repaint test
        // in particular counts paints.
        QVERIFY(QTest::qWaitForWindowExposed(f));
    }

    void cleanup()
    {
        // The test owns the raw pointer. Deleting the window also drops the connections and event
        // filters a test put on it.
        delete f;
        f = nullptr;
    }

    // Follows "abc" by hand through typing, encoding and sending. With generator 107H the CRC of
    // 61 62 63 is 5F, so the frame is 61 62 63 5F. Typing alone must leave all results empty; they
    // come from EncodeFrame() and the steps after it.
    void workedExample()
    {
        // The user types "abc" into an empty field.
        f->Edit1->clear();
        f->Edit1->setFocus();
        QTest::keyClicks(f->Edit1, u"abc"_s);
        for (QLineEdit *e : {f->Edit2, f->Edit3, f->Edit4, f->Edit5, f->Edit6})
            QVERIFY(e->text().isEmpty());
        for (AutoSizeLabel *l : {f->StaticText1, f->Label8, f->Label2, f->Label14, f->Label7})
            QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName()));
        QCOMPARE(f->Shape1->brushColor(), off);
        QCOMPARE(f->Label1->text(), u"61 62 63 "_s);
        QCOMPARE(crc8::simulatorState().DataLength, 3);
        QCOMPARE(f->StaticText3->text(), u"      "_s); // no CRC computed yet

        f->EncodeFrame();
        QCOMPARE(f->StaticText3->text(), u"CRC-8=101H"_s);
        QCOMPARE(f->LabelCRC->text(), u"CRC=5F(hex)"_s);
        QCOMPARE(f->Label2->text(), u"61 62 63 5F "_s);
        for (QLineEdit *e : {f->Edit2, f->Edit4, f->Edit5, f->Edit6}) {
            QCOMPARE(e->text(), u"6162635F"_s);
            QCOMPARE(e->cursorPosition(), 0); // a long frame shows from its first byte
        }
        QVERIFY(f->Edit3->text().isEmpty());
        // Three data bytes and the CRC fill places 0 to 3 of the buffer; the byte after them has
        // to be 0.
        QCOMPARE(crc8::simulatorState().FrameBuffer[4], 0);

        f->BSendClick();
        QCOMPARE(f->Edit5->text(), u"6162635F"_s);
        QCOMPARE(f->Label8->text(), u"61 62 63 5F "_s);
        QCOMPARE(f->Edit4->text(), u"6162635F"_s);
        // The check runs over data and CRC together, and an undamaged frame leaves the remainder
        // 0.
        QCOMPARE(f->Label7->text(), u"CRC=00H"_s);
        QCOMPARE(f->Shape1->brushColor(), lime);
        QCOMPARE(f->Label14->text(), u"ok!"_s);
        // The received text is the data without the CRC byte, and it is filled only after a
        // passing check.
        QCOMPARE(f->Edit3->text(), u"abc"_s);
        QCOMPARE(logLines(), QStringList{u"校验失败记录"_s});
        QCOMPARE(f->MissCount, 0);

        // A second send with unchanged data shows the same.
        f->BSendClick();
        QCOMPARE(f->Edit3->text(), u"abc"_s);
        QCOMPARE(f->Label7->text(), u"CRC=00H"_s);
    }

    // Works on the starting data "abc" and generator 107H. The flipped bit stands for x^25 in the
    // 32-bit frame; the check multiplies by a further x^8, and x^33 modulo 107H is 2CH, the
    // remainder expected below.
    void detectedSingleError()
    {
        // The burst kind is chosen first so that the switch to random errors can be seen.
        f->RadioButton5->setChecked(true);
        errorCount(f->SBError_1bit);
        // The scripted number is a bit position counted from 0 at the left of the frame: 6 is
        // shown as the 7th bit and turns 61 into 63.
        f->randomSource = script({6});
        f->BSendClick();
        QVERIFY(f->RadioButton4->isChecked()); // the 1-bit step switches to random errors
        QCOMPARE(f->StaticText1->text(), u"左数第7位产生差错"_s);
        QVERIFY(f->StaticText2->text().isEmpty());
        QCOMPARE(f->Edit5->text(), u"6362635F"_s);
        QCOMPARE(f->Edit6->text(), u"6162635F"_s); // the frame as sent
        QCOMPARE(f->Label8->text(), u"63 62 63 5F "_s);
        QCOMPARE(f->Edit4->text(), u"6362635F"_s);
        QCOMPARE(f->Label7->text(), u"CRC=2CH"_s);
        QCOMPARE(f->Shape1->brushColor(), red);
        QCOMPARE(f->Label14->text(), u"error!"_s);
        QCOMPARE(textColour(f->Label14), yellow);
        QCOMPARE(textColour(f->Label7), yellow);
        // A failed check shows no received text. It is no miss either, since the error was
        // noticed.
        QVERIFY(f->Edit3->text().isEmpty());
        QCOMPARE(f->ErrorBits, 1);
        QCOMPARE(f->MissCount, 0);

        // The next passing check puts both lamp texts back to window text.
        errorCount(f->SpeedButton13);
        f->BSendClick();
        QCOMPARE(textColour(f->Label14), QApplication::palette().color(QPalette::WindowText));
        QCOMPARE(textColour(f->Label7), QApplication::palette().color(QPalette::WindowText));
    }

    // Flipping bits 0, 6, 7 and 8 lays the pattern 1 0000 0111 over the frame, which is the
    // generator 107H itself. The damaged frame stays divisible, so the check passes although 61 62
    // arrived as E2 E2, and that is what gets logged.
    void missedDetectionIsLogged()
    {
        errorCount(f->SBError_4bit);
        // A send by button does not raise SendCount, so 5 stays the divisor and one miss gives 1/5
        // = 20.000%.
        f->SendCount = 5;
        f->randomSource = script({0, 6, 7, 8});
        f->BSendClick();
        QCOMPARE(f->Edit5->text(), u"E2E2635F"_s);
        QCOMPARE(f->Shape1->brushColor(), lime);
        QCOMPARE(f->Label14->text(), u"ok!"_s);
        QCOMPARE(f->Edit3->text(), crc8::fromCodePage(QByteArray("\xE2\xE2\x63")));
        QCOMPARE(logLines().size(), 2);
        QCOMPARE(logLines().last(), u"E2E2635F,6162635F[abc],107H,随机差错4(bit),第5次计算。"_s);
        QCOMPARE(f->MissCount, 1);
        QCOMPARE(f->LabelUE->text(), u"漏检率: 20.000%"_s);
        QVERIFY(f->StaticText1->text().isEmpty());
        QVERIFY(f->StaticText2->text().isEmpty());
    }

    // The burst position is left to chance, so only the part of the record after the received
    // frame is compared. The comma, brackets and %s in the data must come through literally, and a
    // send count of 0 must give a text instead of a division by zero.
    void burstRecordAndZeroSendCount()
    {
        // Generator 100H passes everything: a burst is a sure missed detection.
        f->RadioButton3->click();
        // The two clicks together leave generator 100H, as the record below confirms. It is x^8
        // alone, so anything multiplied by x^8 leaves the remainder 0 and the CRC is 00 for any
        // data.
        f->CheckBox0->click();
        f->RadioButton5->setChecked(true);
        errorCount(f->SBError_3bit);
        f->Edit1->setText(u"a,[b]%s"_s);
        f->BSendClick();
        QCOMPARE(f->MissCount, 1);
        const QString line = logLines().last();
        QVERIFY2(line.contains(u"[a,[b]%s],100H,突发差错3(bit),第0次计算。"_s), qPrintable(line));
        QCOMPARE(f->LabelUE->text(), u"漏检率: 未计数"_s);
    }

    void doubleStepRemembersAndSwitchesKind()
    {
        f->RadioButton3->click();
        f->CheckBox0->click(); // 100H: errors in the data pass
        f->RadioButton5->setChecked(true);
        errorCount(f->SBError_2bit);
        // Three numbers are scripted for two errors: the 0 is drawn but not used, and 3 and 9
        // become the 4th and 10th bit from the left.
        f->randomSource = script({0, 3, 9});
        f->BSendClick();
        QVERIFY(f->RadioButton4->isChecked());
        QCOMPARE(f->StaticText1->text(), u"左数第4位产生差错"_s);  // 0 is the pair memory's
        QCOMPARE(f->StaticText2->text(), u"左数第10位产生差错"_s);
        QVERIFY(logLines().last().endsWith(u"随机差错2(bit),第0次计算。"_s));

        // StaticText2 keeps the second position through a send without errors and a
        // data change; LabelCRC keeps the last CRC through the data change.
        errorCount(f->SpeedButton13);
        f->BSendClick();
        QCOMPARE(f->StaticText2->text(), u"左数第10位产生差错"_s);
        const QString crc = f->LabelCRC->text();
        f->Edit1->setText(u"xyz"_s);
        QCOMPARE(f->StaticText2->text(), u"左数第10位产生差错"_s);
        QCOMPARE(f->LabelCRC->text(), crc);
        QVERIFY(f->StaticText1->text().isEmpty());
    }

    // With no data there is no frame to encode, damage or check, so a send must leave the
    // displays, the lamp and ErrorBits alone even though two errors are chosen.
    void emptyDataChangesNothing()
    {
        f->Edit1->clear();
        errorCount(f->SBError_2bit);
        f->RadioButton5->setChecked(true);
        const QString crc = f->LabelCRC->text();
        f->BSendClick();
        QVERIFY(f->RadioButton4->isChecked()); // the only effect of the 2-bit step
        QCOMPARE(f->LabelCRC->text(), crc);
        for (QLineEdit *e : {f->Edit2, f->Edit3, f->Edit4, f->Edit5, f->Edit6})
            QVERIFY(e->text().isEmpty());
        QCOMPARE(f->Shape1->brushColor(), off);
        QVERIFY(f->Label14->text().isEmpty());
        QCOMPARE(f->Label1->text(), QString());
        QCOMPARE(f->ErrorBits, 0);
    }

    void chineseCountsTwoBytes()
    {
        f->Edit1->clear();
        // keyClicks() turns each character into Latin-1 and would lose the Chinese one, so the
        // text is sent whole in one key event.
        QTest::sendKeyEvent(QTest::Click, f->Edit1, Qt::Key_unknown, u"a中"_s, Qt::NoModifier);
        QCOMPARE(f->Edit1->text(), u"a中"_s);
        QCOMPARE(f->Label1->text(), u"61 D6 D0 "_s);
        f->BSendClick();
        // The expected CRC is taken over code page bytes, not characters: "a中" is 61 D6 D0, three
        // bytes for two characters.
        const auto crc = crc8::referenceCrc(reinterpret_cast<const std::uint8_t *>("a\xD6\xD0"), 3, 0x107);
        const QString frame = u"61D6D0"_s + QString::asprintf("%02X", crc);
        QCOMPARE(f->Edit2->text(), frame);
        QCOMPARE(f->Edit4->text(), frame);
        QCOMPARE(f->Label8->text(), u"61 D6 D0 "_s + QString::asprintf("%02X ", crc));
        QCOMPARE(f->LabelCRC->text(), QString::asprintf("CRC=%02X(hex)", crc));
        QCOMPARE(f->Edit3->text(), u"a中"_s);
        QCOMPARE(crc8::simulatorState().DataLength, 3);
    }

    // The missed detection from the 4-bit script puts one record in the log, so that copy and
    // reset have something to work on.
    void resetAndCopy()
    {
        errorCount(f->SBError_4bit);
        f->randomSource = script({0, 6, 7, 8});
        f->SendCount = 5;
        f->BSendClick();
        QCOMPARE(f->MissCount, 1);
        f->SBCopyClick();
        QCOMPARE(QGuiApplication::clipboard()->text(), f->Memo1->toPlainText());
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(u"校验失败记录\nE2E2635F"_s));
        // Copying leaves the log's text selected.
        QVERIFY(f->Memo1->hasSelection());

        f->SpeedButton5Click();
        QCOMPARE(logLines(), QStringList{u"校验失败记录"_s});
        QCOMPARE(f->SendCount, 0);
        QCOMPARE(f->MissCount, 0);
        QCOMPARE(f->LabelUE->text(), u"漏检率: 20.000%"_s); // kept until the next miss
        f->SBCopyClick();
        QCOMPARE(QGuiApplication::clipboard()->text(), u"校验失败记录"_s);
    }

    // The limit is 167 bytes in the code page, not characters. Each row gives the text before,
    // what is pasted at its end, and what must remain.
    void dataFieldKeepsWithinTheLimit_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        const QString x166(166, u'x');
        QTest::newRow("ten thousand characters") << QString() << QString(10000, u'p') << QString(167, u'p');
        // 166 bytes are taken and the character needs two, so it is refused whole rather than cut
        // in half.
        QTest::newRow("chinese not split") << x166 << u"中"_s << x166;
        // Three bytes are there already, which leaves room for 164 of the 300 pasted.
        QTest::newRow("what was there stays") << u"abc"_s << QString(300, u'q') << u"abc"_s + QString(164, u'q');
        QTest::newRow("control characters") << QString() << u"a\tb\x01"_s << u"a\tb\x01"_s;
        QTest::newRow("zero character ends the paste") << u"x"_s << u"ab"_s + QChar(0) + u"cd"_s << u"xab"_s;
        QTest::newRow("line break ends the paste") << u"x"_s << u"ab\r\ncd"_s << u"xab"_s;
        QTest::newRow("zero-width characters count") << QString() << QString(200, QChar(0x200B)) << QString(167, QChar(0x200B));
        QTest::newRow("no code page mapping") << QString() << u"\u0E01\U0001F600z"_s << u"\u0E01\U0001F600z"_s;
        // 165 letters, one "?" for the lone half and the b make exactly 167, so the c in the row
        // below no longer fits.
        const QString full = QString(165, u'a') + QChar(0xD800) + u"b"_s; // 167 bytes: "?" for the half
        QTest::newRow("lone surrogate half") << QString() << full + u"c"_s << full;
        QString halves;
        for (int i = 0; i < 90; ++i)
            halves += QChar(0xD800) + u"b"_s;
        // The 180 code units count one byte each, so the cut falls after the 167th, which is a
        // lone half.
        QTest::newRow("ninety lone halves") << QString() << halves << halves.left(crc8::kMaxDataLength);
    }

    void dataFieldKeepsWithinTheLimit()
    {
        QFETCH(QString, before);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        f->Edit1->setText(before);
        f->Edit1->setCursorPosition(static_cast<int>(before.size()));
        QGuiApplication::clipboard()->setText(pasted);
        f->Edit1->paste();
        QCOMPARE(f->Edit1->text(), after);
        QVERIFY(crc8::toCodePage(f->Edit1->text()).size() <= crc8::kMaxDataLength);
        // Every step of the cycle runs on it without leaving the frame.
        for (QToolButton *b : {f->SBError_1bit, f->SBError_2bit, f->SBError_12bit}) {
            errorCount(b);
            f->BSendClick();
            QVERIFY(!f->Edit4->text().isEmpty());
            // Two hex digits per byte, for the data and one CRC byte: 167 data bytes give 336
            // digits. Damage may change digits but not their number.
            QCOMPARE(f->Edit4->text().size(), 2 * (crc8::toCodePage(after).size() + 1));
        }
        // The 1-bit and 2-bit steps switched to random errors, so the burst kind is chosen only
        // after the loop. The 12-bit choice still holds, which makes this a 12-bit burst.
        f->RadioButton5->setChecked(true);
        f->BSendClick();
    }

    // Each row selects from "from" up to "to" in the old text and pastes over it; equal values
    // only place the cursor.
    void pasteKeepsTheTextAroundIt_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        // The inserted "ab" looks just like the start of the "abc" behind it, so a paste that
        // finds its end by comparing text could cut at the wrong place.
        QTest::newRow("pasted text equal to the text after it") << u"abc"_s << 0 << 0 << u"ab\nzzz"_s << u"ababc"_s;
        QTest::newRow("line break before a lone low half") << QString(QChar(0xDC00)) << 0 << 0 << u"\n"_s
                                                           << QString(QChar(0xDC00));
        QTest::newRow("selection replaced up to the line break") << u"abcdef"_s << 2 << 4 << u"XY\nZ"_s << u"abXYef"_s;
        const QString full = QString(165, u'a') + QChar(0xD800) + u"b"_s;
        // The text already fills all 167 bytes, so not even the X fits and nothing may be pushed
        // out at the end.
        QTest::newRow("no room: the text stays whole") << full << 10 << 10 << u"X\nY"_s << full;
        // Removing the two selected letters leaves 165 bytes, so here the X does fit.
        QTest::newRow("no room: the selection still goes") << full << 10 << 12 << u"X\nY"_s
                                                          << full.left(10) + u"X"_s + full.mid(12);
    }

    void pasteKeepsTheTextAroundIt()
    {
        QFETCH(QString, before);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        f->Edit1->setText(before);
        // setText() leaves the cursor at the end. A selection of length 0 moves it to "from"
        // without selecting anything.
        f->Edit1->setSelection(from, to - from);
        QGuiApplication::clipboard()->setText(pasted);
        f->Edit1->paste();
        QCOMPARE(f->Edit1->text(), after);
        // The hex display must follow the text that finally stands in the field, not one from
        // halfway through the paste.
        QCOMPARE(f->Label1->text(), crc8::hexSpaced(crc8::toCodePage(after)));
    }

    // An accepted change empties the frame displays and the lamp text, so a refused key must not
    // be treated as a change.
    void refusedEditKeepsTheFrame()
    {
        // At the limit a further character is refused and the encoded frame stays shown.
        f->Edit1->setText(QString(crc8::kMaxDataLength, u'k'));
        f->BSendClick();
        const QString frame = f->Edit2->text();
        f->Edit1->end(false);
        QTest::keyClick(f->Edit1, Qt::Key_K);
        QCOMPARE(f->Edit1->text(), QString(crc8::kMaxDataLength, u'k'));
        QCOMPARE(f->Edit2->text(), frame);
        QCOMPARE(f->Label14->text(), u"ok!"_s);
    }

    void damagedZeroByteEndsReceivedText()
    {
        // Generator 100H passes every frame; a 3-bit burst in "a" + 0x61 ... is detected
        // otherwise. Damage that turns a data byte into 00 ends the received text there.
        f->RadioButton3->click();
        f->CheckBox0->click();
        f->Edit1->setText(u"aab"_s);
        // The burst kind is not chosen here, so the three scripted numbers are used as separate
        // bit positions.
        errorCount(f->SBError_3bit);
        // 'a' = 01100001: flipping bits 1, 2 and 7 of the second byte (positions 9, 10, 15) gives 00.
        f->randomSource = script({9, 10, 15});
        f->BSendClick();
        // The check has to pass first, because a failed one would leave the received text empty
        // and prove nothing about the zero byte.
        QCOMPARE(f->Label14->text(), u"ok!"_s);
        QCOMPARE(f->Edit3->text(), u"a"_s);
    }

    void displaysKeepRepaintingWhileSendingContinuously()
    {
        // Repaints are paced while the 1 ms timer runs, never stopped.
        struct PaintCounter : QObject {
            int paints = 0;
            bool eventFilter(QObject *, QEvent *e) override
            {
                paints += e->type() == QEvent::Paint;
                // Returning false lets the event go on to the field, so counting does not disturb
                // its painting.
                return false;
            }
        } counter;
        f->Edit5->installEventFilter(&counter);
        f->SBError_1bit->click();
        f->SpeedButton4->click();
        // Both are needed: SendCount shows that the timer really sends, and the paints show that
        // the display keeps up meanwhile. The time limit is generous for slow machines.
        QTRY_VERIFY_WITH_TIMEOUT(f->SendCount > 50 && counter.paints > 3, 10000);
        f->SpeedButton4->click();
        const int ticks = f->SendCount;
        // Long enough for many ticks of a 1 ms timer, so one that was still running would change
        // SendCount.
        QTest::qWait(50);
        QCOMPARE(f->SendCount, ticks); // stopped
        // Read after the wait, so repaints left over from the continuous run are not taken for the
        // manual send's.
        const int before = counter.paints;
        f->BSendClick();
        QTRY_VERIFY(counter.paints > before); // a manual send repaints at once again
    }

    // The signal's outcome must agree with what the window shows. A button send and a timer tick
    // each emit it once, while encoding or decoding alone does not.
    void frameSentOncePerSend()
    {
        QList<crc8::SendOutcome> sent;
        // The lambda refers to the local list, so it must not run after this function returns;
        // cleanup() deletes the sender and with it the connection.
        connect(f, &TForm1::frameSent, this, [&](const crc8::SendOutcome &o) { sent << o; });
        errorCount(f->SBError_4bit);
        f->SendCount = 5;
        f->randomSource = script({0, 6, 7, 8});
        f->BSendClick();
        QCOMPARE(sent.size(), 1);
        const crc8::SendOutcome &o = sent.first();
        QVERIFY(o.missed);
        QCOMPARE(o.record, logLines().last());
        QCOMPARE(crc8::hexRun(o.sent), f->Edit2->text());
        QCOMPARE(crc8::hexRun(o.received), f->Edit4->text());
        QCOMPARE(o.generator, 0x107);
        QCOMPARE(o.errorBits, f->ErrorBits);
        QCOMPARE(o.dataText, f->Edit1->text());
        QCOMPARE(o.sendCount, 5);

        f->EncodeFrame(); // a step alone is no send
        f->SBDecodeClick();
        QCOMPARE(sent.size(), 1);
        errorCount(f->SpeedButton13);
        // Called directly, one tick is one send, without depending on real time.
        f->Timer1Timer();
        QCOMPARE(sent.size(), 2);
        QVERIFY(sent.last().passed && !sent.last().missed);
    }
};

// Supplies main() with an application object and runs the private slots as tests. The moc output
// is included below because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestSimulation)
#include "tst_simulation.moc"
