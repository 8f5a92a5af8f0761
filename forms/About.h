#pragma once
// The About box: title, version, systems, author line and the two author links, in the
// dialog frame. Each opening makes a fresh modal box, centred on the screen.
#include "forms/CDialog.h"

#include <memory>

class QToolButton;
namespace Ui {
class TAboutBox;
}

class TAboutBox : public TCDialogForm
{
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *owner = nullptr);
    ~TAboutBox() override;

    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label4 = nullptr;
    QToolButton *SBWWW = nullptr;
    QToolButton *SBEmail = nullptr;
    QLabel *Image2 = nullptr;

    void www1Click();
    void Email1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::TAboutBox> ui;
};

extern TAboutBox *AboutBox;
