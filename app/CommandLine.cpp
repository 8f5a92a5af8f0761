/*
 * Turns the argument list into a StartOptions without needing an application object. Each outcome
 * is either a text to print with its exit code, 0 for help and version and 2 for a rejected
 * argument, or a start with the language, zoom and sheet filled in. The checks run in a fixed
 * order and the first that settles the matter returns, so later options are not looked at. Nothing
 * is printed here; the caller does that.
 */
#include "app/CommandLine.h"

#include "forms/Settings.h"

#include "core/Sheet.h"

#include <QCommandLineParser>

#include <optional>

using namespace Qt::StringLiterals;

// CRC8_VERSION has to be a macro for a string literal, because QStringLiteral builds the string at
// compile time.
QString programVersion() { return QStringLiteral(CRC8_VERSION); }

namespace {
// Options every Qt program takes; QApplication reads and removes them itself.
void acceptQtOptions(QCommandLineParser &parser)
{
    // These take a value. The value name given below makes the parser consume the next word with
    // the option; otherwise "offscreen" in "-platform offscreen" would count as a positional
    // argument and be refused.
    for (const QString &name : {u"platform"_s, u"platformpluginpath"_s, u"platformtheme"_s,
                                u"plugin"_s, u"display"_s, u"geometry"_s, u"qwindowgeometry"_s,
                                u"qwindowtitle"_s, u"qwindowicon"_s, u"name"_s, u"title"_s,
                                u"session"_s, u"style"_s, u"stylesheet"_s}) {
        QCommandLineOption o(name, QString(), u"value"_s);
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }
    // These are bare switches. With a value name they would swallow the argument that follows
    // them.
    for (const QString &name : {u"reverse"_s, u"widgetcount"_s}) {
        QCommandLineOption o(name);
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }
}

StartOptions printed(int exitCode, const QString &text)
{
    StartOptions o;
    o.action = StartOptions::Print;
    o.exitCode = exitCode;
    o.text = text;
    return o;
}

// Exit code 2 sends the text to the error stream. For program "crc8" the second line reads: Try
// 'crc8 --help'.
StartOptions usageError(const QString &program, const QString &message)
{
    return printed(2, program + u": "_s + message + u"\nTry '"_s + program + u" --help'.\n"_s);
}

// A percentage as a teacher types it: 150, or 150%.
std::optional<int> zoomPercent(QString text)
{
    // Only one sign is removed: "150%" gives 150, while "150%%" leaves "150%", which toInt
    // rejects. A lone "%" leaves an empty text and is rejected too.
    if (text.endsWith(u'%'))
        text.chop(1);
    bool ok = false;
    const int percent = text.toInt(&ok);
    if (!ok || percent < kMinZoom || percent > kMaxZoom)
        return std::nullopt;
    return percent;
}
} // namespace

StartOptions parseCommandLine(const QStringList &arguments)
{
    // parse() reports failure through its return value and errorText(), whereas process() would
    // exit the program itself and need an application object.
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
    const QCommandLineOption lang(u"lang"_s,
        u"Language of the windows: en (English) or zh (Chinese, the original texts).\n"
        "Without it: English when the system's locale asks for English, else Chinese."_s,
        u"en|zh"_s);
    parser.addOption(lang);
    const QCommandLineOption zoom(u"zoom"_s,
        u"Draws the windows at PERCENT of their size, from 100 to 300 (for a projector: 150 or 200).\n"
        "Without it: the zoom chosen in the lab window, at first 100."_s,
        u"PERCENT"_s);
    parser.addOption(zoom);
    const QCommandLineOption sheet(u"sheet"_s,
        u"Opens the lesson sheet FILE (.crc8sheet) for a student: asks for the student's name\n"
        "or number and writes the answers to a report beside the sheet."_s,
        u"FILE"_s);
    parser.addOption(sheet);
    acceptQtOptions(parser);

    // "/usr/bin/crc8" becomes "crc8"; an empty argument list falls back to the fixed name.
    const QString program = arguments.isEmpty() ? u"crc8"_s : arguments.first().section(u'/', -1);
    // Unknown options and missing values end here, before help is considered, so "--help --bogus"
    // is an error and not the help text.
    if (!parser.parse(arguments))
        return usageError(program, parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return usageError(program, u"unexpected argument '"_s + parser.positionalArguments().first() + u'\'');
    // Without an application object Qt does not know the program's name for the usage line.
    if (parser.isSet(help))
        return printed(0, parser.helpText().replace(u"<executable_name>"_s, program));
    if (parser.isSet(version))
        return printed(0, program + u' ' + programVersion() + u'\n');
    StartOptions start;
    start.language = parser.value(lang);
    // isSet tells an absent --lang, which leaves the language empty, from "--lang=", whose empty
    // value is refused.
    if (parser.isSet(lang) && start.language != u"en"_s && start.language != u"zh"_s)
        return usageError(program, u"unknown language '"_s + start.language + u"' for --lang (en or zh)"_s);
    if (parser.isSet(zoom)) {
        // For an option given twice the parser returns the last value: "--zoom 150 --zoom 200"
        // starts at 200.
        const QString given = parser.value(zoom);
        const std::optional<int> percent = zoomPercent(given);
        if (!percent)
            return printed(2, program + u": --zoom takes a percentage from 100 to 300, not "_s
                                  + (given.isEmpty() ? u"an empty value"_s : u'\'' + given + u'\'') + u'\n');
        start.zoom = *percent;
    }
    if (parser.isSet(sheet)) {
        // Checked now, so that a mistyped name answers at once and no window opens.
        const QString file = parser.value(sheet);
        QByteArray bytes;
        QString error;
        if (file.isEmpty())
            return printed(2, program + u": --sheet takes a lesson sheet file, not an empty value\n"_s);
        // Reading and parsing fail separately, so each has its own message; both put their reason
        // in error.
        if (!crc8::readFileCapped(file, crc8::kMaxSheetFileBytes, &bytes, &error))
            return printed(2, program + u": --sheet: cannot read '"_s + file + u"': "_s + error + u'\n');
        if (!crc8::loadSheet(bytes, &error))
            return printed(2, program + u": --sheet: '"_s + file + u"' is not a lesson sheet: "_s + error + u'\n');
        // Only the path is kept. The sheet parsed for the check is dropped, so whoever opens it
        // works from the file again.
        start.sheet = file;
    }
    return start;
}
