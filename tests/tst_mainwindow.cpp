// The main window as the user first meets it, and its generator panel.
#include "tests/TestSupport.h"
#include "controls/AutoSizeLabel.h"
#include "controls/EllipseShape.h"
#include "controls/Fonts.h"
#include "controls/LogView.h"
#include "forms/Links.h"
#include "forms/Unit1.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
// What a control shows: its text, caption, current item or contents.
QString shownText(const QWidget *w)
{
    // The first five casts name separate branches of the Qt widget tree, so their order does not
    // matter. Check boxes, radio buttons and tool buttons all go through QAbstractButton.
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (auto *g = qobject_cast<const QGroupBox *>(w))
        return g->title();
    if (auto *c = qobject_cast<const QComboBox *>(w))
        return c->currentText();
    if (auto *m = qobject_cast<const LogView *>(w))
        return m->toPlainText();
    // Anything else, such as the ellipse Shape1, gives a null string. QString compares null and
    // empty as equal, so a row with {} for its text matches.
    return {};
}

// A third value beside 0 (up) and 1 (down) in the "checked" column; controlAtStart then leaves the
// check state alone.
constexpr int NoCheck = -1;
} // namespace

// QtTest calls init() and cleanup() around every data row, not just every function, so each row
// gets a fresh window. Rows may therefore click and toggle freely, and their expectations always
// count from the start state. Controls are reached by object name through control() or by the
// form's public members.
class TestMainWindow : public QObject
{
    Q_OBJECT
    TForm1 *form = nullptr;

    // Searches the whole tree below the form by object name and type. A control of another class
    // counts as missing, so control<QComboBox>(...) also asserts the class. The result is never
    // null, because qFatal ends the run, and callers use it unchecked.
    template <typename T = QWidget>
    T *control(const QString &name) const
    {
        auto *w = form->findChild<T *>(name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }

    // Presses and releases at the middle of the control, so the click goes through real event
    // handling. A disabled control ignores it, which the CheckBox8 row of genPoly relies on.
    void click(const QString &name) { QTest::mouseClick(control(name), Qt::LeftButton); }

private Q_SLOTS:
    // Runs once before the first window exists, so the substitutes are in place when the form's
    // fonts are first used.
    void initTestCase() { installFontSubstitutes(); }

    void init()
    {
        // The test owns this window; cleanup() deletes it. Waiting for exposure matters because
        // the tests check visibility and position, send mouse clicks and grab pixels.
        form = startMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }

    // Also runs when a test stopped early at a failed comparison, so the window does not live on
    // into the next row. With the pointer reset, the form is null whenever a _data function runs.
    void cleanup()
    {
        delete form;
        form = nullptr;
    }

    // One row per control, with the control's name doubling as the row's name. Places are relative
    // to the parent, not to the window.
    void controlAtStart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QSize>("size"); // invalid: the control sizes itself to its text
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("checked");

        // A default QSize is (-1, -1), for which isValid() is false. Rows pass it to ask for the
        // size-to-text check instead of fixed numbers.
        const QSize fits;
        // A row that stops after the text expects an enabled control and skips the check state, as
        // Edit1 does. A row that needs a check state has to spell out "enabled" too.
        auto row = [](const char *name, const char *parent, QPoint place, QSize size, const QString &text,
                      bool enabled = true, int checked = NoCheck) {
            // The values must be streamed in the order in which the columns were added, with the
            // same types.
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << place << size
                                << text << enabled << checked;
        };
        // Generator panel.
        row("RadioButton1", "Panel2", {12, 20}, {93, 17}, u"CRC-8=107H"_s, true, 1);
        row("RadioButton2", "Panel2", {104, 20}, {81, 17}, u"CRC-8=131H"_s, true, 0);
        row("RadioButton3", "Panel2", {12, 40}, {69, 17}, u"Setting"_s, true, 0);
        row("StaticText3", "Panel2", {88, 42}, fits, u"      "_s);
        // The digit in the name is the bit the box stands for. With boxes 8 and 0 ticked the start
        // word is 0x100 + 0x001 = 0x101, which genPoly expects under Setting. Box 8 is disabled,
        // so that bit stays set.
        row("CheckBox8", "Panel1", {0, 16}, {13, 17}, {}, false, 1);
        row("CheckBox7", "Panel1", {20, 16}, {13, 17}, {}, true, 0);
        row("CheckBox6", "Panel1", {36, 16}, {13, 17}, {}, true, 0);
        row("CheckBox5", "Panel1", {56, 16}, {13, 17}, {}, true, 0);
        row("CheckBox4", "Panel1", {72, 16}, {13, 17}, {}, true, 0);
        row("CheckBox3", "Panel1", {92, 16}, {13, 17}, {}, true, 0);
        row("CheckBox2", "Panel1", {108, 16}, {13, 17}, {}, true, 0);
        row("CheckBox1", "Panel1", {128, 16}, {13, 17}, {}, true, 0);
        row("CheckBox0", "Panel1", {144, 16}, {13, 17}, {}, true, 1);
        // Sender.
        row("Label2", "GroupBox2", {8, 184}, fits, u"Data+CRC"_s);
        // SBEncode spans x 148 to 193, and SpeedButton1 at 160 to 185 lies wholly within it at the
        // same height. SBDecode and SpeedButton2 overlap in the same way, so drawingOrder checks
        // which of each pair is on top.
        row("SBEncode", "GroupBox2", {148, 92}, {45, 25}, u"编码"_s, false);
        row("SBSetData", "GroupBox2", {4, 16}, {41, 21}, u"数据"_s);
        row("Label1", "GroupBox2", {4, 84}, fits, u"Data"_s);
        row("SpeedButton1", "GroupBox2", {160, 92}, {25, 25}, {});
        row("SpeedButton4", "GroupBox2", {80, 224}, {57, 29}, u"连续发送"_s, true, 0);
        row("SpeedButton6", "GroupBox2", {44, 16}, {85, 21}, u"定时变换数据"_s, true, 0);
        row("LabelCRC", "GroupBox2", {8, 108}, fits, u"CRC="_s);
        row("LabelCalnm", "GroupBox2", {84, 204}, {113, 12}, {});
        row("BSend", "GroupBox2", {6, 218}, {69, 41}, {});
        row("Edit1", "GroupBox2", {4, 52}, {193, 30}, u"abc"_s);
        row("Edit2", "GroupBox2", {4, 152}, {193, 30}, {});
        row("ComboBox1", "GroupBox2", {132, 16}, {37, 20}, u"1"_s);
        // Channel.
        row("Edit5", "GroupBox1", {28, 139}, {193, 30}, {});
        row("Edit6", "GroupBox1", {28, 168}, {193, 30}, {});
        // The buttons are 17 wide but stand 16 apart here (8, then 24), so neighbours share one
        // pixel column.
        row("SpeedButton13", "GroupBox4", {8, 16}, {17, 25}, u"无"_s, true, 1);
        row("SBError_1bit", "GroupBox4", {24, 16}, {17, 25}, u"1"_s, true, 0);
        row("SBError_6bit", "GroupBox4", {108, 16}, {17, 25}, u"6"_s, true, 0);
        row("SBError_7bit", "GroupBox4", {124, 16}, {17, 25}, u"7"_s, true, 0);
        row("SBError_12bit", "GroupBox4", {208, 16}, {17, 25}, u"12"_s, true, 0);
        row("StaticText1", "GroupBox4", {12, 64}, fits, u"    "_s);
        row("StaticText2", "GroupBox4", {12, 84}, fits, u"    "_s);
        row("RadioButton4", "GroupBox4", {28, 44}, {77, 17}, u"随机差错"_s, true, 1);
        row("RadioButton5", "GroupBox4", {140, 44}, {77, 17}, u"突发差错"_s, true, 0);
        // Receiver.
        row("Shape1", "GroupBox3", {4, 184}, {109, 53}, {});
        row("Label8", "GroupBox3", {8, 288}, fits, u"Data+CRC"_s);
        row("Label14", "GroupBox3", {32, 193}, fits, u"   "_s);
        row("SBDecode", "GroupBox3", {144, 228}, {49, 25}, u"解码"_s, false);
        row("SpeedButton2", "GroupBox3", {156, 228}, {25, 25}, {});
        row("Label7", "GroupBox3", {32, 216}, fits, u"     "_s);
        row("SpeedButton5", "GroupBox3", {132, 8}, {22, 22}, {});
        row("SpeedButtonAbout", "GroupBox3", {152, 340}, {41, 25}, u"Tavrel"_s);
        row("LabelUE", "GroupBox3", {7, 19}, {113, 12}, {});
        row("SBCopy", "GroupBox3", {155, 8}, {22, 22}, {});
        row("SBSave", "GroupBox3", {176, 8}, {22, 22}, {});
        row("Edit3", "GroupBox3", {4, 152}, {193, 30}, {});
        row("Edit4", "GroupBox3", {4, 256}, {193, 30}, {});
        row("Memo1", "GroupBox3", {4, 32}, {193, 105}, u"校验失败记录"_s);
        // On the window.
        row("SpeedButton3", "Form1", {444, 148}, {25, 25}, {});
        row("Panel2", "Form1", {8, 60}, {205, 113}, {});
        row("GroupBox2", "Form1", {12, 168}, {201, 265}, u"发送端"_s);
        row("GroupBox1", "Form1", {220, 180}, {249, 253}, u"信道"_s);
        row("GroupBox3", "Form1", {476, 64}, {201, 369}, u"接收端"_s);
        // The same text twice, one pixel apart vertically. Label21 is white and lies underneath,
        // which gives the engraved look; changing one text or place without the other breaks it.
        row("Label20", "Form1", {8, 436}, {666, 15}, u"CRC编码－数字信道仿真－数据链路层－计算机网络－Velbrook"_s);
        row("Label21", "Form1", {8, 437}, {666, 15}, u"CRC编码－数字信道仿真－数据链路层－计算机网络－Velbrook"_s);
    }

    void controlAtStart()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QPoint, place);
        QFETCH(QSize, size);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        QFETCH(int, checked);

        QWidget *w = control(name);
        // Checked before the position, since pos() means nothing without knowing the parent it is
        // measured from.
        QCOMPARE(w->parentWidget()->objectName(), parent);
        QCOMPARE(w->pos(), place);
        if (size.isValid()) {
            QCOMPARE(w->width(), size.width());
            // The 12-px fixed-size labels grow to a line of their substitute face.
            const bool fitted = name == u"LabelCalnm"_s || name == u"LabelUE"_s;
            // For a designed height of 12, a face whose line is 15 high gives 15, while one of 11
            // still gives 12. The width stays as designed in both cases.
            QCOMPARE(w->height(), fitted ? std::max(size.height(), w->fontMetrics().height()) : size.height());
        } else {
            // A control without a fixed size must be of the self-sizing class, and its present
            // size must already agree with its text and font.
            QVERIFY(qobject_cast<AutoSizeLabel *>(w));
            QCOMPARE(w->size(), w->sizeHint());
        }
        QCOMPARE(shownText(w), text);
        QCOMPARE(w->isEnabled(), enabled);
        // True only if all its ancestors are shown as well, hence the wait in init().
        QVERIFY(w->isVisible());
        if (checked != NoCheck) {
            auto *b = qobject_cast<QAbstractButton *>(w);
            QVERIFY(b);
            // A button that cannot be checked also reports isChecked() as false, so without this
            // line a row expecting 0 would pass for a plain push button.
            QVERIFY(b->isCheckable());
            QCOMPARE(b->isChecked(), checked == 1);
        }
    }

    // The cursor column holds the cursor set for the field in the layout, which is not always the
    // one shown; frameField works out the difference.
    void frameField_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("tabStop");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("textColour");

        const QColor yellow(255, 255, 0), navy(0, 0, 128);
        // The form does not exist yet when rows are built, so the default colours are taken from
        // the application. They are read rather than written as numbers because they depend on the
        // platform's style.
        const QColor window = QApplication::palette().color(QPalette::Base);
        const QColor face = QApplication::palette().color(QPalette::Button);
        const QColor text = QApplication::palette().color(QPalette::Text);
        QTest::newRow("Edit1 data") << u"Edit1"_s << false << true << int(Qt::IBeamCursor) << window << text;
        QTest::newRow("Edit2 sent frame") << u"Edit2"_s << true << false << int(Qt::PointingHandCursor) << navy << yellow;
        QTest::newRow("Edit3 received data") << u"Edit3"_s << true << false << int(Qt::PointingHandCursor) << yellow << text;
        QTest::newRow("Edit4 received frame") << u"Edit4"_s << true << false << int(Qt::PointingHandCursor) << navy << yellow;
        QTest::newRow("Edit5 frame in transit") << u"Edit5"_s << true << false << int(Qt::IBeamCursor) << navy << yellow;
        QTest::newRow("Edit6 frame sent") << u"Edit6"_s << true << false << int(Qt::ForbiddenCursor) << face << text;
    }

    void frameField()
    {
        QFETCH(QString, name);
        QFETCH(bool, readOnly);
        QFETCH(bool, tabStop);
        QFETCH(int, cursor);
        QFETCH(QColor, background);
        QFETCH(QColor, textColour);

        auto *e = control<QLineEdit>(name);
        QCOMPARE(e->isReadOnly(), readOnly);
        // The focus policy is a set of flags, so tab and click focus are tested apart. The
        // read-only fields drop out of the tab order but can still be clicked.
        QCOMPARE(bool(e->focusPolicy() & Qt::TabFocus), tabStop);
        QVERIFY(e->focusPolicy() & Qt::ClickFocus);
        // Read-only fields without a pointer of their own show the arrow, as Qt does.
        const int expected = readOnly && cursor == int(Qt::IBeamCursor) ? int(Qt::ArrowCursor) : cursor;
        QCOMPARE(int(e->cursor().shape()), expected);
        QCOMPARE(e->palette().color(QPalette::Base), background);
        QCOMPARE(e->palette().color(QPalette::Text), textColour);
        // family() returns the name that was asked for, not the face found for it, so this holds
        // even where a substitute is drawn.
        QCOMPARE(e->font().family(), u"Courier New"_s);
        QCOMPARE(e->font().pixelSize(), 19);
        QVERIFY(e->font().bold());
    }

    void fontsAndColours_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QColor>("ink"); // invalid: the window-text colour

        const QString A = u"宋体"_s;
        // A default QColor is invalid, and fontsAndColours then compares no colour at all.
        const QColor text;
        QTest::newRow("window W") << u"Form1"_s << u"MS Serif"_s << 11 << false << false << text;
        QTest::newRow("RadioButton1 A") << u"RadioButton1"_s << A << 12 << false << false << text;
        QTest::newRow("Label10 A") << u"Label10"_s << A << 12 << false << false << text;
        QTest::newRow("StaticText3 D") << u"StaticText3"_s << u"MS Sans Serif"_s << 11 << false << false << text;
        // Covers a label that gets its font from the group box around it, so a changed font on
        // GroupBox2 shows up here.
        QTest::newRow("Label1 A from its group") << u"Label1"_s << A << 12 << false << false << text;
        QTest::newRow("LabelCRC B") << u"LabelCRC"_s << u"Courier New"_s << 19 << true << false << text;
        QTest::newRow("Label4 C") << u"Label4"_s << u"Arial"_s << 14 << true << true << text;
        QTest::newRow("Label11 C") << u"Label11"_s << u"Arial"_s << 14 << true << true << text;
        QTest::newRow("Label12 grey") << u"Label12"_s << u"Arial"_s << 12 << true << true << QColor(128, 128, 128);
        QTest::newRow("Label15 grey") << u"Label15"_s << u"Arial"_s << 19 << false << true << QColor(128, 128, 128);
        QTest::newRow("Label14 lamp") << u"Label14"_s << u"Arial"_s << 16 << true << false << text;
        QTest::newRow("Label7 lamp") << u"Label7"_s << A << 12 << false << false << text;
        QTest::newRow("StaticText1 maroon") << u"StaticText1"_s << A << 12 << false << false << QColor(128, 0, 0);
        QTest::newRow("Label21 white") << u"Label21"_s << A << 12 << false << false << QColor(255, 255, 255);
        QTest::newRow("Memo1 A") << u"Memo1"_s << A << 12 << false << false << text;
        QTest::newRow("SpeedButtonAbout blue") << u"SpeedButtonAbout"_s << A << 12 << false << false << QColor(0, 0, 255);
    }

    void fontsAndColours()
    {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QColor, ink);

        // findChild() looks below the form and never returns the form itself, so the row for the
        // window needs this special case.
        QWidget *w = name == form->objectName() ? form : control(name);
        QCOMPARE(w->font().family(), family);
        QCOMPARE(w->font().pixelSize(), pixels);
        QCOMPARE(w->font().bold(), bold);
        QCOMPARE(w->font().italic(), italic);
        if (ink.isValid()) {
            // Buttons draw their caption with ButtonText and labels with WindowText. Asking
            // SpeedButtonAbout for the wrong role would miss its blue.
            const auto role = qobject_cast<QAbstractButton *>(w) ? QPalette::ButtonText : QPalette::WindowText;
            QCOMPARE(w->palette().color(role), ink);
        }
    }

    void windowAtStart()
    {
        QCOMPARE(form->size(), QSize(691, 464));
        const QRect screen = form->screen()->geometry();
        // Centred on the full screen, not on the area left by a taskbar. On a 1920 by 1080 screen
        // at the origin this gives (614, 308), as integer division drops the half of 614.5. Adding
        // screen.x() and screen.y() keeps it right on a second monitor.
        QCOMPARE(form->pos(), QPoint(screen.x() + (screen.width() - 691) / 2, screen.y() + (screen.height() - 464) / 2));
        QCOMPARE(form->palette().color(QPalette::Window), QColor(207, 207, 207));
        // The form's own record of its focus child is used, which does not depend on the window
        // being the active one on the desktop.
        QCOMPARE(form->focusWidget(), control(u"Edit1"_s));
        QCOMPARE(form->SendCount, 0);
        QCOMPARE(form->MissCount, 0);
        QCOMPARE(form->ErrorBits, 0);
        auto *lamp = control<EllipseShape>(u"Shape1"_s);
        // The lamp starts in the same grey as the window, so it shows no colour of its own yet.
        QCOMPARE(lamp->brushColor(), QColor(207, 207, 207));
    }

    // The title bar keeps the caption of the layout; the window's own text is the long one.
    void captions()
    {
        QCOMPARE(form->CaptionLabel->text(), u"Tamsel"_s);
        QCOMPARE(form->windowTitle(), u"CRC-8, Cyclic Redundancy Check Polynomials Tutorial by Tavrel"_s);
    }

    void timersAtStart()
    {
        QCOMPARE(control<QComboBox>(u"ComboBox1"_s)->currentText(), u"1"_s);
        QCOMPARE(control<QComboBox>(u"ComboBox1"_s)->count(), 6);
        // Both timers exist with their intervals set but must not run yet, or the start state
        // checked elsewhere could change under a test.
        QVERIFY(!form->Timer2->isActive());
        QCOMPARE(form->Timer2->interval(), 2000);
        QVERIFY(!form->Timer1->isActive());
        QCOMPARE(form->Timer1->interval(), 1);
        // A precise timer aims at millisecond accuracy, which matters at an interval of 1 ms.
        QCOMPARE(form->Timer1->timerType(), Qt::PreciseTimer);
    }

    void aboutButton()
    {
        QCOMPARE(form->SpeedButtonAbout->text(), u"Tavrel"_s);
        // The line ends are carriage return plus line feed and are compared exactly.
        QCOMPARE(form->SpeedButtonAbout->toolTip(),
                 u"Author:Tavrel\r\nEmail:"_s + MailAddress + u"\r\nHttp://tavrel.example.net\r\nfor 9X/Me/NT/2K/XP/2003"_s);
        // The button is 41 pixels wide, so a wider caption would be cut off.
        QVERIFY(form->SpeedButtonAbout->fontMetrics().horizontalAdvance(form->SpeedButtonAbout->text()) <= 41);

        QList<QUrl> opened;
        // The recorder takes the place of the real opener, so no browser or mail program starts.
        // It holds a reference to the local list and must not outlive this function.
        const ExternalOpener previous = setExternalOpener([&](const QUrl &url) { opened << url; });
        click(u"SpeedButtonAbout"_s);
        // Put back before the comparison, because a failing QCOMPARE returns at once and would
        // leave the recorder installed with a dangling reference.
        setExternalOpener(previous);
        // The order counts: the home page comes first, then the mail address.
        QCOMPARE(opened, (QList<QUrl>{QUrl(HomePageAddress), QUrl(u"mailto:"_s + MailAddress)}));
    }

    // Every picture is there and sizes itself to it; only the banner is stretched to its box.
    void pictures()
    {
        // Counted so that the loop cannot pass by finding no pictures, for example after the
        // controls were renamed.
        int images = 0;
        for (QLabel *image : form->findChildren<QLabel *>()) {
            if (!image->objectName().startsWith(u"Image"_s))
                continue;
            ++images;
            // Tested before the sizes, so a picture that failed to load is reported by name rather
            // than as a size mismatch.
            QVERIFY2(!image->pixmap().isNull(), qPrintable(image->objectName()));
            if (image->objectName() == u"Image10"_s) {
                QCOMPARE(image->size(), QSize(185, 48));
                QVERIFY(image->hasScaledContents());
            } else {
                // The first comparison ties the label to its picture, the second fixes the
                // picture's own size. Either could hold without the other.
                QCOMPARE(image->size(), image->pixmap().size());
                QCOMPARE(image->size(), QSize(32, 32));
            }
        }
        QCOMPARE(images, 24);
        for (const char *name : {"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton5", "SBCopy", "SBSave", "BSend"}) {
            auto *b = control<QToolButton>(QString::fromLatin1(name));
            // The name is passed as the message, since a failure inside a loop would not otherwise
            // tell which button it was.
            QVERIFY2(!b->icon().isNull(), name);
            QVERIFY2(b->text().isEmpty(), name);
        }
        // An icon larger than the icon size is scaled down, so the wide Send picture needs its own
        // setting to appear whole.
        QCOMPARE(form->BSend->iconSize(), QSize(52, 23));
        QCOMPARE(form->SpeedButton1->iconSize(), QSize(16, 16));
        // The copy button shows its own picture while disabled.
        const QImage drawn = QImage(u":/pictures/copy_disabled.png"_s).convertToFormat(QImage::Format_ARGB32);
        // Without a picture of its own for the disabled state, QIcon would make a greyed one from
        // the normal picture, and the comparison would fail. Asking for the file's size avoids
        // scaling, and both images get the same format because QImage compares formats as well as
        // pixels.
        const QImage shown =
            form->SBCopy->icon().pixmap(drawn.size(), QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown, drawn);
    }

    // Later siblings are drawn over earlier ones.
    void drawingOrder_data()
    {
        QTest::addColumn<QString>("below");
        QTest::addColumn<QString>("above");
        QTest::addColumn<bool>("opaque"); // whether the upper one hides what lies below
        QTest::newRow("banner engraving") << u"Label21"_s << u"Label20"_s << false;
        QTest::newRow("channel box covers the window's arrow") << u"Image13"_s << u"GroupBox1"_s << true;
        QTest::newRow("receiver box covers the window's arrow") << u"Image15"_s << u"GroupBox3"_s << true;
        QTest::newRow("channel box covers the window's cable") << u"Image4"_s << u"GroupBox1"_s << true;
        QTest::newRow("verdict on the lamp") << u"Shape1"_s << u"Label14"_s << false;
        QTest::newRow("remainder on the lamp") << u"Shape1"_s << u"Label7"_s << false;
        QTest::newRow("question mark over Encode") << u"SBEncode"_s << u"SpeedButton1"_s << false;
        QTest::newRow("question mark over Decode") << u"SBDecode"_s << u"SpeedButton2"_s << false;
        QTest::newRow("Send over its bevel") << u"Bevel1"_s << u"BSend"_s << false;
    }

    void drawingOrder()
    {
        QFETCH(QString, below);
        QFETCH(QString, above);
        QFETCH(bool, opaque);
        QWidget *b = control(below), *a = control(above);
        // Stacking order is defined between siblings, so the index comparison below would mean
        // nothing for controls with different parents.
        QCOMPARE(a->parentWidget(), b->parentWidget());
        const QObjectList siblings = a->parentWidget()->children();
        // Qt keeps children in stacking order, the last on top. Creating controls in another
        // order, or calling raise() or lower(), changes this list.
        QVERIFY(siblings.indexOf(b) < siblings.indexOf(a));
        // A control that fills its background hides what is beneath it; one that does not lets it
        // show through, as the lamp must behind its two labels.
        QCOMPARE(a->autoFillBackground(), opaque);
    }

    void errorCountGroup()
    {
        QButtonGroup *group = form->ErrorCountGroup;
        QVERIFY(group->exclusive());
        QCOMPARE(group->buttons().size(), 13);
        QCOMPARE(group->checkedButton(), control<QAbstractButton>(u"SpeedButton13"_s));

        click(u"SBError_3bit"_s);
        QCOMPARE(group->checkedButton(), control<QAbstractButton>(u"SBError_3bit"_s));
        click(u"SBError_3bit"_s); // the button that is down stays down
        QCOMPARE(group->checkedButton(), control<QAbstractButton>(u"SBError_3bit"_s));
        // The first click on another button has to release the one that was down at the start, and
        // the second click must not bring it back.
        QVERIFY(!control<QAbstractButton>(u"SpeedButton13"_s)->isChecked());
        // The two toggles belong to no group.
        QVERIFY(!group->buttons().contains(control<QAbstractButton>(u"SpeedButton4"_s)));
        QVERIFY(!group->buttons().contains(control<QAbstractButton>(u"SpeedButton6"_s)));
    }

    // Goes through down/up, down/down and up/down, so a toggle that released or pressed the other
    // would be caught.
    void toggleButtons()
    {
        auto *continuous = control<QAbstractButton>(u"SpeedButton4"_s);
        auto *timed = control<QAbstractButton>(u"SpeedButton6"_s);
        click(u"SpeedButton4"_s);
        QVERIFY(continuous->isChecked());
        QVERIFY(!timed->isChecked());
        click(u"SpeedButton6"_s);
        QVERIFY(continuous->isChecked());
        QVERIFY(timed->isChecked());
        click(u"SpeedButton4"_s);
        QVERIFY(!continuous->isChecked());
        QVERIFY(timed->isChecked());
    }

    // A flat toggle button that is down reads as pressed in: a shadow line along its top
    // and left edges, a highlight along the bottom and right, a face unlike the window's.
    void downButtonsSunken_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("release"); // the button whose press lets it up
        // In the exclusive group a button does not come up by its own click, so these rows name
        // another member. SpeedButton6 stands alone and releases itself.
        QTest::newRow("none") << u"SpeedButton13"_s << u"SBError_1bit"_s;
        QTest::newRow("12 bits") << u"SBError_12bit"_s << u"SpeedButton13"_s;
        QTest::newRow("timed") << u"SpeedButton6"_s << u"SpeedButton6"_s;
    }

    void downButtonsSunken()
    {
        QFETCH(QString, name);
        QFETCH(QString, release);
        auto *button = control<QToolButton>(name);
        // SpeedButton13 is down from the start and needs no click. The other two start up and are
        // pressed here.
        if (!button->isChecked())
            click(name);
        const QImage down = button->grab().toImage();
        const QPalette &pal = button->palette();
        const int w = down.width(), h = down.height();
        // Samples are taken at the middle of each edge, away from the corners where dark and light
        // lines meet.
        QCOMPARE(down.pixel(w / 2, 0), pal.color(QPalette::Dark).rgb());
        QCOMPARE(down.pixel(0, h / 2), pal.color(QPalette::Dark).rgb());
        QCOMPARE(down.pixel(w / 2, h - 1), pal.color(QPalette::Light).rgb());
        QCOMPARE(down.pixel(w - 1, h / 2), pal.color(QPalette::Light).rgb());

        click(release);
        QVERIFY(!button->isChecked());
        QTest::mouseMove(form, QPoint(1, 1)); // off the button: no hover edge
        const QImage up = button->grab().toImage();
        // The size has not changed, so the earlier width still finds the middle of the top edge.
        // Window colour there means that no edge is drawn while the button is up.
        QCOMPARE(up.pixel(w / 2, 0), form->palette().color(QPalette::Window).rgb());
    }

    // Generator choice and error kind are two separate groups of radio buttons.
    void radioGroups()
    {
        // Radio buttons exclude each other among siblings, and these two sets have different
        // parents, Panel2 and GroupBox4. One click in each set must leave the other set's choice
        // alone; moving the buttons into one parent would break that.
        click(u"RadioButton5"_s);
        QVERIFY(form->RadioButton1->isChecked());
        click(u"RadioButton3"_s);
        QVERIFY(form->RadioButton5->isChecked());
        QVERIFY(!form->RadioButton1->isChecked());
        QVERIFY(!form->RadioButton4->isChecked());
    }

    // The box clicks are toggles counted from the start word 0x101, not a list of ticked boxes.
    // The label column follows the boxes even while a preset decides the word, so the two columns
    // can differ.
    void genPoly_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QStringList>("boxClicks");
        QTest::addColumn<int>("word");
        QTest::addColumn<QString>("label");

        QTest::newRow("107H at start") << u"RadioButton1"_s << QStringList{} << 0x107 << u"CRC-8=101H"_s;
        QTest::newRow("131H") << u"RadioButton2"_s << QStringList{} << 0x131 << u"CRC-8=101H"_s;
        QTest::newRow("Setting at start") << u"RadioButton3"_s << QStringList{} << 0x101 << u"CRC-8=101H"_s;
        QTest::newRow("Setting, x8 only") << u"RadioButton3"_s << QStringList{u"CheckBox0"_s} << 0x100 << u"CRC-8=100H"_s;
        // Boxes 5 and 4 add 0x20 and 0x10 to 0x101, giving 0x131.
        QTest::newRow("Setting, 131H ticked")
            << u"RadioButton3"_s << QStringList{u"CheckBox5"_s, u"CheckBox4"_s} << 0x131 << u"CRC-8=131H"_s;
        QTest::newRow("Setting, every term")
            << u"RadioButton3"_s
            << QStringList{u"CheckBox1"_s, u"CheckBox2"_s, u"CheckBox3"_s, u"CheckBox4"_s, u"CheckBox5"_s,
                           u"CheckBox6"_s, u"CheckBox7"_s}
            << 0x1FF << u"CRC-8=1FFH"_s;
        // Boxes 2 and 1 add 0x04 and 0x02, and clicking box 0 takes its 0x01 away: 0x101 + 6 - 1 =
        // 0x106.
        QTest::newRow("Setting, without constant term")
            << u"RadioButton3"_s << QStringList{u"CheckBox2"_s, u"CheckBox1"_s, u"CheckBox0"_s} << 0x106
            << u"CRC-8=106H"_s;
        // The boxes now read 0x101 + 0x80 - 0x01 = 0x180, which the label shows, while the word
        // stays 0x107.
        QTest::newRow("preset stays while boxes change")
            << u"RadioButton1"_s << QStringList{u"CheckBox7"_s, u"CheckBox0"_s} << 0x107 << u"CRC-8=180H"_s;
        QTest::newRow("x8 box cannot be cleared")
            << u"RadioButton3"_s << QStringList{u"CheckBox8"_s} << 0x101 << u"CRC-8=101H"_s;
    }

    void genPoly()
    {
        QFETCH(QString, choice);
        QFETCH(QStringList, boxClicks);
        QFETCH(int, word);
        QFETCH(QString, label);

        click(choice);
        for (const QString &box : boxClicks)
            click(box);
        // Kept so the next two lines can show that generatorWord() leaves the label alone. It must
        // be called before GetGenPoly(), which returns the same word but also rewrites the label.
        const QString shown = form->StaticText3->text();
        QCOMPARE(form->generatorWord(), word);
        QCOMPARE(form->StaticText3->text(), shown); // read without touching the screen
        QCOMPARE(form->GetGenPoly(), word);
        QCOMPARE(form->StaticText3->text(), label);
        // The label has to fit itself again after its text changed, or the longer text would be
        // cut off.
        QCOMPARE(form->StaticText3->size(), form->StaticText3->sizeHint());
    }

    void genLabelRefresh()
    {
        auto *label = form->StaticText3;
        const QString blank = u"      "_s;
        // Selecting a preset refreshes nothing.
        click(u"RadioButton2"_s);
        click(u"RadioButton1"_s);
        QCOMPARE(label->text(), blank);
        // The first click on a box shows the ticked word, while 107H stays in effect.
        click(u"CheckBox3"_s);
        // Box 3 adds 0x08 to 0x101. The label is read before GetGenPoly() is called, so it is the
        // click itself that refreshed it.
        QCOMPARE(label->text(), u"CRC-8=109H"_s);
        QCOMPARE(form->GetGenPoly(), 0x107);
        click(u"CheckBox3"_s);
        QCOMPARE(label->text(), u"CRC-8=101H"_s);
    }

    // Unlike the two presets, Setting refreshes the label when clicked. genPoly cannot show this,
    // as its call to GetGenPoly() would fill the label anyway.
    void settingClickShowsWord()
    {
        QCOMPARE(form->StaticText3->text(), u"      "_s);
        click(u"RadioButton3"_s);
        QCOMPARE(form->StaticText3->text(), u"CRC-8=101H"_s);
        QVERIFY(form->StaticText3->width() > 0);
    }
};

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
