#include "forms/Lab.h"

#include "controls/Fonts.h"
#include "controls/Placement.h"
#include "forms/Settings.h"
#include "forms/ZoomChoice.h"
#include "forms/lab/ComparePage.h"
#include "forms/lab/ExperimentPage.h"
#include "forms/lab/ExpectedPage.h"
#include "forms/lab/HandErrorsPage.h"
#include "forms/lab/MissesPage.h"
#include "forms/lab/PredictPage.h"
#include "forms/lab/ProfilePage.h"
#include "forms/lab/SheetPage.h"
#include "forms/lab/TracePage.h"

#include <QSizeGrip>
#include <QTimer>

using namespace Qt::StringLiterals;

TFormLab *FormLab = nullptr;

TFormLab::TFormLab(QWidget *owner)
    : TCDialogForm(owner)
{
    setupUi(this);
    setFont(layoutFont(u"宋体"_s, 12));
    setMinimumSize(kFirstSize);

    m_expected = new ExpectedPage;
    m_missesPage = new MissesPage;
    m_profile = new ProfilePage;
    m_experiment = new ExperimentPage;
    addPage(m_expected);
    addPage(m_missesPage);
    addPage(m_profile);
    addPage(m_experiment);
    addPage(new TracePage);
    addPage(new HandErrorsPage);
    addPage(new PredictPage);
    addPage(new ComparePage);
    addPage(new SheetPage);

    m_refresh = new QTimer(this);
    m_refresh->setInterval(kRefreshMs);
    connect(m_refresh, &QTimer::timeout, this, &TFormLab::refresh);

    // The frame has no system border to pull: the corner grip resizes the window.
    m_grip = new QSizeGrip(this);
    m_grip->resize(m_grip->sizeHint());

    m_zoom = new ZoomChoice(this);

    completeFrame();
    openBeside(this, [] { return TCForm::mainForm(); }, {rememberedLabPlace, rememberLabPlace});
}

TFormLab::~TFormLab() = default;

void TFormLab::addPage(LabPage *page)
{
    page->setLink(&m_link);
    m_pages.push_back(page);
    Tabs->addTab(page, page->windowTitle());
}

void TFormLab::frameSent(const crc8::SendOutcome &outcome)
{
    for (LabPage *page : m_pages)
        page->frameSent(outcome);
}

void TFormLab::refresh()
{
    const LabSetting s = m_link.readSetting ? m_link.readSetting() : LabSetting{};
    for (LabPage *page : m_pages)
        page->refresh(s);
    keepTimerFor(isVisible());
}

void TFormLab::keepTimerFor(bool shown)
{
    bool busy = false;
    for (const LabPage *page : m_pages)
        busy = busy || page->busy();
    if (shown || busy) {
        if (!m_refresh->isActive())
            m_refresh->start();
    } else {
        m_refresh->stop();
    }
}

void TFormLab::showEvent(QShowEvent *event)
{
    TCDialogForm::showEvent(event);
    refresh();
}

void TFormLab::hideEvent(QHideEvent *event)
{
    TCDialogForm::hideEvent(event);
    keepTimerFor(false);
}

void TFormLab::resizeEvent(QResizeEvent *event)
{
    TCDialogForm::resizeEvent(event);
    // The tabs fill the frame's inside, 4 px in from the borders above and at the sides,
    // over a row for the zoom choice.
    const QRect inside = frameClientRect();
    const int zoomRow = m_zoom ? m_zoom->sizeHint().height() : 0;
    Tabs->setGeometry(inside.adjusted(4, 4, 0, -8 - zoomRow));
    if (m_zoom)
        m_zoom->setGeometry(inside.x() + 4, inside.bottom() - 3 - zoomRow, m_zoom->sizeHint().width(), zoomRow);
    if (m_grip) {
        m_grip->move(width() - m_grip->width(), height() - m_grip->height());
        m_grip->raise();
    }
}
