#include "forms/Unit4.h"

#include "controls/Placement.h"
#include "controls/Fonts.h"
#include "core/Listing.h"

TForm4 *Form4 = nullptr;

TForm4::TForm4(QWidget *owner)
    : TCDialogForm(owner)
{
    setupUi(this);
    // The face before the text, which is laid out as it is set: in the window's face it
    // would be laid out once more for nothing.
    Memo1->setFont(layoutFont(QStringLiteral("Courier New"), 13));
    // The title line is the reader's language; the code under it is the same for all.
    Memo1->setPlainText(tr("CRC-8编码计算－参考代码") + u'\n' + crc8::referenceListing().join(u'\n'));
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
