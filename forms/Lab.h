#pragma once
// The lab window: what the simulator shows set against the theory, one page a tab.
// The window itself only hosts its pages (forms/lab/), feeds them the main window's
// sends and setting, and runs one refresh timer: per send a page only keeps (O(1)), and
// the page in view (and a busy one) redraws at most ten times a second, so the lab does
// not slow continuous sending.
//
// Nothing of it is built before it is needed: start-up makes the window when the user
// first opens it, and the window builds a page when its tab is first selected. What
// must follow every send from the program's start lives in the LabState start-up made,
// which the pages read. It knows the main window only through its LabLink, which
// start-up fills in (see linkLab() in forms/Startup.h). Once built it is shown and
// hidden, never rebuilt, so its pages keep their state. It can be resized from its
// first size up; the pages take the room. It opens beside the main window, or where the
// user last left it, and carries the program's zoom choice under its tabs.
//
//   FormLab = new TFormLab(nullptr, state);   // state: start-up's LabState
//   linkLab(FormLab, Form1);
#include "forms/CDialog.h"

#include "forms/lab/LabPage.h"
#include "forms/lab/LabState.h"
#include "ui_Lab.h"

#include <QCoreApplication>

#include <functional>
#include <memory>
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
    // `state` has heard every send since start-up and outlives the window; without one
    // the lab keeps a state of its own, filled from frameSent() (a lab made by a test).
    explicit TFormLab(QWidget *owner = nullptr, LabState *state = nullptr);
    ~TFormLab() override;

    // What the lab reads of the main window. Fill it in before the first show.
    LabLink &link() { return m_link; }
    LabState &state() { return *m_state; }

    // A page built when its tab is first selected: one line in the constructor,
    //   addPage<TracePage>("逐位追踪");
    // with the page's window title as its layout (resources/lab/TracePage.ui, whose
    // class is named as the page's) gives it, shown in that layout's translation.
    template <class Page> void addPage(const char *layoutTitle)
    {
        addPage(QCoreApplication::translate(Page::staticMetaObject.className(), layoutTitle),
                &Page::staticMetaObject, [] { return new Page; });
    }
    // A page built now, titled with its window title; the lab owns it.
    void addPage(LabPage *page);

    int pageCount() const { return int(m_entries.size()); }
    // The page of tab i, built now if it was not yet; null for no such tab.
    LabPage *page(int i);
    // The first page of that class, built now if it was not yet.
    template <class Page> Page *page()
    {
        for (std::size_t i = 0; i < m_entries.size(); ++i)
            if (m_entries[i].kind == &Page::staticMetaObject)
                return static_cast<Page *>(page(int(i)));
        return nullptr;
    }
    // The pages built so far, in tab order.
    std::vector<LabPage *> builtPages() const;

    ExpectedPage *expectedPage();
    MissesPage *missesPage();
    ProfilePage *profilePage();
    ExperimentPage *experimentPage();

    // Brings every page built so far up to date now. The timer brings the page in view
    // and the busy ones.
    void refresh();

    static constexpr int kRefreshMs = 100; // at most ten redraws a second
    static constexpr QSize kFirstSize{740, 600};

public Q_SLOTS:
    void frameSent(const crc8::SendOutcome &outcome);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Entry {
        const QMetaObject *kind = nullptr;
        std::function<LabPage *()> make; // empty once built
        QWidget *tab = nullptr;          // holds the page once it is built
        LabPage *page = nullptr;
    };
    void addPage(const QString &title, const QMetaObject *kind, std::function<LabPage *()> make);
    void attach(LabPage *page);
    void refreshShown();
    void keepTimerFor(bool shown);
    LabSetting currentSetting() const;

    LabLink m_link;
    std::unique_ptr<LabState> m_ownState;
    LabState *m_state = nullptr;
    std::vector<Entry> m_entries;
    QTimer *m_refresh = nullptr;
    QSizeGrip *m_grip = nullptr;
    ZoomChoice *m_zoom = nullptr;
};

extern TFormLab *FormLab;
