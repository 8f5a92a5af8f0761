#pragma once
// The application object. An exception that escapes an event handler is shown in a
// message box captioned with the application title, and the event loop goes on.
#include <QApplication>

class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // The exception box: error icon, the message, one OK button.
    static void showException(const QString &message);
};
