#include "app/CommandLine.h"
#include "app/Messages.h"
#include "controls/Fonts.h"
#include "forms/Application.h"
#include "forms/Startup.h"

#include <QIcon>

#include <cstdio>
#include <exception>

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const StartOptions options = parseCommandLine(arguments);
    if (options.action == StartOptions::Print) {
        std::fputs(options.text.toLocal8Bit().constData(), options.exitCode == 0 ? stdout : stderr);
        return options.exitCode;
    }

    // The program places its own windows and copies the screen, which Wayland does not
    // allow; XWayland does.
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && qEnvironmentVariableIsSet("DISPLAY")
        && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    installMessageFilter();
    Application app(argc, argv);
    startupDone();
    QGuiApplication::setDesktopFileName(QStringLiteral(CRC8_APP_ID));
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
