#pragma once
// The receiver's worked example: the code 313272H ("12" and its CRC byte) divided by
// 107H leaves 00H, so the code arrived undamaged. Fixed teaching material, like the
// sender's example: it does not follow the main window. The controls are those of
// resources/Unit3.ui; Image1 shows the long division, drawn from its rows.
#include <QWidget>

#include "ui_Unit3.h"

class OwnFrameSwitch;

class TForm3 : public QWidget, public Ui::TForm3
{
    Q_OBJECT
public:
    explicit TForm3(QWidget *owner = nullptr);
    ~TForm3() override;

    // The switch between the fixed example and the student's own frame.
    OwnFrameSwitch *OwnFrameView = nullptr;
};

extern TForm3 *Form3;
