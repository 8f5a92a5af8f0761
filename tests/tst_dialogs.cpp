// The reference listing and the About box: their contents, their frame, where they
// appear, the About box's modal life from the title bar's About ball, and the requests
// its two link buttons hand to the desktop.
#include "tests/TestSupport.h"
#include "controls/Fonts.h"
#include "forms/About.h"
#include "forms/Links.h"
#include "forms/Unit4.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// A QVERIFY that fails here returns from this helper only, so the caller carries on with the test
// already marked as failed. Activation is waited for because key presses, focus and the active
// frame look depend on it.
void showActive(QWidget *w)
{
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

// The click goes to the native window rather than to a child widget, so Qt itself finds the widget
// under the point and a modal box can block it. windowHandle() is null until the widget has been
// made native, so show it first.
void clickAt(QWidget *w, QPoint local)
{
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, local);
    QCoreApplication::processEvents();
}

// Uses the whole screen, not the area left free by task bars, and drops the half pixel: a 515 x
// 385 window on a 1920 x 1080 screen belongs at 702,347.
QPoint centredOn(const QScreen *s, QSize size)
{
    const QRect g = s->geometry();
    return {g.x() + (g.width() - size.width()) / 2, g.y() + (g.height() - size.height()) / 2};
}

bool hasActiveLook(const TCForm *f)
{
    return f->TopCenterImage->pixmap().toImage() == f->GetFTopCenterImage.toImage();
}

bool hasInactiveLook(const TCForm *f)
{
    return f->TopCenterImage->pixmap().toImage() == f->LostFTopCenterImage.toImage();
}

const QString rule = u"//"_s + QString(54, u'-');

} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The opener has to be registered before aboutBoxIsModalAndFresh() runs, since that test opens
    // the box only through the main form.
    void initTestCase()
    {
        installFontSubstitutes();
        TCForm::setAboutOpener(&TAboutBox::openFor); // as start-up does
    }
    // Both flags are static and so shared by every TCForm; QTest calls init() before each test
    // function and each data row, which keeps one test's state out of the next.
    void init()
    {
        TCForm::RolledUp = false;
        TCForm::StayOnTop = false;
    }

    void listingLines_data();
    void listingLines();
    void listingWindow();
    void listingIsReadOnlyButCopyable();
    void listingCentredOnlyFirstTime();
    void aboutControls();
    void aboutBoxIsModalAndFresh();
    void aboutLinks();
    void render();
};

void TestDialogs::listingLines_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    const QString lines[] = {
        u"CRC-8编码计算－参考代码"_s,
        rule,
        u"void ByteCRC(unsigned int &CRC, unsigned char Ch)"_s,
        u"{"_s,
        u"unsigned int genPoly = 0x107;"_s,
        u"    CRC ^= Ch;"_s,
        u"    for(int i = 0; i<8; i++)"_s,
        u"        if(CRC & 0x80 )"_s,
        u"            CRC = (CRC << 1) ^ genPoly;"_s,
        u"        else"_s,
        u"            CRC <<= 1;"_s,
        u"    CRC &= 0xff;"_s,
        u"}"_s,
        rule,
        u"unsigned int BlockCRC(unsigned char *Block,int BlockLen)"_s,
        u"{"_s,
        u"unsigned int CRC = 0;"_s,
        u"    for (int i=0; i<BlockLen; i++)"_s,
        u"      ByteCRC(CRC, Block[i]);"_s,
        u"    return CRC;"_s,
        u"}"_s,
        rule,
    };
    int n = 0;
    for (const QString &l : lines) {
        ++n;
        QTest::addRow("line %d", n) << n << l;
    }
}

void TestDialogs::listingLines()
{
    QFETCH(int, line);
    QFETCH(QString, text);
    TForm4 f;
    // Checked on every row, so that an extra line at the end cannot go unnoticed; blocks count
    // from 0, hence line - 1 below.
    QCOMPARE(f.Memo1->document()->blockCount(), 22);
    QCOMPARE(f.Memo1->document()->findBlockByNumber(line - 1).text(), text);
}

void TestDialogs::listingWindow()
{
    TForm4 f;
    QCOMPARE(f.windowTitle(), u"CRC-8 Coding"_s);
    QCOMPARE(f.CaptionLabel->text(), u"CRC-8 Coding"_s);
    QCOMPARE(f.size(), QSize(515, 385));
    QCOMPARE(f.Memo1->objectName(), u"Memo1"_s);
    QCOMPARE(f.Memo1->geometry(), QRect(11, 49, 491, 324));
    QCOMPARE(f.Memo1->geometry(), f.frameClientRect());
    QCOMPARE(f.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(f.Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(f.Memo1->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(f.Memo1->font().family(), u"Courier New"_s);
    QCOMPARE(f.Memo1->font().pixelSize(), 13);
    // font().family() gives back the name that was asked for, while QFontInfo describes the face
    // actually found, so only this line shows that the substitute is monospaced too.
    QVERIFY(QFontInfo(f.Memo1->font()).fixedPitch());
    // The form is never shown here, so isVisible() would be false for all its children; isHidden()
    // tells whether a piece was hidden explicitly.
    for (QLabel *b : {f.Helpimage, f.TopWin, f.Sys, f.MinImage})
        QVERIFY2(b->isHidden() && !b->isEnabled(), qPrintable(b->objectName()));
    QVERIFY(!f.CloseImage->isHidden());
    QCOMPARE(f.palette().color(QPalette::Window), QColor(207, 207, 207));
}

void TestDialogs::listingIsReadOnlyButCopyable()
{
    TForm4 f;
    showActive(&f);
    const QString before = f.Memo1->toPlainText();
    f.Memo1->setFocus();
    QTest::keyClicks(f.Memo1, u"typed"_s);
    QTest::keyClick(f.Memo1, Qt::Key_Delete);
    QTest::keyClick(f.Memo1, Qt::Key_Backspace);
    QTest::keyClick(f.Memo1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.Memo1->toPlainText(), before);

    QTest::keyClick(f.Memo1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f.Memo1, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), before);
    QCOMPARE(f.Memo1->toPlainText(), before);
}

void TestDialogs::listingCentredOnlyFirstTime()
{
    TForm4 f;
    showActive(&f);
    QCOMPARE(f.pos(), centredOn(f.screen(), f.size()));
    // A place away from the centre, so that a second centring would show.
    f.move(20, 30);
    clickAt(&f, {515 - 14, 14}); // the close ball hides it
    QVERIFY(!f.isVisible());
    showActive(&f);
    QCOMPARE(f.pos(), QPoint(20, 30));
}

void TestDialogs::aboutControls()
{
    TAboutBox box;
    QCOMPARE(box.windowTitle(), u"About"_s);
    QCOMPARE(box.CaptionLabel->text(), u"About"_s);
    QCOMPARE(box.size(), QSize(259, 227));
    for (QLabel *b : {box.Helpimage, box.TopWin, box.Sys, box.MinImage})
        QVERIFY2(b->isHidden() && !b->isEnabled(), qPrintable(b->objectName()));

    // Its own controls follow the frame pieces, in creation order.
    QStringList own;
    // children() keeps creation order, so everything after BottomPanel, the last frame piece, is
    // the box's own. Children that are not widgets are passed over.
    const QObjectList kids = box.children();
    for (qsizetype i = kids.indexOf(box.BottomPanel) + 1; i < kids.size(); ++i)
        if (kids[i]->isWidgetType())
            own << kids[i]->objectName();
    QCOMPARE(own, (QStringList{u"Image1"_s, u"Label1"_s, u"Label5"_s, u"Label6"_s, u"Label4"_s,
                               u"SBWWW"_s, u"SBEmail"_s, u"Image2"_s}));

    QCOMPARE(box.Image1->geometry(), QRect(20, 62, 32, 32));
    QCOMPARE(box.Image2->geometry(), QRect(200, 60, 32, 32));
    QCOMPARE(box.Label1->pos(), QPoint(99, 79));
    QCOMPARE(box.Label5->pos(), QPoint(81, 58));
    QCOMPARE(box.Label6->pos(), QPoint(43, 127));
    QCOMPARE(box.Label4->pos(), QPoint(65, 103));
    QCOMPARE(box.SBWWW->geometry(), QRect(30, 150, 191, 25));
    QCOMPARE(box.SBEmail->geometry(), QRect(50, 177, 155, 26));

    QCOMPARE(box.Label1->text(), u" Version 1.3"_s);
    QCOMPARE(box.Label5->text(), u"Tamsel"_s);
    QCOMPARE(box.Label4->text(), u"for 9x/Me/NT/2K/XP/2003"_s);
    QVERIFY(box.Label6->text().contains(u"Tavrel"_s));
    QCOMPARE(box.Label6->toolTip(), u"Tavrel"_s);
    QCOMPARE(box.SBWWW->text(), AuthorPageAddress);
    QCOMPARE(box.SBEmail->text(), MailAddress);

    QCOMPARE(box.Label5->font().family(), u"Arial"_s);
    QCOMPARE(box.Label5->font().pixelSize(), 16);
    QVERIFY(box.Label5->font().bold());
    // The list type is spelled out because labels and tool buttons give different pointer types,
    // from which no common type would be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{box.Label1, box.Label6, box.Label4, box.SBWWW, box.SBEmail}) {
        QCOMPARE(w->font().family(), u"MS Sans Serif"_s);
        QCOMPARE(w->font().pixelSize(), 11);
    }
    // Labels take the room their text needs, nothing is cut off.
    for (QLabel *l : {box.Label1, box.Label5, box.Label6, box.Label4})
        QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->objectName()));
    for (QToolButton *b : {box.SBWWW, box.SBEmail}) {
        QVERIFY(b->autoRaise());
        QCOMPARE(b->palette().color(QPalette::ButtonText), QColor(0, 0, 255));
    }
}

void TestDialogs::aboutBoxIsModalAndFresh()
{
    MainLike main;
    TCForm::setMainForm(&main);
    main.move(10, 10);
    showActive(&main);

    // These pointers turn null by themselves when a box is deleted, which is how the test sees
    // that closing destroys it rather than hides it.
    QPointer<TAboutBox> first, second;
    bool wasModal = false, mainBlocked = false, looks = false, centred = false;
    // Queued before the click because the click does not return until the box is closed; the box's
    // own event loop runs this lambda meanwhile. What it sees goes into flags that are checked
    // once the loop has ended.
    QTimer::singleShot(0, this, [&] {
        first = qobject_cast<TAboutBox *>(QApplication::activeModalWidget());
        if (!first)
            return;
        wasModal = first->isModal() && first->parentWidget() == &main;
        if (!QTest::qWaitForWindowActive(first))
            return;
        centred = first->pos() == centredOn(first->screen(), first->size());
        looks = QTest::qWaitFor([&] { return hasActiveLook(first) && hasInactiveLook(&main); });
        clickAt(&main, {12, 12}); // the roll-up ball behind the box takes no clicks
        mainBlocked = !TCForm::RolledUp && main.size() == QSize(691, 464);
        // Moved off centre before closing, so that the next box shows whether it starts at the
        // centre again.
        first->move(5, 5);
        clickAt(first, {259 - 14, 14});
    });
    clickAt(&main, {639, 14});
    QVERIFY(first.isNull()); // gone as soon as its loop ended
    QVERIFY(wasModal);
    QVERIFY(centred);
    QVERIFY(looks);
    QVERIFY(mainBlocked);
    QVERIFY(!QApplication::activeModalWidget());

    bool centredAgain = false;
    QTimer::singleShot(0, this, [&] {
        second = qobject_cast<TAboutBox *>(QApplication::activeModalWidget());
        if (!second)
            return;
        centredAgain = second->pos() == centredOn(second->screen(), second->size());
        second->CloseImageClick();
    });
    // The second opening calls the handlers directly instead of clicking, and blocks in the same
    // way until the lambda closes the box.
    main.HelpimageClick();
    QVERIFY(centredAgain);
    QVERIFY(second.isNull());
    // The box is a child of main, so one that was merely hidden would still be found here.
    QCOMPARE(main.findChildren<TAboutBox *>().size(), 0);
    // main is a local, and the static pointer to it must not outlive it.
    TCForm::setMainForm(nullptr);
}

void TestDialogs::aboutLinks()
{
    QList<QUrl> requests;
    // Setting an opener hands back the one it replaces. This one only records the URLs, so nothing
    // is launched, and it is taken out before the comparison: QCOMPARE returns on failure, and the
    // lambda refers to a list that dies with this function.
    const ExternalOpener before = setExternalOpener([&](const QUrl &u) { requests << u; });
    TAboutBox box;
    showActive(&box);
    QTest::mouseClick(box.SBWWW, Qt::LeftButton);
    QTest::mouseClick(box.SBEmail, Qt::LeftButton);
    setExternalOpener(before);
    QCOMPARE(requests, (QList<QUrl>{QUrl(AuthorPageAddress), QUrl(u"mailto:"_s + MailAddress)}));
}

// With CRC8_RENDER_DIR set, saves the two windows for a person to look at.
void TestDialogs::render()
{
    // An unset variable and an empty one both skip the test. The folder must already exist, as
    // save() creates none.
    const QString dir = qEnvironmentVariable("CRC8_RENDER_DIR");
    if (dir.isEmpty())
        QSKIP("set CRC8_RENDER_DIR to save the listing and the About box");
    TForm4 listing;
    showActive(&listing);
    QVERIFY(listing.grab().save(dir + u"/listing.png"_s));
    TAboutBox box;
    showActive(&box);
    QVERIFY(box.grab().save(dir + u"/about.png"_s));
}

// The .moc include that follows is needed because the Q_OBJECT class is declared in this source
// file and not in a header.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
