#include "forms/Startup.h"

#include "forms/About.h"
#include "forms/CDialog.h"
#include "forms/CUnit.h"
#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "forms/Unit3.h"
#include "forms/Unit4.h"

#include <QCoreApplication>

void CreateWindows()
{
    TCForm::setAboutOpener(&TAboutBox::openFor);

    // The first window made is the main window; the others are made hidden.
    Form1 = new TForm1(nullptr);
    TCForm::setMainForm(Form1);
    Form2 = new TForm2(nullptr);
    Form2->setObjectName(QStringLiteral("Form2"));
    Form3 = new TForm3(nullptr);
    Form3->setObjectName(QStringLiteral("Form3"));
    Form4 = new TForm4(nullptr);
    Form4->setObjectName(QStringLiteral("Form4"));
    AboutBox = new TAboutBox(nullptr);
    AboutBox->setObjectName(QStringLiteral("AboutBox"));
    CDialogForm = new TCDialogForm(nullptr);
    CDialogForm->setObjectName(QStringLiteral("CDialogForm"));
    CForm = new TCForm(nullptr);
    CForm->setObjectName(QStringLiteral("CForm"));

    // The windows have no parent; they go with the application.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] {
        delete CForm;
        CForm = nullptr;
        delete CDialogForm;
        CDialogForm = nullptr;
        delete AboutBox;
        AboutBox = nullptr;
        delete Form4;
        Form4 = nullptr;
        delete Form3;
        Form3 = nullptr;
        delete Form2;
        Form2 = nullptr;
        delete Form1;
        Form1 = nullptr;
    });

    Form1->show();
}
