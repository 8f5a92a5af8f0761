#pragma once
// The reference listing: the byte-wise CRC-8 routines with generator 107H, read-only,
// in the dialog frame. Made once at start-up and shown and hidden from then on. Its one
// control, Memo1, comes from resources/Unit4.ui; its code from core/Listing.
#include "forms/CDialog.h"

#include "ui_Unit4.h"

class TForm4 : public TCDialogForm, public Ui::TForm4
{
    Q_OBJECT
public:
    explicit TForm4(QWidget *owner = nullptr);
    ~TForm4() override;

protected:
    void resizeEvent(QResizeEvent *event) override;
};

extern TForm4 *Form4;
