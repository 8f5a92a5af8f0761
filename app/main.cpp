#include "forms/Startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("CRC-8"));
    CreateWindows();
    return QApplication::exec();
}
