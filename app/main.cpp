/*
 * Runs the program from its arguments to the end of the event loop. A request that only prints
 * text is answered and returns before any application object exists. Otherwise the environment is
 * set first, then the application object is made, then language, windows and an optional sheet
 * follow.
 */
#include "app/CommandLine.h"
#include "app/Messages.h"
#include "app/Zoom.h"
#include "controls/FontPreload.h"
#include "forms/Application.h"
#include "forms/Language.h"
#include "forms/Startup.h"

#include <cstdio>
#include <exception>

int main(int argc, char *argv[])
{
    QStringList arguments;
    // Starts at 0 because parseCommandLine takes the program name as its first element.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const StartOptions options = parseCommandLine(arguments);
    if (options.action == StartOptions::Print) {
        std::fputs(options.text.toLocal8Bit().constData(), options.exitCode == 0 ? stdout : stderr);
        return options.exitCode;
    }
    startFontPreload();

    // The program places its own windows and copies the screen, which Wayland does not
    // allow; XWayland does.
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && qEnvironmentVariableIsSet("DISPLAY")
        && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    ZoomAtStart zoom(startZoom(options));
    installMessageFilter();
    // Qt reads QT_QPA_PLATFORM and QT_SCALE_FACTOR while this object is made, so later changes
    // would have no effect.
    Application app(argc, argv);
    startupDone();
    zoom.restore();
    QGuiApplication::setDesktopFileName(QStringLiteral(CRC8_APP_ID));
    try {
        if (!installLanguage(pickLanguage(options.language)))
            std::fputs("crc8: the English texts could not be loaded; the windows stay in Chinese.\n", stderr);
        PrepareApplication();
        CreateWindows();
        if (!options.sheet.isEmpty())
            openStudentSheet(options.sheet);
        QApplication::exec();
    } catch (const std::exception &e) {
        // app is declared outside the try block, so it still exists to show the message.
        Application::showException(QString::fromUtf8(e.what()));
    }
    return 0;
}
