/*
 * Computes the sender's worked division when the window is built and paints it into a picture, so
 * the figure comes from the division code itself.
 */
#include "forms/Unit2.h"

#include "controls/DivisionFigure.h"
#include "controls/Fonts.h"
#include "forms/ExampleWindow.h"
#include "core/Crc8.h"
#include "core/LongDivision.h"

using namespace Qt::StringLiterals;

TForm2 *Form2 = nullptr;

TForm2::TForm2(QWidget *owner)
    : QWidget(owner, kExampleWindowFlags)
{
    // Creates the controls, so it must run before any line below uses their pointers.
    setupUi(this);
    showPointers(Image2, Image3, Image4, Image5);

    dressExampleWindow(this, QSize(327, 321));
    for (QLabel *label : {Label1, Label3, Label5, Label6})
        fitLineHeight(label);

    const auto division = crc8::divide(crc8::kGen107, crc8::encodingDividend(QByteArrayLiteral("12")));
    Image1->setPixmap(QPixmap::fromImage(renderDivisionFigure(division, FigureGeometry::encoding(), 8)));

    OwnFrameView = new OwnFrameSwitch(this, crc8::FrameStep::Encoding, {Image1, Label1, Label3, Label5, Label6, Image2, Image3, Image4, Image5},
                                      {CheckOwnFrame, OwnFramePane, LabelOwnFrame, ScrollOwnFrame, ImageOwnFrame});
}

TForm2::~TForm2()
{
    // Destroying a second instance leaves the global alone; destroying the registered one leaves
    // null, not a dangling pointer.
    if (Form2 == this)
        Form2 = nullptr;
}
