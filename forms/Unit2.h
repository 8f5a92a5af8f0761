#pragma once
// The sender's worked example: "12" (3132H) and eight zero bits divided by 107H, the
// remainder 72H being the CRC byte that is appended. It is fixed teaching material and
// does not follow the generator or data chosen in the main window. The controls are
// those of resources/Unit2.ui; Image1 shows the long division, drawn from its rows.
#include <QWidget>

#include "ui_Unit2.h"

class OwnFrameSwitch;

class TForm2 : public QWidget, public Ui::TForm2
{
    Q_OBJECT
public:
    explicit TForm2(QWidget *owner = nullptr);
    ~TForm2() override;

    // The switch between the fixed example and the student's own frame.
    OwnFrameSwitch *OwnFrameView = nullptr;
};

extern TForm2 *Form2;
