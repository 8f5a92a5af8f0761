// The skinned frame as a user meets it: where the title-bar pieces land, which presses
// drag the window, roll-up, stay on top, minimise, the two looks, and the hint timing.
// Mouse input goes through the window, so Qt picks the frontmost piece under the
// cursor and keeps sending moves to the pressed one, as on screen.
#include "tests/TestSupport.h"
#include "controls/Fonts.h"
#include "controls/Hints.h"
#include "forms/CDialog.h"

#include <QApplication>
#include <QLabel>
#include <QProxyStyle>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

// QImage equality compares pixel content, so tests can tell which picture a label shows without
// knowing which pixmap object was set on it.
QImage imageOf(const QLabel *l) { return l->pixmap().toImage(); }

// The waits matter because clicks and activation checks need a window that is really on screen and
// active. A failed QVERIFY here returns from this helper only: the test is marked as failed, but
// its remaining lines still run.
void showAt(QWidget *w, QPoint at)
{
    w->move(at);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

// Uses the window's position at the moment of the call. While a drag moves the window, the same
// global point gives a different local point each time, so the result must not be kept across
// moves.
QPoint localOf(QWidget *w, QPoint global) { return global - w->windowHandle()->position(); }

void press(QWidget *w, QPoint local, Qt::MouseButton b = Qt::LeftButton)
{
    QTest::mousePress(w->windowHandle(), b, {}, local);
    QCoreApplication::processEvents();
}

// Takes a global point because the window travels under the cursor during a drag. A fixed local
// point would move along with the window and no longer describe the path of the hand.
void moveGlobal(QWidget *w, QPoint global)
{
    QTest::mouseMove(w->windowHandle(), localOf(w, global));
    QCoreApplication::processEvents();
}

void release(QWidget *w, QPoint global, Qt::MouseButton b = Qt::LeftButton)
{
    QTest::mouseRelease(w->windowHandle(), b, {}, localOf(w, global));
    QCoreApplication::processEvents();
}

void clickAt(QWidget *w, QPoint local)
{
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, local);
    QCoreApplication::processEvents();
}

// Presses at `local`, drags by `delta` in small steps, as a hand does, and lets go.
void drag(QWidget *w, QPoint local, QPoint delta, Qt::MouseButton b)
{
    // Taken before the press, while the window is still in its first place; every later point of
    // the path is measured from this global position.
    const QPoint start = w->windowHandle()->position() + local;
    press(w, local, b);
    // One step for about every 4 pixels of the longer axis: a delta of (57, 33) gives 57 / 4 = 14
    // steps. The lower bound of 1 keeps the division below valid for deltas shorter than 4 pixels.
    const int steps = std::max(1, std::max(std::abs(delta.x()), std::abs(delta.y())) / 4);
    // Multiplying before dividing keeps rounding errors from adding up. For (57, 33) in 14 steps
    // the first point is (4, 2) from the start, and the last is exactly the full delta.
    for (int i = 1; i <= steps; ++i)
        moveGlobal(w, start + delta * i / steps);
    release(w, start + delta, b);
}

} // namespace

// Qt Test runs the private slots in declaration order. A slot ending in _data is not a test
// itself; it supplies the rows for the slot of the same name without the suffix.
class TestSkin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installFontSubstitutes(); }
    // Runs before each test. The two flags and the main form belong to the class, not to a window,
    // so a test that stops halfway while rolled up would otherwise change what the next one starts
    // with.
    void init()
    {
        TCForm::RolledUp = false;
        TCForm::StayOnTop = false;
        // Tests register windows that live on their own stack, so the registration must not carry
        // over into the next test.
        TCForm::setMainForm(nullptr);
    }

    void pictures();
    void titleBarLayout_data();
    void titleBarLayout();
    void stackingOrder();
    void constructionFinishesFrame();
    void dragging_data();
    void dragging();
    void noDragWhileMaximised();
    void rollUp();
    void rollUpFlagIsShared();
    void stayOnTop();
    void minimise();
    void closeHidesSecondaryWindow();
    void dialogVariant();
    void looksFollowActivation();
    void hintSettings();
    void hintHoldBack_data();
    void hintHoldBack();
    void hintsFollowTheMouse();
    void render();
};

void TestSkin::pictures()
{
    TCForm f;
    // The sizes are exact because the layout depends on them. Note the centre pair: 1024 wide for
    // the active look but 1025 for the inactive one.
    const struct {
        QPixmap pic;
        QSize size;
    } expected[] = {
        {f.GetFTopLeftImage, {81, 49}},     {f.LostFTopLeftImage, {81, 49}},
        {f.GetFTopCenterImage, {1024, 49}}, {f.LostFTopCenterImage, {1025, 49}},
        {f.GetFTopRightImage, {94, 49}},    {f.LostFTopRightImage, {94, 49}},
        {f.SysMax, {17, 19}},               {f.TopMax, {17, 19}},
        {f.SysMin, {17, 18}},               {f.TopMin, {17, 18}},
        {f.MinImage->pixmap(), {17, 19}},   {f.CloseImage->pixmap(), {17, 19}},
        {f.Helpimage->pixmap(), {17, 19}},  {f.LeftImage->pixmap(), {10, 800}},
        {f.RightImage->pixmap(), {13, 800}}, {f.BottomCenterImage->pixmap(), {1024, 12}},
        {f.BottomLeftImage->pixmap(), {10, 12}}, {f.BottomRightImage->pixmap(), {13, 12}},
    };
    for (const auto &e : expected)
        QCOMPARE(e.pic.size(), e.size);
    // With both flags cleared by init(), a new window shows the "Max" picture on both left balls.
    QCOMPARE(imageOf(f.Sys), f.SysMax.toImage());
    QCOMPARE(imageOf(f.TopWin), f.TopMax.toImage());
    // Empty until the first activation.
    QVERIFY(f.TopLeftImage->pixmap().isNull());
}

// Everything on the right keeps a fixed distance from the right edge, so each row follows from its
// width: caption = width - 175, status = width - 155, right picture = width - 94, about = width -
// 60, minimise = width - 41, close = width - 22. For 691 that gives 516, 536, 597, 631, 650 and
// 669. A new row has to obey the same sums.
void TestSkin::titleBarLayout_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("captionWidth");
    QTest::addColumn<int>("statusWidth");
    QTest::addColumn<int>("rightPicture");
    QTest::addColumn<int>("about");
    QTest::addColumn<int>("minimise");
    QTest::addColumn<int>("close");
    QTest::newRow("main window 691") << 691 << 516 << 536 << 597 << 631 << 650 << 669;
    QTest::newRow("bare frame 536") << 536 << 361 << 381 << 442 << 476 << 495 << 514;
    QTest::newRow("wider 900") << 900 << 725 << 745 << 806 << 840 << 859 << 878;
    QTest::newRow("narrow 259") << 259 << 84 << 104 << 165 << 199 << 218 << 237;
}

void TestSkin::titleBarLayout()
{
    QFETCH(int, width);
    QFETCH(int, captionWidth);
    QFETCH(int, statusWidth);
    QFETCH(int, rightPicture);
    QFETCH(int, about);
    QFETCH(int, minimise);
    QFETCH(int, close);
    MainLike f;
    showAt(&f, {0, 0});
    // Resized after it is shown, so the positions below come from laying out a live window again
    // and not just from its construction.
    f.resize(width, 300);
    QCOMPARE(f.TopPanel->geometry(), QRect(0, 0, width, 49));
    // The caption reaches down to y = 60 although the panel is 49 high, so the panel cuts off its
    // lower part. It still covers the title bar down to the bottom edge, which decides where
    // presses land.
    QCOMPARE(f.CaptionLabel->geometry(), QRect(85, 8, captionWidth, 52));
    // Sticks out 10 pixels beyond the caption on both sides: 75 to 85 on the left and, at width
    // 691, 601 to 611 on the right. The dragging rows at x = 79 and x = 606 aim at these strips.
    QCOMPARE(f.StatusLabel->geometry(), QRect(75, 26, statusWidth, 20));
    QCOMPARE(f.TopRightImage->geometry(), QRect(rightPicture, 0, 94, 49));
    QCOMPARE(f.TopCenterImage->geometry(), QRect(81, 0, 1024, 49));
    QCOMPARE(f.Helpimage->geometry(), QRect(about, 5, 17, 19));
    QCOMPARE(f.MinImage->geometry(), QRect(minimise, 5, 17, 19));
    QCOMPARE(f.CloseImage->geometry(), QRect(close, 5, 17, 19));
    QCOMPARE(f.Sys->geometry(), QRect(4, 4, 17, 19));
    QCOMPARE(f.TopWin->geometry(), QRect(22, 4, 17, 19));
    QCOMPARE(f.TopImage->geometry(), QRect(0, 0, width, 6));
    // The 61 is the 49 of the title bar plus the 12 of the bottom panel. The label is 11 wide
    // though its picture is 10.
    QCOMPARE(f.LeftImage->geometry(), QRect(0, 49, 11, 300 - 61));
    QCOMPARE(f.RightImage->geometry(), QRect(width - 13, 49, 13, 300 - 61));
    QCOMPARE(f.BottomPanel->geometry(), QRect(0, 288, width, 12));
    QCOMPARE(f.BottomCenterImage->geometry(), QRect(0, 0, width, 12));
    QCOMPARE(f.BottomRightImage->geometry(), QRect(width - 13, 0, 13, 12));
    // What the borders leave free: 11 on the left and 13 on the right make the 24, and the title
    // bar and bottom panel take the 61.
    QCOMPARE(f.frameClientRect(), QRect(11, 49, width - 24, 300 - 61));
}

void TestSkin::stackingOrder()
{
    MainLike f;
    f.resize(700, 464);
    QStringList order;
    // Qt keeps sibling widgets in children() from back to front, so this list is the stacking
    // order. An extra or unnamed child of the panel also makes the comparison fail.
    for (QObject *o : f.TopPanel->children())
        order << o->objectName();
    const QStringList backToFront{u"TopCenterImage"_s, u"TopLeftImage"_s, u"TopRightImage"_s,
                                  u"MinImage"_s, u"CloseImage"_s, u"TopImage"_s, u"Helpimage"_s,
                                  u"StatusLabel"_s, u"Sys"_s, u"TopWin"_s, u"CaptionLabel"_s};
    QCOMPARE(order, backToFront);
    // The window's own controls come after the frame and lie in front of it.
    auto *own = new QLabel(&f);
    own->setGeometry(0, 0, 40, 40);
    // childAt() passes over hidden children, so the label is shown explicitly even though the
    // window itself is not.
    own->show();
    // The point (12, 12) lies inside the Sys ball, so finding the label there proves that it
    // covers the whole title panel.
    QCOMPARE(f.childAt(12, 12), own);
}

void TestSkin::constructionFinishesFrame()
{
    MainLike f;
    // A title set after construction must not reach the caption, which keeps the text it had when
    // the window was finished.
    f.setWindowTitle(u"changed later"_s);
    QCOMPARE(f.CaptionLabel->text(), u"CRC-8 Simulator"_s);
    QCOMPARE(f.StatusLabel->text(), u"Prof. Tavrel"_s);
    QCOMPARE(f.palette().color(QPalette::Window), QColor(207, 207, 207));
    QVERIFY(f.autoFillBackground());
    // The saved size is the one at construction, and unrolling goes back to it.
    QCOMPARE(f.SavedWidth, 691);
    QCOMPARE(f.SavedHeight, 464);
    QVERIFY(f.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(f.CaptionLabel->palette().color(QPalette::WindowText), QColor(Qt::white));
    QVERIFY(f.CaptionLabel->font().bold());
    QCOMPARE(f.CaptionLabel->font().pixelSize(), 11);
    QCOMPARE(f.Sys->toolTip(), u"Minimized/Normal"_s);
    QCOMPARE(f.TopWin->toolTip(), u"OnTop/Normal"_s);
    QCOMPARE(f.Helpimage->toolTip(), u"About"_s);
    QCOMPARE(f.MinImage->toolTip(), u"Minimized"_s);
    QCOMPARE(f.CloseImage->toolTip(), u"Exit"_s);

    TCForm bare;
    QCOMPARE(bare.geometry(), QRect(592, 440, 536, 353));
    QCOMPARE(bare.SavedWidth, 536);
}

// The points are for a window 691 wide, and the frontmost piece under each decides the outcome.
// (79, 35) is within the left picture, which ends at 81, but the status text lies in front and
// does not drag. (83, 12) falls in the gap between the left picture and the caption at 85, so it
// hits the centre picture. Rows with y below 6 hit the strip along the top edge.
void TestSkin::dragging_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("moves");
    const int L = Qt::LeftButton, R = Qt::RightButton, M = Qt::MiddleButton;
    QTest::newRow("caption text, left") << QPoint(300, 15) << L << true;
    QTest::newRow("caption text, right") << QPoint(300, 15) << R << true;
    QTest::newRow("caption over the status text") << QPoint(200, 35) << L << true;
    QTest::newRow("left picture, left") << QPoint(50, 30) << L << true;
    QTest::newRow("left picture, right") << QPoint(50, 10) << R << true;
    QTest::newRow("left picture, middle") << QPoint(60, 40) << M << true;
    QTest::newRow("right picture, left") << QPoint(660, 35) << L << true;
    QTest::newRow("right picture, right") << QPoint(680, 45) << R << true;
    QTest::newRow("status text left of the caption") << QPoint(79, 35) << L << false;
    QTest::newRow("status text right of the caption") << QPoint(606, 35) << L << false;
    QTest::newRow("centre picture, upper") << QPoint(83, 12) << L << false;
    QTest::newRow("centre picture, lower") << QPoint(83, 47) << R << false;
    QTest::newRow("top rows over the left picture") << QPoint(50, 2) << L << false;
    QTest::newRow("top rows over the right picture") << QPoint(620, 3) << R << false;
    QTest::newRow("top rows over the caption") << QPoint(300, 5) << L << false;
    QTest::newRow("below the title bar") << QPoint(300, 200) << L << false;
}

void TestSkin::dragging()
{
    QFETCH(QPoint, at);
    QFETCH(int, button);
    QFETCH(bool, moves);
    MainLike f;
    showAt(&f, {40, 30});
    const QPoint start = f.pos();
    const QPoint delta(57, 33);
    drag(&f, at, delta, Qt::MouseButton(button));
    // The grabbed point stays under the cursor. Pressing (300, 15) in a window at (40, 30) is
    // global (340, 45); the last move is to (397, 78), and taking off (300, 15) leaves (97, 63),
    // the start plus the delta.
    QCOMPARE(f.pos(), moves ? start + delta : start);
    QVERIFY(!f.Dragging);
    if (moves) {
        // The offsets hold the press point in window coordinates and keep it after the release.
        QCOMPARE(f.DragOffsetX, at.x());
        QCOMPARE(f.DragOffsetY, at.y());
    }
}

void TestSkin::noDragWhileMaximised()
{
    MainLike f;
    showAt(&f, {40, 30});
    f.showMaximized();
    // The window system may apply the new state later, so this waits. The window is expected to
    // fill the whole screen, not just the area left free by panels.
    QTRY_COMPARE(f.geometry(), f.screen()->geometry());
    const QRect before = f.geometry();
    drag(&f, {300, 15}, {40, 40}, Qt::LeftButton);
    QCOMPARE(f.geometry(), before);
}

void TestSkin::rollUp()
{
    MainLike f;
    showAt(&f, {100, 80});
    clickAt(&f, {12, 12});
    QVERIFY(TCForm::RolledUp);
    // Rolling up keeps the top left corner and shrinks the window to a square just large enough
    // for the Sys ball.
    QCOMPARE(f.geometry(), QRect(100, 80, 22, 22));
    QVERIFY(f.CloseImage->isHidden());
    QVERIFY(f.CaptionLabel->isHidden());
    QCOMPARE(imageOf(f.Sys), f.SysMin.toImage());
    // The right edge rules still hold at width 22: 22 - 94 = -72 for the picture and 22 - 22 = 0
    // for the close ball. The close ball would then overlap the Sys ball, which is why it has to
    // be hidden.
    QCOMPARE(f.TopRightImage->x(), -72);
    QCOMPARE(f.CloseImage->x(), 0);
    QCOMPARE(f.Sys->pos(), QPoint(4, 4));
    // Rolling up must not store 22 by 22 here, or unrolling would have no full size to return to.
    QCOMPARE(f.SavedWidth, 691);
    QCOMPARE(f.SavedHeight, 464);

    // The sliver of the right picture left of the ball still drags the square.
    drag(&f, {2, 12}, {30, 20}, Qt::LeftButton);
    QCOMPARE(f.pos(), QPoint(130, 100));

    clickAt(&f, {12, 12});
    QVERIFY(!TCForm::RolledUp);
    // Unrolling restores the size but keeps the place the square was dragged to.
    QCOMPARE(f.geometry(), QRect(130, 100, 691, 464));
    QVERIFY(f.CloseImage->isVisible());
    QVERIFY(f.CaptionLabel->isVisible());
    QCOMPARE(imageOf(f.Sys), f.SysMax.toImage());
    QCOMPARE(f.TopRightImage->x(), 597);
    QCOMPARE(f.CloseImage->x(), 669);
}

// One flag for the process: a window that was never rolled up is "unrolled" to the size
// it had when it was made.
void TestSkin::rollUpFlagIsShared()
{
    MainLike a, b;
    showAt(&a, {10, 10});
    a.SysClick();
    QCOMPARE(a.size(), QSize(22, 22));
    // Differs from the construction size on purpose, so the result shows that the saved size is
    // used and not the current one.
    b.resize(500, 300);
    b.SysClick();
    QVERIFY(!TCForm::RolledUp);
    QCOMPARE(b.size(), QSize(691, 464));
    // Only the clicked window changes: this one stays small although the shared flag now says
    // unrolled.
    QCOMPARE(a.size(), QSize(22, 22));
}

void TestSkin::stayOnTop()
{
    MainLike f;
    showAt(&f, {60, 50});
    clickAt(&f, {30, 12});
    QVERIFY(TCForm::StayOnTop);
    QVERIFY(f.windowFlags() & Qt::WindowStaysOnTopHint);
    // Changing window flags in Qt hides the widget and can give it a new native window, so being
    // visible at the same place is not a matter of course.
    QVERIFY(f.isVisible());
    QCOMPARE(f.pos(), QPoint(60, 50));
    QCOMPARE(imageOf(f.TopWin), f.TopMin.toImage());
    // The next click needs the window exposed and active again after the flag change.
    QVERIFY(QTest::qWaitForWindowExposed(&f));

    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    clickAt(&f, {30, 12});
    QVERIFY(!TCForm::StayOnTop);
    QVERIFY(!(f.windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(f.isVisible());
    QCOMPARE(f.pos(), QPoint(60, 50));
    QCOMPARE(imageOf(f.TopWin), f.TopMax.toImage());
}

void TestSkin::minimise()
{
    MainLike main;
    TCDialogForm other;
    TCForm hidden;
    // Only the registered main form takes the other windows down with it; without this call the
    // click would minimise one window.
    TCForm::setMainForm(&main);
    showAt(&other, {300, 300});
    showAt(&main, {10, 10});
    clickAt(&main, {652, 12});
    QVERIFY(main.isMinimized());
    QVERIFY(other.isMinimized());
    // A window that was never shown must be left alone, since minimising it would also make it
    // appear.
    QVERIFY(!hidden.isVisible());
    QVERIFY(!hidden.isMinimized());

    // Bringing the main window back brings back what went down with it.
    main.showNormal();
    // The other window comes back in response to the main one's state change, which may arrive
    // later, so this polls.
    QTRY_VERIFY(!other.isMinimized());

    // Another window's minimise takes only itself.
    MainLike second;
    showAt(&second, {50, 50});
    second.MinImageClick();
    QVERIFY(second.isMinimized());
    QVERIFY(!main.isMinimized());
}

void TestSkin::closeHidesSecondaryWindow()
{
    MainLike main;
    TCForm::setMainForm(&main);
    // A QPointer becomes null when its object is deleted, so the check after the click tells
    // hiding from deleting.
    QPointer<MainLike> second = new MainLike;
    showAt(second, {40, 40});
    clickAt(second, {677, 12});
    QVERIFY(second);
    QVERIFY(!second->isVisible());
    second->show();
    QVERIFY(second->isVisible());
    delete second;
}

void TestSkin::dialogVariant()
{
    TCDialogForm d;
    d.setWindowTitle(u"Dialog"_s);
    d.resize(300, 200);
    for (QLabel *b : {d.Helpimage, d.TopWin, d.Sys, d.MinImage}) {
        // isHidden() is used because the dialog is not shown yet; isVisible() would be false for
        // every child, the close ball included.
        QVERIFY2(b->isHidden(), qPrintable(b->objectName()));
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    }
    QVERIFY(!d.CloseImage->isHidden());
    QVERIFY(d.CloseImage->isEnabled());
    showAt(&d, {100, 100});
    bool modalOpened = false;
    QTimer guard;
    // Should a click open a modal dialog, its own event loop would hold up the test. The timer
    // keeps firing inside that loop, records the dialog and closes it so that the test can go on
    // to fail.
    connect(&guard, &QTimer::timeout, this, [&] {
        if (QWidget *m = QApplication::activeModalWidget()) {
            modalOpened = true;
            m->close();
        }
    });
    guard.start(10);
    // These are the places of the four disabled balls at width 300. The about ball starts at 300 -
    // 60 = 240 and the minimise ball at 300 - 41 = 259, so x = 248 and x = 267 fall within them.
    for (QPoint at : {QPoint(12, 12), QPoint(30, 12), QPoint(300 - 52, 14), QPoint(300 - 33, 14)})
        clickAt(&d, at);
    // Leaves time for a few timer ticks, so a dialog opened by the last click is noticed too.
    QTest::qWait(30);
    QVERIFY(!modalOpened);
    QVERIFY(!TCForm::RolledUp);
    QVERIFY(!TCForm::StayOnTop);
    QVERIFY(!d.isMinimized());
    QCOMPARE(d.geometry(), QRect(100, 100, 300, 200));
}

void TestSkin::looksFollowActivation()
{
    MainLike a, b;
    showAt(&a, {10, 10});
    showAt(&b, {200, 200});
    // All three top pictures must match, so a window caught halfway between the looks counts as
    // neither.
    auto hasLook = [](const TCForm &f, bool active) {
        return imageOf(f.TopLeftImage) == (active ? f.GetFTopLeftImage : f.LostFTopLeftImage).toImage()
            && imageOf(f.TopCenterImage) == (active ? f.GetFTopCenterImage : f.LostFTopCenterImage).toImage()
            && imageOf(f.TopRightImage) == (active ? f.GetFTopRightImage : f.LostFTopRightImage).toImage();
    };
    // Showing the second window takes activation from the first. The events arrive in their own
    // time, hence the polling.
    QTRY_VERIFY(hasLook(b, true));
    QTRY_VERIFY(hasLook(a, false));
    a.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&a));
    QTRY_VERIFY(hasLook(a, true));
    QTRY_VERIFY(hasLook(b, false));
}

void TestSkin::hintSettings()
{
    applyHintSettings();
    QStyle *style = QApplication::style();
    applyHintSettings();
    // Applying the settings twice must leave the same style object in place instead of putting
    // another one on top.
    QCOMPARE(QApplication::style(), style);
    QCOMPARE(style->styleHint(QStyle::SH_ToolTip_WakeUpDelay), HintPause);
    QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase), QColor(255, 255, 0));

    // A hint shown by the application stays 25 s unless its control says otherwise.
    QLabel plain(u"x"_s), own(u"y"_s);
    plain.setToolTip(u"plain"_s);
    own.setToolTip(u"own"_s);
    own.setToolTipDuration(3000);
    for (QLabel *l : {&plain, &own}) {
        // Sending the event directly skips the hover delay, while it still passes through the
        // application, where the default duration is filled in.
        QHelpEvent e(QEvent::ToolTip, {1, 1}, {1, 1});
        QApplication::sendEvent(l, &e);
    }
    QCOMPARE(plain.toolTipDuration(), HintHidePause);
    QCOMPARE(own.toolTipDuration(), 3000);
    // A hint left open would make the later hover test see a visible tip before it has moved the
    // mouse.
    QToolTip::hideText();
}

// The expected value is what is missing from a minimum wait since the last move, never below 0.
// With a hint showing the minimum is 50 ms, so 20 gives 30; without one it is 100 ms, so 20 gives
// 80 and 400 gives 0 rather than -300.
void TestSkin::hintHoldBack_data()
{
    QTest::addColumn<bool>("tipShowing");
    QTest::addColumn<int>("sinceMove");
    QTest::addColumn<int>("holdBack");
    QTest::newRow("next hint, Qt's 20 ms") << true << 20 << 30;
    QTest::newRow("next hint, already 50 ms") << true << 50 << 0;
    QTest::newRow("first hint on time") << false << 100 << 0;
    QTest::newRow("first hint via Qt's quick path") << false << 20 << 80;
    QTest::newRow("late") << false << 400 << 0;
}

void TestSkin::hintHoldBack()
{
    QFETCH(bool, tipShowing);
    QFETCH(int, sinceMove);
    QFETCH(int, holdBack);
    // The leading :: is needed because the test slot has the same name and would hide the free
    // function.
    QCOMPARE(::hintHoldBack(tipShowing, sinceMove), holdBack);
}

// The balls show their hints on hover, and the next ball's hint follows while one is up.
void TestSkin::hintsFollowTheMouse()
{
    MainLike f;
    showAt(&f, {20, 20});
    QTest::mouseMove(f.windowHandle(), {12, 12});
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), u"Minimized/Normal"_s);
    QTest::mouseMove(f.windowHandle(), {30, 12});
    // The first hint's text may still be up just after the move, so this polls until the second
    // ball's text replaces it.
    QTRY_COMPARE(QToolTip::text(), u"OnTop/Normal"_s);
    QToolTip::hideText();
}

// With CRC8_RENDER_DIR set, saves what the frame looks like for a person to check.
void TestSkin::render()
{
    const QString dir = qEnvironmentVariable("CRC8_RENDER_DIR");
    if (dir.isEmpty())
        QSKIP("set CRC8_RENDER_DIR to save the frame's pictures");
    MainLike a, b;
    // The order decides the looks: the window shown last is the active one.
    showAt(&b, {300, 300});
    showAt(&a, {10, 10});
    QVERIFY(a.grab().save(dir + u"/frame_active.png"_s));
    QVERIFY(b.grab().save(dir + u"/frame_inactive.png"_s));
    a.SysClick();
    QVERIFY(a.grab().save(dir + u"/frame_rolled_up.png"_s));
    // Unrolls again so that the shared flag is cleared before the dialog is made and pictured.
    a.SysClick();
    TCDialogForm d;
    d.setWindowTitle(u"Dialog"_s);
    d.resize(300, 200);
    showAt(&d, {100, 100});
    QVERIFY(d.grab().save(dir + u"/frame_dialog.png"_s));
}

// Creates the QApplication that widgets and pixmaps need before any slot runs.
QTEST_MAIN(TestSkin)
#include "tst_skin.moc"
