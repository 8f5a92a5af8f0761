#include "forms/Startup.h"

#include "controls/FontPreload.h"
#include "controls/Fonts.h"
#include "controls/Pictures.h"

#include "forms/About.h"
#include "forms/AnswerCovers.h"
#include "forms/CDialog.h"
#include "forms/CUnit.h"
#include "forms/ExampleWindow.h"
#include "forms/Lab.h"
#include "forms/lab/HandErrorsPage.h"
#include "forms/lab/LabState.h"
#include "forms/lab/SheetPage.h"
#include "forms/lab/TracePage.h"
#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "forms/Unit3.h"
#include "forms/Unit4.h"

#include "controls/LogView.h"
#include "core/CodePage.h"
#include "core/Frame.h"
#include "core/SimState.h"

#include <QApplication>
#include <QIcon>

void PrepareApplication()
{
    installFontSubstitutes();
    // The faces' aliases read the system's fonts, which the preload may still be reading.
    awaitFontPreload();
    installFaceAliases();
    QIcon icon;
    icon.addPixmap(picture(QStringLiteral(":/pictures/crc_badge.png")));
    icon.addPixmap(picture(QStringLiteral(":/pictures/crc_badge16.png")));
    QApplication::setWindowIcon(icon);
}

namespace {
// The worked examples' own-frame figures read the main window: the encoding one its
// data and word, the checking one the frame in transit.
void followMainWindow(OwnFrameSwitch *encoding, OwnFrameSwitch *checking)
{
    // Both functions read Form1 when they are called, not now, so the examples get the setting of
    // that moment.
    encoding->source = [] {
        return OwnFrameInput{Form1->generatorWord(), crc8::toCodePage(Form1->Edit1->text())};
    };
    checking->source = [] {
        const crc8::SimState &s = crc8::simulatorState();
        // Data and CRC byte together, so 3 data bytes give 4. Without an encoded frame, as after
        // SBSetDataClick(), the array is empty.
        return OwnFrameInput{Form1->generatorWord(),
                             s.FrameEncoded ? crc8::frameBytes(s, s.DataLength + 1) : QByteArray()};
    };
}

LabState *labState = nullptr; // made with the windows, before the first send

void stepDone(const char *step)
{
    if (createWindowsStep)
        createWindowsStep(step);
}
} // namespace

// The functions set here capture lab and main as plain pointers, so neither may be called once one
// of the two is gone.
void linkLab(TFormLab *lab, TForm1 *main)
{
    QObject::connect(main, &TForm1::frameSent, lab, &TFormLab::frameSent);
    lab->state().setMissLog(&main->Memo1->log());
    lab->link().readSetting = [main] {
        // generatorWord() rather than GetGenPoly(), which would also rewrite StaticText3 on the
        // main window.
        return LabSetting{main->generatorWord(), crc8::toCodePage(main->Edit1->text()), main->errorSetting()};
    };
    lab->link().send = [main] { main->BSendClick(); };
    // Positions count from 0 at the left of the frame, and those outside it are skipped.
    // sendWithFlips() does not emit frameSent and adds no record to the log.
    lab->link().sendDamaged = [main](const std::vector<int> &positions) { main->sendWithFlips(positions); };
    // A lesson sheet that asks for it covers what would give its answers away.
    auto *covers = new AnswerCovers(lab);
    lab->link().hideAnswers = [main, lab, covers](const HiddenAnswers &hide) {
        // The list is built afresh at each call, so with neither flag set an empty one is passed
        // on.
        QList<AnswerCovers::Target> targets;
        if (hide.crc) {
            // Object names of the fields where the main window shows the CRC or a frame that
            // contains it. They are plain strings: the compiler will not notice when a widget is
            // renamed in the layout.
            for (const char *name : {"LabelCRC", "Label2", "Edit2", "Edit6", "Edit5", "Label8", "Edit4"})
                targets.push_back({main, QString::fromLatin1(name)});
        }
        if (hide.missChance) {
            for (const char *path : {"ExpectedPage/GroupExpected", "PredictPage/LabelOutcome",
                                     "PredictPage/TextAnswer", "ComparePage/TabsCompare"})
                targets.push_back({lab, QString::fromLatin1(path)});
        }
        // A lambda in a free function has no tr() of its own, so the translation context is named
        // here.
        covers->setTargets(targets, QCoreApplication::translate("AnswerCovers", "练习单打开时隐藏"));
    };
    QObject::connect(lab->Tabs, &QTabWidget::currentChanged, covers, &AnswerCovers::rescan);
    lab->link().showPage = [lab](const QString &name) {
        // The pages that help with a sheet's items, built if they were not yet.
        LabPage *page = nullptr;
        if (name == u"HandErrorsPage")
            page = lab->page<HandErrorsPage>();
        else if (name == u"TracePage")
            page = lab->page<TracePage>();
        // An unknown name leaves page null and the tabs as they are. The tab is found by ancestry
        // because the page lies somewhere inside the tab's widget; isAncestorOf() is false for the
        // widget itself.
        for (int i = 0; page && i < lab->Tabs->count(); ++i) {
            if (lab->Tabs->widget(i)->isAncestorOf(page))
                lab->Tabs->setCurrentIndex(i);
        }
    };
    main->labWindow = [lab] { return lab; };
}

TFormLab *labWindow()
{
    // Before CreateWindows() and after DestroyWindows() the pointers are null, so no lab is built
    // then.
    if (!FormLab && Form1 && labState) {
        FormLab = new TFormLab(nullptr, labState);
        FormLab->setObjectName(QStringLiteral("FormLab"));
        linkLab(FormLab, Form1);
    }
    return FormLab;
}

void CreateWindows()
{
    TCForm::setAboutOpener(&TAboutBox::openFor);

    // The first window made is the main window; the others are made hidden.
    Form1 = new TForm1(nullptr);
    TCForm::setMainForm(Form1);
    stepDone("main window");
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
    // Needs Form2 and Form3 to exist already.
    followMainWindow(Form2->OwnFrameView, Form3->OwnFrameView);
    stepDone("hidden windows");

    // The lab follows every send from here on; its window waits until it is opened.
    labState = new LabState;
    // The state is given the address of a log that belongs to Form1, so it has to be deleted
    // before Form1.
    labState->setMissLog(&Form1->Memo1->log());
    QObject::connect(Form1, &TForm1::frameSent, labState, &LabState::frameSent);
    Form1->labWindow = [] { return labWindow(); };

    // The windows have no parent; they go with the application.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, &DestroyWindows);

    Form1->show();
    stepDone("shown");
}

// Runs in the reverse order of creation, with Form1 last because the others read from it. Deleting
// a null pointer does nothing, so a lab that was never opened, or a second call, needs no special
// case.
void DestroyWindows()
{
    delete FormLab;
    FormLab = nullptr;
    delete labState;
    labState = nullptr;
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
}

bool openStudentSheet(const QString &path)
{
    TFormLab *lab = labWindow();
    SheetPage *page = lab ? lab->page<SheetPage>() : nullptr;
    if (!page)
        return false;
    // The lab is shown before the sheet is tried, so it stays open even when the result is false.
    lab->show();
    return page->openForStudent(path) != nullptr;
}
