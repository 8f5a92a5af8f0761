#pragma once
// The program's command line, read before any window exists so that --help and
// --version answer without a display. Qt's own options (-platform, -style, -display ...)
// are accepted and left to the application object.
//
//   const StartOptions o = parseCommandLine(QStringList{u"crc8"_s, u"--version"_s});
//   // o.action == StartOptions::Print, o.exitCode == 0, o.text == "crc8 1.3\n"
#include <QString>
#include <QStringList>

struct StartOptions
{
    enum Action { Start, Print };
    Action action = Start;
    int exitCode = 0;
    QString text;          // what to print, on standard output for exit code 0, else on errors
    QString language;      // --lang: "en", "zh", or empty to follow the system's locale
    int zoom = 0;          // --zoom: percent, 100 to 300, or 0 when not given
    QString sheet;         // --sheet: a lesson sheet that loads, for a student to work; or empty
};

StartOptions parseCommandLine(const QStringList &arguments);

// The program's version, as --version shows it.
QString programVersion();
