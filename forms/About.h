#pragma once
// The About box: title, version, systems, author line and the two author links, in the
// dialog frame. Each opening makes a fresh modal box, centred on the screen.
#include "forms/CDialog.h"
#include "ui_About.h"

class TAboutBox : public TCDialogForm, public Ui::TAboutBox
{
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *owner = nullptr);
    ~TAboutBox() override;

    void www1Click();
    void Email1Click();

protected:
    void showEvent(QShowEvent *event) override;
};

extern TAboutBox *AboutBox;
