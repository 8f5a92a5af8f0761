#pragma once
// The reference listing: the byte-wise CRC-8 routines with generator 107H, read-only,
// in the dialog frame. Made once at start-up and shown and hidden from then on.
#include "forms/CDialog.h"

#include <memory>

class QPlainTextEdit;
namespace Ui {
class TForm4;
}

class TForm4 : public TCDialogForm
{
    Q_OBJECT
public:
    explicit TForm4(QWidget *owner = nullptr);
    ~TForm4() override;

    QPlainTextEdit *Memo1 = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::TForm4> ui;
    bool Placed = false; // centred on its first showing only; afterwards it stays put
};

extern TForm4 *Form4;
