#pragma once
// The skinned window frame: a borderless window dressed in a picture title bar,
// picture borders and small ball buttons (roll-up, stay on top, About, minimise,
// close), dragged by its title bar.
//
// A derived window builds its own controls after this constructor has made the
// frame pieces (so its controls lie in front of them) and then calls completeFrame():
//
//   TForm4::TForm4(QWidget *owner) : TCDialogForm(owner) { ui.setupUi(this); completeFrame(); }
//
// The pieces are plain labels; the frame watches their mouse events and routes them to
// the handlers below, so a press lands on the frontmost piece as it does on screen.
#include <QPixmap>
#include <QWidget>

#include <functional>

class QEventLoop;
class QLabel;
class QMouseEvent;

class TCForm : public QWidget
{
    Q_OBJECT
public:
    explicit TCForm(QWidget *owner = nullptr);
    ~TCForm() override;

    // Shows the window application-modal and returns when it is closed or hidden.
    void ShowModal();

    // Frame pieces, each also findable by its objectName.
    QWidget *TopPanel = nullptr;
    QLabel *TopCenterImage = nullptr;
    QLabel *TopLeftImage = nullptr;
    QLabel *TopRightImage = nullptr;
    QLabel *MinImage = nullptr;
    QLabel *CloseImage = nullptr;
    QLabel *TopImage = nullptr;
    QLabel *Helpimage = nullptr;
    QLabel *StatusLabel = nullptr;
    QLabel *CaptionLabel = nullptr;
    QLabel *Sys = nullptr;
    QLabel *TopWin = nullptr;
    QLabel *LeftImage = nullptr;
    QLabel *RightImage = nullptr;
    QWidget *BottomPanel = nullptr;
    QLabel *BottomCenterImage = nullptr;
    QLabel *BottomRightImage = nullptr;
    QLabel *BottomLeftImage = nullptr;

    // Pictures the pieces take copies of: the title bar's two looks and the toggled balls.
    QPixmap GetFTopLeftImage, GetFTopCenterImage, GetFTopRightImage;
    QPixmap LostFTopLeftImage, LostFTopCenterImage, LostFTopRightImage;
    QPixmap SysMax, SysMin, TopMax, TopMin;

    bool Dragging = false;
    int DragOffsetX = 0; // press point relative to the window's left edge
    int DragOffsetY = 0; // ... and to its top edge
    int SavedWidth = 0;  // size to restore when a roll-up ends
    int SavedHeight = 0;

    // Process-wide toggles shared by every skinned window.
    static bool RolledUp;
    static bool StayOnTop;

    // The main window: its close ends the program, its minimise takes every window along.
    static void setMainForm(TCForm *form);
    static TCForm *mainForm();

    // What the About ball opens, handed the window whose ball was clicked. Start-up sets
    // it, since the About box is itself a skinned window; until then the ball does nothing.
    using AboutOpener = std::function<void(TCForm *owner)>;
    static void setAboutOpener(AboutOpener opener);

    // The part of the window inside the frame pieces (49 top, 12 bottom, 11 left, 13 right).
    QRect frameClientRect() const;

    void FormCreate();
    void TopPanelResize();
    void BottomPanelResize();
    void CaptionLabelMouseDown(QMouseEvent *e);
    void CaptionLabelMouseMove(QMouseEvent *e);
    void CaptionLabelMouseUp(QMouseEvent *e);
    void TopLeftImageMouseDown(QMouseEvent *e);
    void TopLeftImageMouseMove(QMouseEvent *e);
    void TopLeftImageMouseUp(QMouseEvent *e);
    void TopRightImageMouseDown(QMouseEvent *e);
    void TopRightImageMouseMove(QMouseEvent *e);
    void TopRightImageMouseUp(QMouseEvent *e);
    void CloseImageClick();
    void MinImageClick();
    void HelpimageClick();
    void SysClick();
    void TopWinClick();

protected:
    // Finishes the frame once the derived window's own controls exist: application hint
    // settings, background colour, the caption copied into CaptionLabel, the saved size.
    void completeFrame();

    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void alignFrame();
    void showLook(bool active);
    void startDrag(const QWidget *source, const QMouseEvent *e);
    void followDrag(const QMouseEvent *e);
    bool routeClick(QObject *watched, const QMouseEvent *e);

    QEventLoop *ModalLoop = nullptr;
    QObject *ArmedButton = nullptr; // the ball a left press went down on
    bool Restyling = false;         // a window-flag change hides and re-shows the window
};

extern TCForm *CForm;
