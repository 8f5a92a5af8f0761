#pragma once
// The skinned window frame: a borderless window dressed in a picture title bar,
// picture borders and small ball buttons (roll-up, stay on top, About, minimise,
// close), dragged by its title bar.
//
// A derived window builds its own controls after this constructor has made the
// frame pieces (so its controls lie in front of them) and then calls completeFrame():
//
//   TForm4::TForm4(QWidget *owner) : TCDialogForm(owner) { ui.setupUi(this); completeFrame(); }
#include <QWidget>

class QLabel;

class TCForm : public QWidget
{
    Q_OBJECT
public:
    explicit TCForm(QWidget *owner = nullptr);
    ~TCForm() override;

    // Shows the window application-modal and returns when it is closed.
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

    // Process-wide toggles shared by every skinned window.
    static bool RolledUp;
    static bool StayOnTop;

    // The part of the window inside the frame pieces (49 top, 12 bottom, 11 left, 13 right).
    QRect frameClientRect() const;

protected:
    // Finishes the frame once the derived window's own controls exist: application hint
    // settings, background colour, the caption copied into CaptionLabel, the saved size.
    void completeFrame();

    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutFrame();
};
