// The log view against the read-only plain-text field it replaced: same lines, same
// wrapping, same scroll positions and the same pixels, in either language, then
// copying, clearing and selecting with the mouse and the keyboard.
#include "controls/BuildBatch.h"
#include "controls/Fonts.h"
#include "controls/LogView.h"
#include "core/Hex.h"
#include "core/SendCycle.h"
#include "forms/Language.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// The log's first line in Chinese, as a literal of its own, so that a wrong heading in the view
// cannot slip into the expected text as well.
const QString header = u"校验失败记录"_s;

// This is a macro, not a function, because QVERIFY2 fails by returning: here it leaves the test
// itself and reports the line of the use. The text is computed once, since each call of
// difference() grabs both widgets.
#define COMPARE_LOOKS(where)                                                                          \
    do {                                                                                              \
        const QString difference_ = difference(where);                                                \
        QVERIFY2(difference_.isEmpty(), qPrintable(difference_));                                     \
    } while (false)

// Builds the outcome of a send whose damage went unnoticed. An empty `received` means that the
// bytes arrived as sent. The generator is 100H and the last byte sent is 5FH whatever the data, so
// "abc" is sent as 61 62 63 5F.
crc8::SendOutcome missed(const QString &data, QByteArray received, int count,
                         crc8::ErrorKind kind = crc8::ErrorKind::Random, int bits = 2)
{
    crc8::SendOutcome out;
    out.sent = data.toLatin1() + '\x5F';
    out.received = received.isEmpty() ? out.sent : std::move(received);
    out.dataText = data;
    out.generator = 0x100;
    out.kind = kind;
    out.errorBits = bits;
    out.sendCount = count;
    out.missed = true;
    // This comes after the fields it reads. The text is fixed here, in the language installed at
    // this moment, so a test that changes the language has to build it again.
    out.record = crc8::missRecord(crc8::hexRun(out.received), crc8::hexRun(out.sent), data, out.generator, kind,
                                  bits, count);
    return out;
}

// Records of `bytes`-byte data, damaged at random places (the CRC byte included, so
// the last hex digit before the comma is sometimes a letter, sometimes a digit), with
// counts of one to seven digits.
QList<crc8::SendOutcome> records(int n, int bytes)
{
    // The seed depends on the arguments alone, so a data row gets the same records in each run and
    // a failure can be repeated: 40 records of 167 bytes use the seed 167040.
    QRandomGenerator random(bytes * 1000 + n);
    const QString data(bytes, u'd');
    QList<crc8::SendOutcome> out;
    for (int i = 0; i < n; ++i) {
        QByteArray received = data.toLatin1() + '\x5F';
        for (int k = 0; k < 2; ++k) {
            const auto at = static_cast<qsizetype>(random.bounded(static_cast<int>(received.size())));
            // The mask is 1 to 255, never 0, so each single hit changes its byte. Both hits may
            // fall on the same byte.
            received[at] = static_cast<char>(received[at] ^ random.bounded(1, 256));
        }
        // The bound grows eightfold with i: 1, 8, 64 and so on up to 2097152, then starts over.
        // The first count is therefore 0, and the largest possible one is 2097151, with seven
        // digits.
        const int count = static_cast<int>(random.bounded(1u << (3 * (i % 8))));
        // Records 0, 3, 6 and so on are bursts, the others random errors, while the number of bits
        // runs from 1 to 12 and repeats.
        out << missed(data, received, count, i % 3 ? crc8::ErrorKind::Random : crc8::ErrorKind::Burst, 1 + i % 12);
    }
    return out;
}

// QTextCursor separates paragraphs with U+2029 where the log view uses a newline, so the two
// selections can be compared only after this replacement.
QString selectedText(const QPlainTextEdit *edit)
{
    return edit->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
}
} // namespace

class TestLogView : public QObject
{
    Q_OBJECT
    QWidget *window = nullptr;
    QPlainTextEdit *old = nullptr; // the field as the main window had it
    LogView *view = nullptr;

    // Feeds both widgets from one outcome: the old field gets the finished text, the view the
    // whole outcome. A test that needs them alike has to append through here.
    void append(const crc8::SendOutcome &out)
    {
        old->appendPlainText(out.record);
        view->appendRecord(out);
    }

    // Empty when both show the same at the same scroll position, else what differs.
    QString difference(const char *where) const
    {
        // The scroll bars come first because their numbers explain a fault better than two unequal
        // pictures do.
        QScrollBar *a = old->verticalScrollBar(), *b = view->verticalScrollBar();
        if (a->maximum() != b->maximum() || a->pageStep() != b->pageStep() || a->value() != b->value())
            return u"%1: scroll bar max %2/%3 page %4/%5 value %6/%7"_s.arg(QLatin1String(where))
                .arg(a->maximum()).arg(b->maximum()).arg(a->pageStep()).arg(b->pageStep())
                .arg(a->value()).arg(b->value());
        // An exact comparison of pixels, frame and scroll bar included. It can hold only while
        // both widgets have the same size, font and focus state.
        if (old->grab().toImage() != view->grab().toImage())
            return u"%1: the pictures differ"_s.arg(QLatin1String(where));
        return {};
    }

private Q_SLOTS:
    void initTestCase() { installFontSubstitutes(); }

    // Sets up both widgets with equal size, font and header in one window. The scroll bars are
    // always on, so the width left for wrapping doesn't change when the text outgrows the field.
    void init()
    {
        window = new QWidget;
        window->resize(420, 160);
        old = new QPlainTextEdit(window);
        view = new LogView(window);
        for (QAbstractScrollArea *field : std::initializer_list<QAbstractScrollArea *>{old, view}) {
            field->setFont(layoutFont(u"宋体"_s, 12));
            field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        }
        old->setGeometry(4, 32, 193, 105);
        view->setGeometry(210, 32, 193, 105);
        old->setReadOnly(true);
        old->setUndoRedoEnabled(false);
        old->setPlainText(header);
        view->setPlainText(header);
        window->show();
        // Layout, grabbing and mouse events need a window that is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    void cleanup()
    {
        // The window owns both fields and deletes them too, so `old` and `view` must not be used
        // again until init() has set them.
        delete window;
        window = nullptr;
    }

    void looksLikeTheOldField_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("bytes");
        QTest::newRow("header alone") << 0 << 3;
        QTest::newRow("a few short records") << 5 << 3;
        QTest::newRow("a long record") << 1 << 167;
        QTest::newRow("many long records") << 40 << 167;
        QTest::newRow("many records of middle length") << 60 << 40;
        QTest::newRow("hundreds of short records") << 300 << 3;
    }

    void looksLikeTheOldField()
    {
        QFETCH(int, count);
        QFETCH(int, bytes);
        for (const crc8::SendOutcome &out : records(count, bytes))
            append(out);
        // The text is checked before the looks, so a wrong character is reported as text and not
        // as a differing picture.
        QCOMPARE(view->toPlainText(), old->toPlainText());
        // Lines are counted as paragraphs, not as wrapped rows: 60 records and the header make 61.
        QCOMPARE(view->lineCount(), old->document()->blockCount());
        COMPARE_LOOKS("following the newest line");

        QScrollBar *a = old->verticalScrollBar(), *b = view->verticalScrollBar();
        // The order makes the fields jump down and up again. A value beyond the maximum is cut to
        // it by the scroll bar, so short logs can run the same list.
        for (int value : {0, a->maximum() / 2, 9, 1}) {
            a->setValue(value);
            b->setValue(value);
            COMPARE_LOOKS("scrolled");
        }
        // Actions depend on the page and single steps, which setting a value directly does not
        // exercise.
        for (auto action : {QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderPageStepAdd,
                            QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderPageStepSub}) {
            a->triggerAction(action);
            b->triggerAction(action);
            COMPARE_LOOKS("paged");
        }
        old->selectAll();
        view->selectAll();
        COMPARE_LOOKS("all selected");

        // Scrolled away from the end, the view stays where the student put it.
        a->setValue(0);
        b->setValue(0);
        append(missed(u"abc"_s, QByteArray::fromHex("E2E2635F"), 5));
        COMPARE_LOOKS("scrolled up while a record came");
        a->setValue(a->maximum());
        b->setValue(b->maximum());
        append(missed(u"abc"_s, QByteArray::fromHex("E2E2635F"), 6));
        COMPARE_LOOKS("back at the end while a record came");
        // The comparison alone would also pass if neither field followed the new record.
        QCOMPARE(b->value(), b->maximum());
    }

    // A view being built only notes its font, size and text changes inside a batch; the
    // batch's end lays it out once, and from then on it reads, shows and scrolls as one
    // that took every change at once.
    void laidOutAtTheEndOfABatch()
    {
        const auto build = [this](LogView *v) {
            v->setFont(layoutFont(u"宋体"_s, 15));
            v->setGeometry(0, 0, 173, 95);
            v->setPlainText(header);
            for (const crc8::SendOutcome &out : records(12, 40))
                v->appendRecord(out);
        };
        auto *plain = new LogView(window);
        build(plain);
        auto *batched = [&] {
            BuildBatch batch;
            auto *v = new LogView(window);
            build(v);
            return v;
        }();
        QScrollBar *a = plain->verticalScrollBar(), *b = batched->verticalScrollBar();
        QCOMPARE(b->maximum(), a->maximum()); // read before it is ever shown
        view->hide();
        old->hide();
        for (LogView *v : {plain, batched}) {
            v->show();
            v->verticalScrollBar()->setValue(3);
        }
        QCOMPARE(b->maximum(), a->maximum());
        QCOMPARE(batched->grab().toImage(), plain->grab().toImage());
    }

    // The standard header and the records are written in the language installed when
    // they are shown: another language lays every line out anew, as the field would
    // show that language's text, and a header of the view's own stays as it was.
    void followsTheLanguage()
    {
        // After clear() the view shows its standard header, which changes with the language. A
        // text given to setPlainText() doesn't, as the end of this test checks.
        view->clear();
        const QList<crc8::SendOutcome> all = records(60, 40);
        for (const crc8::SendOutcome &out : all)
            view->appendRecord(out);
        for (Language language : {Language::English, Language::Chinese}) {
            QVERIFY(installLanguage(language));
            // Delivers the waiting language events at once, so the view is up to date before it is
            // compared without a turn of the event loop.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange); // Qt posts it to the windows
            old->setPlainText(language == Language::English ? u"Failed checks"_s : header);
            // The records in `all` carry text from before the change, so the old field gets text
            // built anew from the same fields.
            for (const crc8::SendOutcome &out : all)
                old->appendPlainText(crc8::missRecord(crc8::hexRun(out.received), crc8::hexRun(out.sent),
                                                      out.dataText, out.generator, out.kind, out.errorBits,
                                                      out.sendCount));
            QCOMPARE(view->toPlainText(), old->toPlainText());
            QScrollBar *a = old->verticalScrollBar(), *b = view->verticalScrollBar();
            for (int value : {0, a->maximum() / 2, a->maximum()}) {
                a->setValue(value);
                b->setValue(value);
                COMPARE_LOOKS(language == Language::English ? "in English" : "back in Chinese");
            }
        }
        view->setPlainText(u"Log"_s);
        QVERIFY(installLanguage(Language::English));
        QCOMPARE(view->toPlainText(), u"Log"_s);
        // The language holds for the whole program, so Chinese is put back for the tests that
        // follow.
        QVERIFY(installLanguage(Language::Chinese));
    }

    void mouseSelects_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("within the header") << QPoint(5, 10) << QPoint(40, 10);
        QTest::newRow("across records") << QPoint(30, 10) << QPoint(90, 60);
        QTest::newRow("upwards, past the end of a line") << QPoint(60, 75) << QPoint(170, 25);
    }

    void mouseSelects()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        for (const crc8::SendOutcome &out : records(3, 3))
            append(out);
        // Appending scrolls to the newest record. Both go back to the top so that the same point
        // hits the same text.
        old->verticalScrollBar()->setValue(0);
        view->verticalScrollBar()->setValue(0);
        for (QAbstractScrollArea *field : std::initializer_list<QAbstractScrollArea *>{old, view}) {
            QTest::mousePress(field->viewport(), Qt::LeftButton, {}, from);
            QTest::mouseMove(field->viewport(), to);
            QTest::mouseRelease(field->viewport(), Qt::LeftButton, {}, to);
        }
        // Without this, two empty selections would count as equal.
        QVERIFY(view->hasSelection());
        QCOMPARE(view->selectedText(), selectedText(old));
        // Only one of the two can have the focus, and it may be painted differently, so both give
        // it up before the pictures are compared.
        old->clearFocus();
        view->clearFocus();
        COMPARE_LOOKS("selected with the mouse");
    }

    void copiesAndClears()
    {
        for (const crc8::SendOutcome &out : records(4, 20))
            append(out);
        const QString all = view->toPlainText();
        view->setFocus();
        QTest::keyClicks(view, u"typed"_s); // read-only
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(view->hasSelection());
        // Shows that the typed letters changed nothing.
        QCOMPARE(view->toPlainText(), all);
        QCOMPARE(QGuiApplication::clipboard()->text(), all);

        // The clipboard keeps what was copied while the log goes on.
        view->appendRecord(missed(u"abc"_s, QByteArray::fromHex("E2E2635F"), 5));
        QVERIFY(view->hasSelection()); // the selection grows with the log, as before
        QCOMPARE(view->selectedText(), view->toPlainText());
        QCOMPARE(QGuiApplication::clipboard()->text(), all);

        view->setPlainText(header);
        QCOMPARE(view->toPlainText(), header);
        QCOMPARE(view->lineCount(), 1);
        // New text drops the records and the selection with them, but leaves the clipboard alone.
        QVERIFY(!view->hasSelection());
        QCOMPARE(QGuiApplication::clipboard()->text(), all);
        view->selectAll();
        view->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), header);
    }
};

QTEST_MAIN(TestLogView)
#include "tst_logview.moc"
