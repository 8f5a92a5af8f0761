#include "controls/Fonts.h"
#include "forms/Application.h"
#include "forms/Startup.h"

#include <QIcon>

#include <exception>

int main(int argc, char *argv[])
{
    // The program places its own windows and copies the screen, which Wayland does not
    // allow; XWayland does.
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && qEnvironmentVariableIsSet("DISPLAY")
        && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    Application app(argc, argv);
    try {
        installFontSubstitutes();
        QIcon icon;
        icon.addFile(QStringLiteral(":/pictures/crc_badge.png"), QSize(32, 32));
        icon.addFile(QStringLiteral(":/pictures/crc_badge16.png"), QSize(16, 16));
        QApplication::setWindowIcon(icon);
        CreateWindows();
        QApplication::exec();
    } catch (const std::exception &e) {
        Application::showException(QString::fromUtf8(e.what()));
    }
    return 0;
}
