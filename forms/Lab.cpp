#include "forms/Lab.h"

#include "controls/Fonts.h"
#include "controls/Placement.h"
#include "forms/Settings.h"
#include "forms/ZoomChoice.h"
#include "forms/lab/CodesPage.h"
#include "forms/lab/ComparePage.h"
#include "forms/lab/ExperimentPage.h"
#include "forms/lab/ExpectedPage.h"
#include "forms/lab/HandErrorsPage.h"
#include "forms/lab/MissesPage.h"
#include "forms/lab/OtherCrcsPage.h"
#include "forms/lab/PredictPage.h"
#include "forms/lab/ProfilePage.h"
#include "forms/lab/SheetPage.h"
#include "forms/lab/TracePage.h"

#include <QScrollArea>
#include <QSizeGrip>
#include <QTimer>

using namespace Qt::StringLiterals;

TFormLab *FormLab = nullptr;

namespace {
// A tab's widget: its page, once built, fills it. A page's changing texts change its
// size hints; through a layout that would reach the tab widget, which then repaints the
// whole page at every refresh. The holder takes the page's hints when asked and tells
// nobody when they change: the lab's size is its own, not its pages'.
class PageHolder : public QWidget
{
public:
    void hold(QWidget *page)
    {
        m_page = page;
        // Narrowed beside the main window, a page in one column may be higher than the
        // lab: it scrolls instead of squeezing its boxes, and stays as wide as the tab.
        m_scroll = new QScrollArea(this);
        m_scroll->setObjectName(page->objectName() + u"Scroll"_s);
        m_scroll->setFrameShape(QFrame::NoFrame);
        m_scroll->setWidgetResizable(true);
        m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        page->setSizePolicy(QSizePolicy::Ignored, page->sizePolicy().verticalPolicy());
        m_scroll->setWidget(page);
        m_scroll->setGeometry(rect());
        m_scroll->show();
    }
    QSize sizeHint() const override { return m_page ? m_page->sizeHint() : QWidget::sizeHint(); }
    QSize minimumSizeHint() const override { return m_page ? m_page->minimumSizeHint() : QWidget::minimumSizeHint(); }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        if (m_scroll)
            m_scroll->setGeometry(rect());
    }

private:
    QWidget *m_page = nullptr;
    QScrollArea *m_scroll = nullptr;
};
} // namespace

TFormLab::TFormLab(QWidget *owner, LabState *state)
    : TCDialogForm(owner)
    , m_ownState(state ? nullptr : std::make_unique<LabState>())
    , m_state(state ? state : m_ownState.get())
{
    setupUi(this);
    setFont(layoutFont(u"宋体"_s, 12));
    setMinimumSize(kLeastSize);
    resize(kFirstSize);
    // Narrowed, the tabs scroll rather than squeeze their titles.
    Tabs->setUsesScrollButtons(true);
    Tabs->setElideMode(Qt::ElideNone);

    addPage<ExpectedPage>("期望与观测");
    addPage<MissesPage>("漏检解释");
    addPage<ProfilePage>("生成多项式");
    addPage<ExperimentPage>("批量实验");
    addPage<TracePage>("逐位追踪");
    addPage<HandErrorsPage>("亲手制造差错");
    addPage<PredictPage>("先预测再发送");
    addPage<ComparePage>("生成多项式对比");
    addPage<OtherCrcsPage>("其他 CRC");
    addPage<CodesPage>("奇偶校验、校验和与CRC");
    addPage<SheetPage>("练习单");

    m_refresh = new QTimer(this);
    m_refresh->setInterval(kRefreshMs);
    connect(m_refresh, &QTimer::timeout, this, &TFormLab::refreshShown);
    // A page is built when its tab is first selected, and is up to date when it comes
    // into view.
    connect(Tabs, &QTabWidget::currentChanged, this, [this](int i) {
        const bool built = i >= 0 && i < pageCount() && m_entries[std::size_t(i)].page;
        LabPage *p = page(i); // a page just built is up to date already
        if (p && built && isVisible())
            p->refresh(currentSetting());
    });

    // The frame has no system border to pull: the corner grip resizes the window.
    m_grip = new QSizeGrip(this);
    m_grip->resize(m_grip->sizeHint());

    m_zoom = new ZoomChoice(this);

    completeFrame();
    openBeside(this, {[] { return static_cast<QWidget *>(TCForm::mainForm()); },
                      [] { return keepInView(TCForm::mainForm()); }, kFirstSize, kLeastSize.width(),
                      {rememberedLabPlace, rememberLabPlace}, {rememberedMainPlace, rememberMainPlace}});
}

QRect TFormLab::keepInView(const QWidget *mainWindow)
{
    // What a lesson works with: the data, Send and Nonstop, the error buttons with
    // random and burst, and the lamp.
    static const char *const names[] = {"Edit1", "BSend", "SpeedButton4", "SpeedButton13", "SBError_1bit",
                                        "SBError_12bit", "RadioButton4", "RadioButton5", "Shape1"};
    QRect keep;
    if (!mainWindow)
        return keep;
    for (const char *name : names) {
        if (const auto *w = mainWindow->findChild<QWidget *>(QLatin1StringView(name)))
            keep |= QRect(w->mapTo(mainWindow, QPoint(0, 0)), w->size());
    }
    return keep;
}

TFormLab::~TFormLab() = default;

void TFormLab::addPage(LabPage *page)
{
    attach(page);
    auto *tab = new PageHolder;
    tab->hold(page);
    m_entries.push_back({page->metaObject(), {}, tab, page});
    Tabs->addTab(tab, page->windowTitle());
}

void TFormLab::addPage(const QString &title, const QMetaObject *kind, std::function<LabPage *()> make)
{
    // An empty tab until the page is built into it.
    auto *tab = new PageHolder;
    m_entries.push_back({kind, std::move(make), tab, nullptr});
    Tabs->addTab(tab, title);
}

void TFormLab::attach(LabPage *page)
{
    page->setLink(&m_link);
    page->setLabState(m_state);
    // A page built late hears the last send as if it had been there.
    if (const auto &last = m_state->lastSend())
        page->frameSent(*last);
}

LabPage *TFormLab::page(int i)
{
    if (i < 0 || i >= pageCount())
        return nullptr;
    Entry &e = m_entries[std::size_t(i)];
    if (!e.page) {
        e.page = e.make();
        e.make = nullptr;
        attach(e.page);
        static_cast<PageHolder *>(e.tab)->hold(e.page);
        e.page->refresh(currentSetting());
    }
    return e.page;
}

std::vector<LabPage *> TFormLab::builtPages() const
{
    std::vector<LabPage *> built;
    for (const Entry &e : m_entries)
        if (e.page)
            built.push_back(e.page);
    return built;
}

ExpectedPage *TFormLab::expectedPage() { return page<ExpectedPage>(); }
MissesPage *TFormLab::missesPage() { return page<MissesPage>(); }
ProfilePage *TFormLab::profilePage() { return page<ProfilePage>(); }
ExperimentPage *TFormLab::experimentPage() { return page<ExperimentPage>(); }

LabSetting TFormLab::currentSetting() const
{
    return m_link.readSetting ? m_link.readSetting() : LabSetting{};
}

void TFormLab::frameSent(const crc8::SendOutcome &outcome)
{
    if (m_ownState)
        m_ownState->frameSent(outcome);
    for (const Entry &e : m_entries)
        if (e.page)
            e.page->frameSent(outcome);
}

void TFormLab::refresh()
{
    const LabSetting s = currentSetting();
    for (LabPage *page : builtPages())
        page->refresh(s);
    keepTimerFor(isVisible());
}

void TFormLab::refreshShown()
{
    // The page in view, and pages with work under way (their progress, their result);
    // the others catch up when they come into view.
    const LabSetting s = currentSetting();
    LabPage *shown = isVisible() ? page(Tabs->currentIndex()) : nullptr;
    for (LabPage *page : builtPages())
        if (page == shown || page->busy())
            page->refresh(s);
    keepTimerFor(isVisible());
}

void TFormLab::keepTimerFor(bool shown)
{
    bool busy = false;
    for (const Entry &e : m_entries)
        busy = busy || (e.page && e.page->busy());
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
    refreshShown();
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
