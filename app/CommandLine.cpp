#include "app/CommandLine.h"

#include <QCommandLineParser>

using namespace Qt::StringLiterals;

QString programVersion() { return QStringLiteral(CRC8_VERSION); }

namespace {
// Options every Qt program takes; QApplication reads and removes them itself.
void acceptQtOptions(QCommandLineParser &parser)
{
    for (const QString &name : {u"platform"_s, u"platformpluginpath"_s, u"platformtheme"_s,
                                u"plugin"_s, u"display"_s, u"geometry"_s, u"qwindowgeometry"_s,
                                u"qwindowtitle"_s, u"qwindowicon"_s, u"name"_s, u"title"_s,
                                u"session"_s, u"style"_s, u"stylesheet"_s}) {
        QCommandLineOption o(name, QString(), u"value"_s);
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }
    for (const QString &name : {u"reverse"_s, u"widgetcount"_s}) {
        QCommandLineOption o(name);
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }
}
} // namespace

StartOptions parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Qt's options take one dash (-platform offscreen); so may ours.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        u"CRC-8 simulator: watch a sender, a noisy channel and a receiver check frames\n"
        "with an 8-bit cyclic redundancy check. Needs a graphical desktop (X11 or XWayland)."_s);
    // Qt's own help option also offers --help-all, which lists Qt's options only when an
    // application object exists; none does yet.
    const QCommandLineOption help({u"h"_s, u"help"_s}, u"Displays this help."_s);
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    acceptQtOptions(parser);

    const QString program = arguments.isEmpty() ? u"crc8"_s : arguments.first().section(u'/', -1);
    if (!parser.parse(arguments))
        return {StartOptions::Print, 2,
                program + u": "_s + parser.errorText() + u"\nTry '"_s + program + u" --help'.\n"_s};
    if (!parser.positionalArguments().isEmpty())
        return {StartOptions::Print, 2,
                program + u": unexpected argument '"_s + parser.positionalArguments().first()
                    + u"'\nTry '"_s + program + u" --help'.\n"_s};
    // Without an application object Qt does not know the program's name for the usage line.
    if (parser.isSet(help))
        return {StartOptions::Print, 0, parser.helpText().replace(u"<executable_name>"_s, program)};
    if (parser.isSet(version))
        return {StartOptions::Print, 0, program + u' ' + programVersion() + u'\n'};
    return {};
}
