#include "forms/Unit4.h"

#include "controls/Placement.h"
#include "controls/Fonts.h"

TForm4 *Form4 = nullptr;

TForm4::TForm4(QWidget *owner)
    : TCDialogForm(owner)
{
    setupUi(this);
    Memo1->setFont(layoutFont(QStringLiteral("Courier New"), 13));
    completeFrame();
    Memo1->setGeometry(frameClientRect());
    centreWhenShown(this);
}

TForm4::~TForm4() = default;

void TForm4::resizeEvent(QResizeEvent *event)
{
    TCDialogForm::resizeEvent(event);
    Memo1->setGeometry(frameClientRect());
}
