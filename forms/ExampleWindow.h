#pragma once
// What the two worked-example windows share: a fixed system frame with only the close
// button, a white background, the window font, no say over when the program ends, and
// a place in the middle of the screen the first time they are shown.
#include <QWidget>

inline constexpr Qt::WindowFlags kExampleWindowFlags = Qt::Window | Qt::WindowTitleHint
    | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint;

void dressExampleWindow(QWidget *window, QSize clientSize);

class QLabel;

// The pointers both worked examples draw on their fixed figure: two hands down, one up
// and an arrow to the left.
void showPointers(QLabel *downFirst, QLabel *downSecond, QLabel *up, QLabel *left);

// The two-state switch of an example window between its fixed example (the default,
// as drawn from the start) and the division of the student's own frame, drawn by the
// same figure rule. While the own frame is shown, the fixed example's controls are
// hidden, the window grows to the figure (up to a limit, then the figure scrolls) and
// the figure follows the main window at most five times a second.
//
//   m_own = new OwnFrameSwitch(this, crc8::FrameStep::Encoding, {Image1, Label1, ...},
//                              {CheckOwnFrame, OwnFramePane, LabelOwnFrame, ScrollOwnFrame, ImageOwnFrame});
#include "core/LongDivision.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPoint>

#include <functional>

class QCheckBox;
class QLabel;
class QScrollArea;
class QTimer;

// What the figure divides: the generator word and the data (encoding) or the frame in
// transit (checking); empty bytes when there is none.
struct OwnFrameInput {
    int generator = 0x107;
    QByteArray bytes;
};

struct OwnFrameControls {
    QCheckBox *toggle;
    QWidget *pane;       // holds the caption and the scrolling figure
    QLabel *caption;
    QScrollArea *scroll;
    QLabel *figure;
};

class OwnFrameSwitch : public QObject
{
    Q_OBJECT
public:
    OwnFrameSwitch(QWidget *window, crc8::FrameStep step, QList<QWidget *> fixedExample, OwnFrameControls controls);

    // Set by start-up to read the main window; until then there is no frame.
    std::function<OwnFrameInput()> source = [] { return OwnFrameInput{}; };

    // Redraws the own frame's figure if what it divides has changed.
    void refresh();

private:
    void apply(bool own);
    QString captionText(const crc8::FrameDivision &d, const OwnFrameInput &f) const;

    QWidget *m_window;
    crc8::FrameStep m_step;
    QList<QWidget *> m_fixed;
    OwnFrameControls m_c;
    QSize m_fixedSize;
    QPoint m_togglePos;
    QTimer *m_follow;
    OwnFrameInput m_drawn;
    bool m_hasDrawn = false;
};
