/*
 * Builds the receiver's example like the sender's, but divides the data with its CRC byte attached
 * instead of eight zero bits.
 */
#include "forms/Unit3.h"

#include "controls/DivisionFigure.h"
#include "controls/Fonts.h"
#include "forms/ExampleWindow.h"
#include "core/Crc8.h"
#include "core/LongDivision.h"

using namespace Qt::StringLiterals;

TForm3 *Form3 = nullptr;

TForm3::TForm3(QWidget *owner)
    : QWidget(owner, kExampleWindowFlags)
{
    setupUi(this);
    showPointers(Image2, Image3, Image4, Image5);

    dressExampleWindow(this, QSize(367, 354));
    Label3->setFont(layoutFont(u"宋体"_s, 15));
    Label4->setFont(layoutFont(u"宋体"_s, 15));
    for (QLabel *label : {Label1, Label2, Label3, Label4, Label5, Label6, Label7})
        fitLineHeight(label);

    // The generator goes in twice, once to form the CRC byte and once as divisor; both must be the
    // same word, or 313272H would no longer be sure to leave 00H.
    const auto division = crc8::divide(crc8::kGen107, crc8::checkDividend(QByteArrayLiteral("12"), crc8::kGen107));
    Image1->setPixmap(QPixmap::fromImage(renderDivisionFigure(division, FigureGeometry::decoding())));

    OwnFrameView = new OwnFrameSwitch(
        this, crc8::FrameStep::Checking,
        {Image1, Label1, Image2, Label3, Image3, Label5, Image4, Label6, Label7, Image5, Label2, Label4},
        {CheckOwnFrame, OwnFramePane, LabelOwnFrame, ScrollOwnFrame, ImageOwnFrame});
}

TForm3::~TForm3()
{
    // The comparison keeps Form3 valid when some other instance is destroyed.
    if (Form3 == this)
        Form3 = nullptr;
}
