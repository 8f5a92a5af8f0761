#include "forms/Unit2.h"

#include "controls/Placement.h"
#include "controls/DivisionFigure.h"
#include "controls/Fonts.h"
#include "forms/ExampleWindow.h"
#include "core/Crc8.h"
#include "core/LongDivision.h"
#include "ui_Unit2.h"

#include <QScreen>
#include <QShowEvent>

using namespace Qt::StringLiterals;

TForm2 *Form2 = nullptr;

TForm2::TForm2(QWidget *owner)
    : QWidget(owner, kExampleWindowFlags)
{
    Ui::TForm2 ui;
    ui.setupUi(this);
    Image1 = ui.Image1;
    Label1 = ui.Label1;
    Label3 = ui.Label3;
    Label5 = ui.Label5;
    Label6 = ui.Label6;
    Image2 = ui.Image2;
    Image3 = ui.Image3;
    Image4 = ui.Image4;
    Image5 = ui.Image5;

    dressExampleWindow(this, QSize(327, 321));
    for (QLabel *label : {Label1, Label3, Label5, Label6})
        fitLineHeight(label);

    const auto division = crc8::divide(crc8::kGen107, crc8::encodingDividend(QByteArrayLiteral("12")));
    Image1->setPixmap(QPixmap::fromImage(renderDivisionFigure(division, FigureGeometry::encoding(), 8)));
}

TForm2::~TForm2()
{
    if (Form2 == this)
        Form2 = nullptr;
}

void TForm2::showEvent(QShowEvent *event)
{
    // Centred the first time only; afterwards it comes back where the user left it.
    if (!shownBefore && !event->spontaneous()) {
        shownBefore = true;
        centreOnScreen(this);
    }
    QWidget::showEvent(event);
}
