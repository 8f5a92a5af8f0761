/*
 * Builds a frameless window's title bar, borders and bottom bar from labels and makes them behave
 * like a native frame. The constructor creates the pieces and filters the events of the title
 * bar's labels: eventFilter sends mouse events either to the drag handlers or to routeClick, which
 * calls the ball's handler. Each size change runs alignFrame, which places the pieces again.
 * ShowModal waits in a nested event loop that hideEvent or the destructor ends. The window
 * registered with setMainForm also takes other windows along when minimised and restored, and
 * closing it quits the program.
 */
#include "forms/CUnit.h"

#include "controls/Fonts.h"
#include "controls/Pictures.h"
#include "controls/Hints.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>
#include <utility>

TCForm *CForm = nullptr;

// Both flags are static, so one value serves all TCForm windows: a click on any window's Sys or
// TopWin ball flips it.
bool TCForm::RolledUp = false;
bool TCForm::StayOnTop = false;

namespace {
QPointer<TCForm> &mainFormRef()
{
    // Turns null by itself when the main window is destroyed; no window then passes the mainForm()
    // tests.
    static QPointer<TCForm> form;
    return form;
}

TCForm::AboutOpener &aboutOpener()
{
    static TCForm::AboutOpener opener;
    return opener;
}

// Windows minimised along with the main window, restored with it.
QList<QPointer<QWidget>> &minimisedWithMain()
{
    // Weak pointers, since a listed window can be destroyed before the main window is restored.
    static QList<QPointer<QWidget>> windows;
    return windows;
}

// resources/frame/*.png, built in only as pixels (see picture()): every one of them loads
// before the main window first shows.
QPixmap framePicture(const char *name)
{
    return picture(QLatin1String(":/frame/") + QLatin1String(name) + QLatin1String(".png"));
}

// Without a picture the label stays empty: the three title bar backgrounds get theirs from
// showLook, the text labels get a string instead.
QLabel *piece(QWidget *parent, const char *name, const char *picture = nullptr)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (picture)
        l->setPixmap(framePicture(picture));
    return l;
}

QLabel *ball(QWidget *parent, const char *name, const char *picture, QRect at, const QString &hint)
{
    QLabel *l = piece(parent, name, picture);
    l->setGeometry(at);
    l->setToolTip(hint);
    return l;
}

QLabel *text(QWidget *parent, const char *name, QRect at, QColor colour, bool bold)
{
    QLabel *l = piece(parent, name);
    l->setGeometry(at);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setFont(layoutFont(QStringLiteral("MS Sans Serif"), 11, bold));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    return l;
}

// Events of other types, such as tooltip requests, fall through to the default handling, so the
// balls' hints keep working.
bool isMouseEvent(QEvent::Type t)
{
    return t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick
        || t == QEvent::MouseMove || t == QEvent::MouseButtonRelease;
}
} // namespace

TCForm::TCForm(QWidget *owner)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint)
{
    GetFTopLeftImage = framePicture("title_left_active");
    GetFTopCenterImage = framePicture("title_center_active");
    GetFTopRightImage = framePicture("title_right_active");
    LostFTopLeftImage = framePicture("title_left_inactive");
    LostFTopCenterImage = framePicture("title_center_inactive");
    LostFTopRightImage = framePicture("title_right_inactive");
    SysMax = framePicture("ball_plain");
    SysMin = framePicture("ball_small");
    TopMax = framePicture("ball_ontop");
    TopMin = framePicture("ball_small_ontop");

    // Creation order is the stacking order, back to front.
    TopPanel = new QWidget(this);
    TopPanel->setObjectName(QStringLiteral("TopPanel"));
    TopCenterImage = piece(TopPanel, "TopCenterImage");
    TopCenterImage->setGeometry(81, 0, 1024, 49);
    TopLeftImage = piece(TopPanel, "TopLeftImage");
    TopLeftImage->setGeometry(0, 0, 81, 49);
    TopRightImage = piece(TopPanel, "TopRightImage");
    TopRightImage->setGeometry(442, 0, 94, 49);
    MinImage = ball(TopPanel, "MinImage", "ball_min", {495, 5, 17, 19}, tr("Minimized"));
    CloseImage = ball(TopPanel, "CloseImage", "ball_close", {514, 5, 17, 19}, tr("Exit"));
    // Created after the corner pieces, so it lies over them: presses on their top six pixel rows
    // land here and start no drag.
    TopImage = piece(TopPanel, "TopImage");
    TopImage->setCursor(Qt::ArrowCursor);
    Helpimage = ball(TopPanel, "Helpimage", "ball_help", {476, 5, 17, 19}, tr("About"));
    StatusLabel = text(TopPanel, "StatusLabel", {75, 26, 381, 20}, Qt::black, false);
    StatusLabel->setText(QStringLiteral("Prof. Tavrel"));
    Sys = ball(TopPanel, "Sys", "ball_plain", {4, 4, 17, 19}, tr("Minimized/Normal"));
    TopWin = ball(TopPanel, "TopWin", "ball_ontop", {22, 4, 17, 19}, tr("OnTop/Normal"));
    CaptionLabel = text(TopPanel, "CaptionLabel", {85, 8, 361, 52}, Qt::white, true);
    LeftImage = piece(this, "LeftImage", "border_left");
    RightImage = piece(this, "RightImage", "border_right");
    BottomPanel = new QWidget(this);
    BottomPanel->setObjectName(QStringLiteral("BottomPanel"));
    BottomCenterImage = piece(BottomPanel, "BottomCenterImage", "bottom_band");
    BottomCenterImage->setScaledContents(true);
    BottomRightImage = piece(BottomPanel, "BottomRightImage", "bottom_right");
    BottomRightImage->setGeometry(523, 0, 13, 12);
    BottomLeftImage = piece(BottomPanel, "BottomLeftImage", "bottom_left");
    BottomLeftImage->setGeometry(0, 0, 10, 12);
    // Only labels that exist under TopPanel at this point are filtered; one added later needs its
    // own installEventFilter call to take part in dragging or clicking.
    for (QLabel *l : TopPanel->findChildren<QLabel *>())
        l->installEventFilter(this);

    setGeometry(592, 440, 536, 353);
    FormCreate();
    completeFrame();
}

TCForm::~TCForm()
{
    // If the form is destroyed while ShowModal waits, the loop must still end, or its exec would
    // never return.
    if (ModalLoop)
        ModalLoop->quit();
}

void TCForm::setMainForm(TCForm *form) { mainFormRef() = form; }

TCForm *TCForm::mainForm() { return mainFormRef(); }

void TCForm::setAboutOpener(AboutOpener opener) { aboutOpener() = std::move(opener); }

// Blocks until the form is hidden or destroyed, while events go on being handled by the nested
// loop. The earlier modality is put back afterwards, so the same form can later be shown
// non-modally.
void TCForm::ShowModal()
{
    if (isVisible())
        hide(); // modality takes effect on showing
    QPointer<TCForm> self(this);
    const Qt::WindowModality before = windowModality();
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    ModalLoop = &loop;
    show();
    loop.exec(QEventLoop::DialogExec);
    // The form may have been destroyed inside the loop; from here on members can be touched only
    // if it still exists.
    if (!self)
        return;
    // The pointer refers to a local variable of this call, so it must be cleared before returning,
    // or the next hideEvent would use a dead loop.
    ModalLoop = nullptr;
    setWindowModality(before);
}

QRect TCForm::frameClientRect() const
{
    // The margins match alignFrame: 11 left, 13 right, 49 top, 12 bottom. A 536 x 353 window
    // leaves 512 x 292; a rolled-up one gives an empty rectangle instead of a negative size.
    return QRect(11, 49, std::max(0, width() - 24), std::max(0, height() - 61));
}

// Runs at the end of the constructor, and again from a subclass that has since changed the title
// or size. It is safe to repeat because it only overwrites settings.
void TCForm::completeFrame()
{
    applyHintSettings();
    setAttribute(Qt::WA_AlwaysShowToolTips); // hints show over inactive windows too
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(207, 207, 207));
    setPalette(p);
    CaptionLabel->setText(windowTitle());
    // The size SysClick goes back to; it is taken again at each roll-up.
    SavedWidth = width();
    SavedHeight = height();
    // Called directly because Qt holds back the resize event of a hidden window until it is shown.
    alignFrame();
}

void TCForm::FormCreate() { Sys->setPixmap(SysMax); }

void TCForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    alignFrame();
}

// The aligned pieces: title bar on top, bottom bar below, borders between. A window
// shorter than the title bar (rolled up) keeps the bottom bar out of sight below it.
void TCForm::alignFrame()
{
    const int W = width();
    // At height 353 the bottom bar starts at 341 and the borders are 292 high; at height 22 it
    // starts at 49 and the borders have no height.
    const int bottomTop = std::max(49, height() - 12);
    TopPanel->setGeometry(0, 0, W, 49);
    TopImage->setGeometry(0, 0, W, 6);
    BottomPanel->setGeometry(0, bottomTop, W, 12);
    BottomCenterImage->setGeometry(0, 0, W, 12);
    LeftImage->setGeometry(0, 49, 11, bottomTop - 49);
    RightImage->setGeometry(W - 13, 49, 13, bottomTop - 49);
    TopPanelResize();
    BottomPanelResize();
}

// Keeps the right-hand pieces at fixed distances from the right edge. At width 536 the balls land
// at 476, 495 and 514, the places the constructor gave them.
void TCForm::TopPanelResize()
{
    const int W = width();
    const int bar = TopPanel->width();
    CaptionLabel->setGeometry(85, 8, W - 175, 52);
    // Raised above StatusLabel, which it largely overlaps, so a press on most of the status line
    // drags the window too.
    CaptionLabel->raise();
    StatusLabel->setGeometry(75, 26, W - 155, StatusLabel->height());
    TopRightImage->move(bar - TopRightImage->width(), TopRightImage->y());
    // The centre strip is 1024 wide whatever the window's width and runs under the right corner
    // piece, so it has to stay at the back.
    TopCenterImage->lower();
    TopCenterImage->move(TopLeftImage->x() + TopLeftImage->width(), TopCenterImage->y());
    MinImage->move(bar - 41, MinImage->y());
    Helpimage->move(bar - 60, Helpimage->y());
    CloseImage->move(bar - 22, CloseImage->y());
    TopPanel->repaint();
}

void TCForm::BottomPanelResize()
{
    BottomRightImage->move(BottomPanel->width() - BottomRightImage->width(), 0);
    BottomPanel->repaint();
}

void TCForm::showLook(bool active)
{
    TopLeftImage->setPixmap(active ? GetFTopLeftImage : LostFTopLeftImage);
    TopCenterImage->setPixmap(active ? GetFTopCenterImage : LostFTopCenterImage);
    TopRightImage->setPixmap(active ? GetFTopRightImage : LostFTopRightImage);
    if (active)
        TopPanel->repaint();
}

void TCForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) {
        showLook(isActiveWindow());
    } else if (event->type() == QEvent::WindowStateChange && this == mainForm()
               && !(windowState() & Qt::WindowMinimized)) {
        // The list is emptied before any window is restored, so events raised by showNormal cannot
        // alter the list being walked. Windows already restored or destroyed are skipped.
        for (const QPointer<QWidget> &w : std::exchange(minimisedWithMain(), {}))
            if (w && w->isMinimized())
                w->showNormal();
    }
}

// Showing a window activates it, so it is first seen with the active look.
void TCForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for instance on restoring; they must
    // not force activation.
    if (!event->spontaneous()) {
        showLook(true);
        activateWindow();
    }
}

void TCForm::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Restyling marks the hide that TopWinClick causes, which must not end a modal run. The
    // isVisible test does the same for minimising, where Qt still counts the window as visible.
    if (ModalLoop && !Restyling && !isVisible())
        ModalLoop->quit();
}

void TCForm::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted() && this == mainForm())
        QCoreApplication::quit();
}

bool TCForm::eventFilter(QObject *watched, QEvent *event)
{
    if (!isMouseEvent(event->type()) || watched->parent() != TopPanel)
        return QWidget::eventFilter(watched, event);
    auto *e = static_cast<QMouseEvent *>(event);
    using Handler = void (TCForm::*)(QMouseEvent *);
    struct DragSource {
        QLabel *source;
        Handler down, move, up;
    };
    const DragSource sources[] = {
        {CaptionLabel, &TCForm::CaptionLabelMouseDown, &TCForm::CaptionLabelMouseMove, &TCForm::CaptionLabelMouseUp},
        {TopLeftImage, &TCForm::TopLeftImageMouseDown, &TCForm::TopLeftImageMouseMove, &TCForm::TopLeftImageMouseUp},
        {TopRightImage, &TCForm::TopRightImageMouseDown, &TCForm::TopRightImageMouseMove, &TCForm::TopRightImageMouseUp},
    };
    for (const DragSource &d : sources) {
        if (watched != d.source)
            continue;
        switch (event->type()) {
        case QEvent::MouseMove: (this->*d.move)(e); break;
        case QEvent::MouseButtonRelease: (this->*d.up)(e); break;
        // Takes presses and double clicks alike, so the second press of a double click starts a
        // drag afresh.
        default: (this->*d.down)(e); break;
        }
        return true;
    }
    if (routeClick(watched, e))
        return true;
    // The other pieces react to nothing but still take the presses that land on them.
    return event->type() != QEvent::MouseMove;
}

// A click is a left press and release on the same enabled ball; a double click's
// second press arms nothing, so it does not click twice.
bool TCForm::routeClick(QObject *watched, const QMouseEvent *e)
{
    const struct {
        QLabel *button;
        void (TCForm::*click)();
    } balls[] = {
        {CloseImage, &TCForm::CloseImageClick}, {MinImage, &TCForm::MinImageClick},
        {Helpimage, &TCForm::HelpimageClick},   {Sys, &TCForm::SysClick},
        {TopWin, &TCForm::TopWinClick},
    };
    for (const auto &b : balls) {
        if (watched != b.button)
            continue;
        if (e->type() == QEvent::MouseButtonPress && e->button() == Qt::LeftButton)
            ArmedButton = b.button;
        if (e->type() == QEvent::MouseButtonRelease && e->button() == Qt::LeftButton) {
            // The pressed label receives the release even when the cursor has left it, hence the
            // rectangle test: dragging off a ball before letting go cancels the click.
            const bool click = ArmedButton == b.button && b.button->isEnabled()
                && b.button->rect().contains(e->position().toPoint());
            // Disarmed before the handler runs, since a handler can close the window or stay in a
            // modal box for a long time.
            ArmedButton = nullptr;
            if (click)
                (this->*b.click)();
        }
        return true;
    }
    return false;
}

void TCForm::CaptionLabelMouseDown(QMouseEvent *e) { startDrag(CaptionLabel, e); }
void TCForm::CaptionLabelMouseMove(QMouseEvent *e) { followDrag(e); }
void TCForm::CaptionLabelMouseUp(QMouseEvent *) { Dragging = false; }
void TCForm::TopLeftImageMouseDown(QMouseEvent *e) { startDrag(TopLeftImage, e); }
void TCForm::TopLeftImageMouseMove(QMouseEvent *e) { followDrag(e); }
void TCForm::TopLeftImageMouseUp(QMouseEvent *) { Dragging = false; }
void TCForm::TopRightImageMouseDown(QMouseEvent *e) { startDrag(TopRightImage, e); }
void TCForm::TopRightImageMouseMove(QMouseEvent *e) { followDrag(e); }
void TCForm::TopRightImageMouseUp(QMouseEvent *) { Dragging = false; }

void TCForm::startDrag(const QWidget *source, const QMouseEvent *e)
{
    Dragging = true;
    const QPoint at = e->position().toPoint();
    // TopPanel sits at the window's origin, so this sum is the cursor's offset within the window.
    // A press at (10, 5) on CaptionLabel at (85, 8) gives (95, 13); with the cursor at (700, 500)
    // on screen, followDrag moves the window to (605, 487).
    DragOffsetX = at.x() + source->x();
    DragOffsetY = at.y() + source->y();
    // Wayland lets no program place its own window; the compositor drags it instead.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && windowHandle()
        && e->button() == Qt::LeftButton)
        windowHandle()->startSystemMove();
}

void TCForm::followDrag(const QMouseEvent *e)
{
    if (!Dragging || (windowState() & Qt::WindowMaximized))
        return;
    const QPoint cursor = e->globalPosition().toPoint();
    move(cursor.x() - DragOffsetX, cursor.y() - DragOffsetY);
}

void TCForm::CloseImageClick() { close(); }

void TCForm::MinImageClick()
{
    if (this != mainForm()) {
        showMinimized();
        return;
    }
    // Starts a new list, so windows left from an earlier round are not restored by mistake.
    minimisedWithMain().clear();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (!w->isVisible() || (type != Qt::Window && type != Qt::Dialog))
            continue;
        // The main window stays off the list because its own restoring is what triggers the others
        // in changeEvent.
        if (w != this)
            minimisedWithMain().append(w);
        w->showMinimized();
    }
}

void TCForm::HelpimageClick()
{
    // An empty std::function throws when called; without an opener the ball does nothing.
    if (aboutOpener())
        aboutOpener()(this);
}

// Rolls the window up to a 22 x 22 square showing little more than the Sys ball, which starts at x
// 4 and is 17 wide; TopWin starts at 22, just outside. The second click restores the saved size.
void TCForm::SysClick()
{
    RolledUp = !RolledUp;
    if (RolledUp) {
        Sys->setPixmap(SysMin);
        SavedWidth = width();
        SavedHeight = height();
        // A minimum size would stop the window from shrinking to 22 pixels.
        setMinimumSize(0, 0);
        resize(22, height());
        resize(22, 22);
        // At width 22 TopPanelResize puts this ball at x 0, on top of Sys, where it would take the
        // clicks meant for unrolling.
        CloseImage->hide();
        CaptionLabel->hide();
    } else {
        Sys->setPixmap(SysMax);
        resize(SavedWidth, height());
        resize(SavedWidth, SavedHeight);
        CloseImage->show();
        CaptionLabel->show();
    }
}

void TCForm::TopWinClick()
{
    StayOnTop = !StayOnTop;
    TopWin->setPixmap(StayOnTop ? TopMin : TopMax);
    const bool wasVisible = isVisible();
    Restyling = true;
    // Changing a window flag hides the window in Qt, so a visible one has to be shown again.
    // Restyling spans both steps to keep hideEvent from ending ShowModal.
    setWindowFlag(Qt::WindowStaysOnTopHint, StayOnTop);
    if (wasVisible)
        show();
    Restyling = false;
}
