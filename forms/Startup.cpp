#include "forms/Startup.h"

#include "forms/CDialog.h"
#include "forms/CUnit.h"
#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "forms/Unit3.h"

#include <QCoreApplication>

TCDialogForm *CDialogForm = nullptr;
TCForm *CForm = nullptr;

void CreateWindows()
{
    // The first window made is the main window; the others are made hidden.
    Form1 = new TForm1(nullptr);
    Form2 = new TForm2(nullptr);
    Form3 = new TForm3(nullptr);
    // TODO(merge): Form4 and AboutBox are created here, in this order.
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
        delete Form3;
        Form3 = nullptr;
        delete Form2;
        Form2 = nullptr;
        delete Form1;
        Form1 = nullptr;
    });

    Form1->show();
}
