#include "forms/Unit4.h"

#include "controls/Placement.h"
#include "controls/Fonts.h"
#include "ui_Unit4.h"

#include <QScreen>
#include <QShowEvent>

TForm4 *Form4 = nullptr;

TForm4::TForm4(QWidget *owner)
    : TCDialogForm(owner)
    , ui(std::make_unique<Ui::TForm4>())
{
    ui->setupUi(this);
    Memo1 = ui->Memo1;
    Memo1->setFont(layoutFont(QStringLiteral("Courier New"), 13));
    completeFrame();
    Memo1->setGeometry(frameClientRect());
}

TForm4::~TForm4() = default;

void TForm4::resizeEvent(QResizeEvent *event)
{
    TCDialogForm::resizeEvent(event);
    Memo1->setGeometry(frameClientRect());
}

void TForm4::showEvent(QShowEvent *event)
{
    if (!Placed) {
        centreOnScreen(this);
        Placed = true;
    }
    TCDialogForm::showEvent(event);
}
