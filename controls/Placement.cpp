#include "controls/Placement.h"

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
