#include "forms/Startup.h"

#include <QWidget>

void CreateWindows()
{
    auto *w = new QWidget;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowTitle(QStringLiteral("CRC-8"));
    w->resize(691, 464);
    w->show();
}
