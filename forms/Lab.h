#pragma once
// The lab window: what the simulator shows set against the theory, one page a tab.
// The window itself only hosts its pages (forms/lab/), feeds them the main window's
// sends and setting, and runs one refresh timer for all of them: per send a page only
// counts or keeps (O(1)), and it redraws at most ten times a second, so the lab does
// not slow continuous sending.
//
// It knows the main window only through its LabLink, which start-up fills in (see
// linkLab() in forms/Startup.h). One instance, made at start-up and shown and hidden
// from then on. It can be resized from its first size up; the pages take the room. It
// opens beside the main window, or where the user last left it, and carries the
// program's zoom choice under its tabs. Where the screen is too narrow for both windows
// it narrows, down to kLeastSize, and leaves the main window's working controls in view.
//
//   FormLab = new TFormLab(nullptr);
//   linkLab(FormLab, Form1);
#include "forms/CDialog.h"

#include "forms/lab/LabPage.h"
#include "ui_Lab.h"

#include <vector>

class QSizeGrip;
class QTimer;
class ExpectedPage;
class MissesPage;
class ProfilePage;
class ExperimentPage;
class ZoomChoice;

class TFormLab : public TCDialogForm, public Ui::TFormLab
{
    Q_OBJECT
public:
    explicit TFormLab(QWidget *owner = nullptr);
    ~TFormLab() override;

    // What the lab reads of the main window. Fill it in before the first show.
    LabLink &link() { return m_link; }

    // A new tab, titled with the page's window title; the lab owns the page.
    void addPage(LabPage *page);
    const std::vector<LabPage *> &pages() const { return m_pages; }

    ExpectedPage *expectedPage() const { return m_expected; }
    MissesPage *missesPage() const { return m_missesPage; }
    ProfilePage *profilePage() const { return m_profile; }
    ExperimentPage *experimentPage() const { return m_experiment; }

    // Brings every page up to date now, as the next tick of the timer would.
    void refresh();

    static constexpr int kRefreshMs = 100; // at most ten redraws a second
    static constexpr QSize kFirstSize{740, 600};
    // Narrowed beside the main window on a small screen; the pages lie in one column.
    static constexpr QSize kLeastSize{420, 600};

    // The part of the main window the lab leaves uncovered, in the main window's own
    // coordinates: the data field, Send, Nonstop, the error buttons and the lamp.
    static QRect keepInView(const QWidget *mainWindow);

public Q_SLOTS:
    void frameSent(const crc8::SendOutcome &outcome);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void keepTimerFor(bool shown);

    LabLink m_link;
    std::vector<LabPage *> m_pages;
    QTimer *m_refresh = nullptr;
    QSizeGrip *m_grip = nullptr;
    ZoomChoice *m_zoom = nullptr;
    ExpectedPage *m_expected = nullptr;
    MissesPage *m_missesPage = nullptr;
    ProfilePage *m_profile = nullptr;
    ExperimentPage *m_experiment = nullptr;
};

extern TFormLab *FormLab;
