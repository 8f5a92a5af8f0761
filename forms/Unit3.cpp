#include "forms/Unit3.h"

#include "controls/Placement.h"
#include "controls/DivisionFigure.h"
#include "controls/Fonts.h"
#include "forms/ExampleWindow.h"
#include "core/Crc8.h"
#include "core/LongDivision.h"
#include "ui_Unit3.h"

#include <QScreen>
#include <QShowEvent>

using namespace Qt::StringLiterals;

TForm3 *Form3 = nullptr;

TForm3::TForm3(QWidget *owner)
    : QWidget(owner, kExampleWindowFlags)
{
    Ui::TForm3 ui;
    ui.setupUi(this);
    Image1 = ui.Image1;
    Label1 = ui.Label1;
    Image2 = ui.Image2;
    Label3 = ui.Label3;
    Image3 = ui.Image3;
    Label5 = ui.Label5;
    Image4 = ui.Image4;
    Label6 = ui.Label6;
    Label7 = ui.Label7;
    Image5 = ui.Image5;
    Label2 = ui.Label2;
    Label4 = ui.Label4;

    dressExampleWindow(this, QSize(367, 354));
    Label3->setFont(layoutFont(u"宋体"_s, 15));
    Label4->setFont(layoutFont(u"宋体"_s, 15));
    for (QLabel *label : {Label1, Label2, Label3, Label4, Label5, Label6, Label7})
        fitLineHeight(label);

    const auto division = crc8::divide(crc8::kGen107, crc8::checkDividend(QByteArrayLiteral("12"), crc8::kGen107));
    Image1->setPixmap(QPixmap::fromImage(renderDivisionFigure(division, FigureGeometry::decoding())));
}

TForm3::~TForm3()
{
    if (Form3 == this)
        Form3 = nullptr;
}

void TForm3::showEvent(QShowEvent *event)
{
    // Centred the first time only; afterwards it comes back where the user left it.
    if (!shownBefore && !event->spontaneous()) {
        shownBefore = true;
        centreOnScreen(this);
    }
    QWidget::showEvent(event);
}
