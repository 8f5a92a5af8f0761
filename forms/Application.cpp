#include "forms/Application.h"

#include <QMessageBox>

#include <exception>

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // The title goes into the name, not the display name: Qt would append a display
    // name to every window title.
    setApplicationName(QStringLiteral("CRC-8"));
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        showException(QString::fromUtf8(e.what()));
    }
    return false;
}

void Application::showException(const QString &message)
{
    QMessageBox::critical(nullptr, QApplication::applicationDisplayName(), message);
}
