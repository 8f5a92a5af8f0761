/*
 * Turns a table of subcommands and argv into an exit code, and supplies the value readers and
 * checked output that the subcommands call. runLab converts the arguments and hands them to
 * parseAndRun, which finds the subcommand's name before any parser exists, builds a parser with
 * that row's options and calls the row's function. Refusals travel back as exceptions and become
 * one line on stderr. Failed writes don't throw: print and flushOutput record them in
 * firstOutputError, which runLab reads after a last flush, so output has to go through these two
 * to be checked.
 */
#include "lab/Cli.h"

#include "core/CodePage.h"
#include "core/Hex.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace crc8::lab {
namespace {

// Stays 0 while all is well and is set once, so a later failure cannot hide the first cause.
int firstOutputError = 0; // errno of the first failed write to stdout

// "a, b or c"
QString listed(const QStringList &items)
{
    // None gives an empty text and one gives the item itself; constLast() below needs a list that
    // is not empty.
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" or ") + items.constLast();
}

QStringList names(const std::vector<Subcommand> &table)
{
    QStringList out;
    for (const auto &c : table)
        out << c.name;
    return out;
}

// The subcommand's name is the first argument that is neither an option nor the value
// of one, so options may come before it. The value-taking options of every row are
// needed to tell "--format tsv analyze" (analyze) from "--quiet analyze".
QString findCommand(const QStringList &args, const std::vector<Subcommand> &table)
{
    // Names are kept without dashes, as QCommandLineOption stores them, so the lookups below cut
    // the dashes off first.
    QSet<QString> takesValue;
    for (const auto &c : table)
        for (const auto &o : c.options)
            if (!o.valueName().isEmpty())
                for (const auto &n : o.names())
                    takesValue.insert(n);
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        // After "--" the next argument is the name even if it starts with a dash.
        if (a == QStringLiteral("--"))
            return i + 1 < args.size() ? args[i + 1] : QString();
        if (a.startsWith(QStringLiteral("--"))) {
            // "--format tsv" skips two arguments, "--format=tsv" only one because the value is
            // inside it.
            if (!a.contains(u'=') && takesValue.contains(a.mid(2)))
                ++i;
            continue;
        }
        // A lone "-" is not an option and falls through to be returned as the name.
        if (a.startsWith(u'-') && a.size() > 1) {
            // Short options may be run together (-qg 107); the first one that takes a
            // value takes the rest of the argument, or the next argument.
            for (qsizetype j = 1; j < a.size(); ++j)
                if (takesValue.contains(a.mid(j, 1))) {
                    // In "-qg 107" g is the last letter, so 107 is skipped as its value; in
                    // "-g107" the value is already in this argument.
                    if (j == a.size() - 1)
                        ++i;
                    break;
                }
            continue;
        }
        return a;
    }
    return {};
}

QString description(const std::vector<Subcommand> &table)
{
    QString s = QStringLiteral("The CRC-8 lab in a terminal. Options may stand before or after the subcommand.\n");
    for (const auto &c : table)
        s += QStringLiteral("\n  %1\n      %2\n").arg(c.usage, c.summary);
    return s;
}

int parseAndRun(const std::vector<Subcommand> &table, const QStringList &args, ProgramArgs program)
{
    // The name is needed before the parser is built, since it decides which options are
    // registered. An empty name passes this check so that --help and --version work alone.
    const QString command = findCommand(args, table);
    const QStringList commands = names(table);
    if (!command.isEmpty() && !commands.contains(command))
        throw ArgumentError{QStringLiteral("unknown subcommand %1 (%2)").arg(command, listed(commands))};

    QCommandLineParser parser;
    parser.setApplicationDescription(description(table));
    parser.addPositionalArgument(QStringLiteral("subcommand"), listed(commands));
    const auto help = parser.addHelpOption();
    const auto version = parser.addVersionOption();
    // Without a subcommand --help lists every option; with one, only its own.
    QSet<QString> added;
    // Without a name all rows are walked and shared options turn up repeatedly; the parser refuses
    // a second option of the same name, so the first name serves as the key.
    for (const auto &c : table) {
        if (!command.isEmpty() && c.name != command)
            continue;
        for (const auto &o : c.options)
            if (!added.contains(o.names().constFirst())) {
                added.insert(o.names().constFirst());
                parser.addOption(o);
            }
    }

    // parse() only reports failure, where process() would print and exit by itself, past the
    // exception handling and the output check.
    if (!parser.parse(args))
        throw ArgumentError{parser.errorText()};
    if (parser.isSet(version)) {
        print(QStringLiteral("crc8-lab " CRC8_VERSION "\n"));
        return 0;
    }
    if (parser.isSet(help)) {
        const QCoreApplication app(program.argc, program.argv); // the help names the program from it
        print(parser.helpText());
        return 0;
    }
    if (command.isEmpty())
        throw ArgumentError{QStringLiteral("missing subcommand: %1 (see --help)").arg(listed(commands))};
    // Entry 0 is the subcommand's name. With arguments = 0 a second entry is already too many and
    // is the one named in the refusal.
    const QStringList positional = parser.positionalArguments();
    for (const auto &c : table)
        if (c.name == command) {
            if (c.arguments >= 0 && positional.size() > 1 + c.arguments)
                throw ArgumentError{QStringLiteral("unexpected argument %1").arg(positional.at(1 + c.arguments))};
            // The Invocation refers to this local parser, so a subcommand must not keep it beyond
            // its return.
            return c.run(Invocation{command, parser, program, positional.mid(1)});
        }
    return kBadArguments; // not reached: the name was checked above
}

} // namespace

const Options &options()
{
    static const Options o;
    return o;
}

// The last name is the long one, so {"g", "generator"} gives "needs --generator". An option given
// with an empty value counts as set; refusing that is left to the value's reader.
QString Invocation::required(const QCommandLineOption &o) const
{
    if (!parser.isSet(o))
        throw ArgumentError{QStringLiteral("%1 needs --%2").arg(command, o.names().constLast())};
    return parser.value(o);
}

int runLab(const std::vector<Subcommand> &table, int argc, char **argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    int status = 0;
    try {
        // ProgramArgs refers to this function's own argc, which outlives any application object
        // made from it during the call; Qt requires that.
        status = parseAndRun(table, args, {argc, argv});
    } catch (const ArgumentError &e) {
        // Flushing first keeps text already printed ahead of the refusal when both streams go to
        // one terminal.
        std::fflush(stdout);
        std::fprintf(stderr, "crc8-lab: %s\n", e.text.toUtf8().constData());
        return kBadArguments;
    } catch (const RunError &e) {
        std::fflush(stdout);
        std::fprintf(stderr, "crc8-lab: %s\n", e.text.toUtf8().constData());
        status = kFailed;
    }
    // stdout is buffered, so a full disk may show only at this flush. A recorded failure turns
    // even a status of 0 into kFailed.
    flushOutput();
    if (firstOutputError != 0) {
        std::fprintf(stderr, "crc8-lab: cannot write the output: %s\n", std::strerror(firstOutputError));
        return kFailed;
    }
    return status;
}

// Blanks alone count as empty too, since they would be invisible in a message.
QString shown(const QString &value)
{
    return value.trimmed().isEmpty() ? QStringLiteral("an empty value") : value;
}

// 0 can stand for unreadable text because it lies outside the valid range.
int parseGenerator(const QString &text)
{
    const int word = parseGeneratorText(text);
    if (word == 0)
        throw ArgumentError{QStringLiteral("generator word must be 100H to 1FFH, not %1").arg(shown(text))};
    return word;
}

int parseDataBytes(const QString &text)
{
    bool ok = false;
    // Text that is no number, or one too large for int, clears ok.
    const int n = text.toInt(&ok);
    if (!ok || n < 1 || n > kMaxDataLength)
        throw ArgumentError{QStringLiteral("data bytes must be 1 to %1, not %2").arg(kMaxDataLength).arg(shown(text))};
    return n;
}

// The match is exact, so "TSV" is refused where "tsv" is allowed.
QString parseFormat(const QString &text, const QStringList &allowed)
{
    if (allowed.contains(text))
        return text;
    throw ArgumentError{QStringLiteral("format must be %1, not %2").arg(listed(allowed), shown(text))};
}

void print(const QString &s)
{
    // errno is cleared so that an old value is not blamed for this write; EIO stands in when the
    // library sets none.
    errno = 0;
    if (std::fputs(s.toUtf8().constData(), stdout) == EOF && firstOutputError == 0)
        firstOutputError = errno != 0 ? errno : EIO;
}

void flushOutput()
{
    errno = 0;
    // ferror() also catches a write that failed earlier, such as in the plain fflush of runLab's
    // RunError branch.
    if ((std::fflush(stdout) != 0 || std::ferror(stdout)) && firstOutputError == 0)
        firstOutputError = errno != 0 ? errno : EIO;
}

// Only asks and opens nothing, so an existing file keeps its contents. A relative path is resolved
// against the current folder. Creating a file needs both write and search permission on the
// folder, and an existing file needs its own check because a writable folder can hold a read-only
// file.
void checkWritableTarget(const QString &path, const QString &what)
{
    const QFileInfo file(path);
    const QString folder = QDir::toNativeSeparators(file.absolutePath());
    if (file.isDir())
        throw ArgumentError{QStringLiteral("%1 %2 is a folder").arg(what, path)};
    const QFileInfo dir(file.absolutePath());
    if (!dir.isDir())
        throw ArgumentError{QStringLiteral("%1 cannot be written: there is no folder %2").arg(what, folder)};
    // access() rather than the permission bits: it also knows a read-only file system.
    if (::access(QFile::encodeName(file.absolutePath()).constData(), W_OK | X_OK) != 0)
        throw ArgumentError{QStringLiteral("%1 cannot be written: the folder %2 does not take new files (%3)")
                                .arg(what, folder, QString::fromLocal8Bit(std::strerror(errno)))};
    if (file.exists() && ::access(QFile::encodeName(path).constData(), W_OK) != 0)
        throw ArgumentError{QStringLiteral("%1 %2 cannot be written (%3)")
                                .arg(what, path, QString::fromLocal8Bit(std::strerror(errno)))};
}

} // namespace crc8::lab
