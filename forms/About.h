#pragma once
// The About box: title, version, systems, author line and the two author links, in the
// dialog frame. Each opening makes a fresh modal box, centred on the screen. The
// controls are those of resources/About.ui, public under their layout names.
#include "forms/CDialog.h"

#include "ui_About.h"

class TAboutBox : public TCDialogForm, public Ui::TAboutBox
{
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *owner = nullptr);
    ~TAboutBox() override;

    // A fresh box owned by `owner`, shown modally and destroyed once it is closed: what
    // the About ball of the title bar opens.
    //
    //   TCForm::setAboutOpener(&TAboutBox::openFor);
    static void openFor(TCForm *owner);

    void www1Click();
    void Email1Click();
};

extern TAboutBox *AboutBox;
