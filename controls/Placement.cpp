#include "controls/Placement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    QRect r(QPoint(), window->frameGeometry().size());
    r.moveCenter(screen->geometry().center());
    window->move(r.topLeft());
}

namespace {
// Sees the show event before the window's own handlers do. A spontaneous show (the
// window system restoring a minimised window) is no showing by the program.
class CentreOnShow : public QObject
{
public:
    CentreOnShow(QWidget *window, Centring when) : QObject(window), m_when(when) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            centreOnScreen(static_cast<QWidget *>(watched));
            if (m_when == Centring::FirstShow) {
                watched->removeEventFilter(this);
                deleteLater();
            }
        }
        return false;
    }

private:
    Centring m_when;
};
} // namespace

void centreWhenShown(QWidget *window, Centring when)
{
    window->installEventFilter(new CentreOnShow(window, when));
}
