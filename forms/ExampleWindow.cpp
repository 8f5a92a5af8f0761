#include "forms/ExampleWindow.h"

#include "controls/Fonts.h"
#include "controls/Placement.h"

void dressExampleWindow(QWidget *window, QSize clientSize)
{
    window->setFixedSize(clientSize);
    window->setFont(layoutFont(QStringLiteral("宋体"), 12));
    QPalette p = window->palette();
    p.setColor(QPalette::Window, Qt::white);
    window->setPalette(p);
    window->setAutoFillBackground(true);
    // Only the main window ends the program; an example left open must not keep it alive.
    window->setAttribute(Qt::WA_QuitOnClose, false);
    window->setAttribute(Qt::WA_AlwaysShowToolTips);
    centreWhenShown(window);
}
