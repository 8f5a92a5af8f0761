#include "lab/Cli.h"

#include "core/CodePage.h"
#include "core/Hex.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace crc8::lab {
namespace {

int firstOutputError = 0; // errno of the first failed write to stdout

// "a, b or c"
QString listed(const QStringList &items)
{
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

// Which option each argument belongs to, by its first name: "g" for "-g", for the "107"
// after it and for "-qg107"; "generator" for "--generator=107"; empty for the
// subcommand's name and other positional arguments (everything after "--"). The
// value-taking options of every row are needed to tell "--format tsv analyze" (analyze
// a positional) from "--quiet analyze".
QStringList ownersOf(const QStringList &args, const std::vector<Subcommand> &table)
{
    QSet<QString> takesValue;
    for (const auto &c : table)
        for (const auto &o : c.options)
            if (!o.valueName().isEmpty())
                for (const auto &n : o.names())
                    takesValue.insert(n);
    QStringList owners(args.size());
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QStringLiteral("--")) {
            owners[i] = a;
            break;
        }
        if (a.startsWith(QStringLiteral("--"))) {
            const QString name = a.mid(2).section(u'=', 0, 0);
            owners[i] = name;
            if (!a.contains(u'=') && takesValue.contains(name) && i + 1 < args.size())
                owners[++i] = name;
            continue;
        }
        if (a.startsWith(u'-') && a.size() > 1) {
            // Short options may be run together (-qg 107); the first one that takes a
            // value takes the rest of the argument, or the next argument.
            owners[i] = a.mid(1);
            for (qsizetype j = 1; j < a.size(); ++j)
                if (takesValue.contains(a.mid(j, 1))) {
                    owners[i] = a.mid(j, 1);
                    if (j == a.size() - 1 && i + 1 < args.size()) {
                        owners[i + 1] = owners[i];
                        ++i;
                    }
                    break;
                }
            continue;
        }
    }
    return owners;
}

// The subcommand's name: the first argument that is neither an option nor the value of
// one, so options may come before it.
QString findCommand(const QStringList &args, const QStringList &owners)
{
    for (qsizetype i = 1; i < args.size(); ++i)
        if (owners[i].isEmpty())
            return args[i];
    return {};
}

// "--generator" for "g" or "generator"; empty for a name no row knows.
QString optionShown(const QString &name, const std::vector<Subcommand> &table)
{
    for (const auto &c : table)
        for (const auto &o : c.options)
            if (o.names().contains(name))
                return QStringLiteral("--") + o.names().constLast();
    return {};
}

// An argument that is not UTF-8, for a message: printable ASCII as it is, every other
// byte as \xHH.
QString escapedBytes(const QByteArray &bytes)
{
    QString out;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F)
            out += QLatin1Char(c);
        else
            out += QStringLiteral("\\x") + QString::number(b, 16).toUpper().rightJustified(2, u'0');
    }
    return out;
}

QString description(const std::vector<Subcommand> &table)
{
    QString s = QStringLiteral("The CRC-8 lab in a terminal. Options may stand before or after the subcommand.\n");
    for (const auto &c : table)
        s += QStringLiteral("\n  %1\n      %2\n").arg(c.usage, c.summary);
    return s;
}

// Refuses an argument that is not UTF-8: Qt would turn its bytes into U+FFFD, and the
// code page those into '?', so the program would quietly work on another text (or
// write another file) than the one given.
void checkText(const QStringList &args, const QStringList &owners, ProgramArgs program,
               const std::vector<Subcommand> &table)
{
    for (qsizetype i = 1; i < args.size(); ++i) {
        QStringDecoder decode(QStringConverter::System);
        const QByteArray bytes(program.argv[i]);
        (void)QString(decode(bytes)); // decoding is what finds the bad bytes
        if (!decode.hasError())
            continue;
        const QString option = owners[i].isEmpty() ? QString() : optionShown(owners[i], table);
        const QString value = shown(escapedBytes(bytes));
        throw ArgumentError{option.isEmpty() ? QStringLiteral("arguments must be UTF-8 text, not %1").arg(value)
                                             : QStringLiteral("%1 takes UTF-8 text, not %2").arg(option, value)};
    }
}

// An option given twice would silently take one of its values, so it is refused unless
// its row lists it as one that repeats.
void checkRepeats(const QCommandLineParser &parser, const QList<QCommandLineOption> &added,
                  const QSet<QString> &repeatable, const std::vector<Subcommand> &table)
{
    QSet<QString> seen;
    for (const QString &name : parser.optionNames())
        for (const auto &o : added)
            if (o.names().contains(name)) {
                const QString key = o.names().constFirst();
                if (!repeatable.contains(key) && seen.contains(key))
                    throw ArgumentError{QStringLiteral("%1 is given more than once").arg(optionShown(name, table))};
                seen.insert(key);
            }
}

int parseAndRun(const std::vector<Subcommand> &table, ProgramArgs program)
{
    QStringList args;
    for (int i = 0; i < program.argc; ++i)
        args << QString::fromLocal8Bit(program.argv[i]);
    const QStringList owners = ownersOf(args, table);
    checkText(args, owners, program, table);
    const QString command = findCommand(args, owners);
    const QStringList commands = names(table);
    if (!command.isEmpty() && !commands.contains(command))
        throw ArgumentError{QStringLiteral("unknown subcommand %1 (%2)").arg(shown(command), listed(commands))};

    QCommandLineParser parser;
    parser.setApplicationDescription(description(table));
    parser.addPositionalArgument(QStringLiteral("subcommand"), listed(commands));
    const auto help = parser.addHelpOption();
    const auto version = parser.addVersionOption();
    // Without a subcommand --help lists every option; with one, only its own.
    QList<QCommandLineOption> added;
    QSet<QString> addedNames, repeatable;
    for (const auto &c : table) {
        if (!command.isEmpty() && c.name != command)
            continue;
        for (const auto &o : c.options)
            if (!addedNames.contains(o.names().constFirst())) {
                addedNames.insert(o.names().constFirst());
                added << o;
                parser.addOption(o);
            }
        for (const auto &o : c.repeatable)
            repeatable.insert(o.names().constFirst());
    }

    if (!parser.parse(args)) {
        // Qt's message quotes an unknown option whole, however long it is.
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty() || !parser.errorText().startsWith(QStringLiteral("Unknown option")))
            throw ArgumentError{parser.errorText()};
        throw ArgumentError{QStringLiteral("Unknown option '%1'.").arg(shown(unknown.constFirst()))};
    }
    if (parser.isSet(version)) {
        print(QStringLiteral("crc8-lab " CRC8_VERSION "\n"));
        return 0;
    }
    if (parser.isSet(help)) {
        const QCoreApplication app(program.argc, program.argv); // the help names the program from it
        print(parser.helpText());
        return 0;
    }
    checkRepeats(parser, added, repeatable, table);
    if (command.isEmpty())
        throw ArgumentError{QStringLiteral("missing subcommand: %1 (see --help)").arg(listed(commands))};
    const QStringList positional = parser.positionalArguments();
    for (const auto &c : table)
        if (c.name == command) {
            if (c.arguments >= 0 && positional.size() > 1 + c.arguments)
                throw ArgumentError{QStringLiteral("unexpected argument %1").arg(shown(positional.at(1 + c.arguments)))};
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

QString Invocation::required(const QCommandLineOption &o) const
{
    if (!parser.isSet(o))
        throw ArgumentError{QStringLiteral("%1 needs --%2").arg(command, o.names().constLast())};
    return parser.value(o);
}

int runLab(const std::vector<Subcommand> &table, int argc, char **argv)
{
    int status = 0;
    try {
        status = parseAndRun(table, {argc, argv});
    } catch (const ArgumentError &e) {
        std::fflush(stdout);
        std::fprintf(stderr, "crc8-lab: %s\n", e.text.toUtf8().constData());
        return kBadArguments;
    } catch (const RunError &e) {
        std::fflush(stdout);
        std::fprintf(stderr, "crc8-lab: %s\n", e.text.toUtf8().constData());
        status = kFailed;
    }
    flushOutput();
    if (firstOutputError != 0) {
        std::fprintf(stderr, "crc8-lab: cannot write the output: %s\n", std::strerror(firstOutputError));
        return kFailed;
    }
    return status;
}

QString shown(const QString &value)
{
    if (value.trimmed().isEmpty())
        return QStringLiteral("an empty value");
    // One line, and a few dozen characters of a value of any length: a control
    // character as \xHH, which is never cut, nor is a surrogate pair.
    QStringList pieces;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            pieces << QStringLiteral("\\x") + QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
        else if (c.isHighSurrogate() && i + 1 < value.size() && value.at(i + 1).isLowSurrogate())
            pieces << value.mid(i++, 2);
        else
            pieces << QString(c);
    }
    constexpr qsizetype head = 40, tail = 20;
    qsizetype length = 0;
    for (const QString &p : pieces)
        length += p.size();
    if (length <= head + tail + 3)
        return pieces.join(QString());
    QString front, back;
    for (qsizetype i = 0; front.size() + pieces.at(i).size() <= head; ++i)
        front += pieces.at(i);
    for (qsizetype i = pieces.size() - 1; back.size() + pieces.at(i).size() <= tail; --i)
        back.prepend(pieces.at(i));
    return front + QStringLiteral("...") + back + QStringLiteral(" (%1 characters)").arg(value.size());
}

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
    const int n = text.toInt(&ok);
    if (!ok || n < 1 || n > kMaxDataLength)
        throw ArgumentError{QStringLiteral("data bytes must be 1 to %1, not %2").arg(kMaxDataLength).arg(shown(text))};
    return n;
}

QString parseFormat(const QString &text, const QStringList &allowed)
{
    if (allowed.contains(text))
        return text;
    throw ArgumentError{QStringLiteral("format must be %1, not %2").arg(listed(allowed), shown(text))};
}

void print(const QString &s)
{
    errno = 0;
    if (std::fputs(s.toUtf8().constData(), stdout) == EOF && firstOutputError == 0)
        firstOutputError = errno != 0 ? errno : EIO;
}

void flushOutput()
{
    errno = 0;
    if ((std::fflush(stdout) != 0 || std::ferror(stdout)) && firstOutputError == 0)
        firstOutputError = errno != 0 ? errno : EIO;
}

void checkWritableTarget(const QString &path, const QString &what)
{
    const QFileInfo file(path);
    const QString folder = shown(QDir::toNativeSeparators(file.absolutePath()));
    if (file.isDir())
        throw ArgumentError{QStringLiteral("%1 %2 is a folder").arg(what, shown(path))};
    const QFileInfo dir(file.absolutePath());
    if (!dir.isDir())
        throw ArgumentError{QStringLiteral("%1 cannot be written: there is no folder %2").arg(what, folder)};
    // access() rather than the permission bits: it also knows a read-only file system.
    if (::access(QFile::encodeName(file.absolutePath()).constData(), W_OK | X_OK) != 0)
        throw ArgumentError{QStringLiteral("%1 cannot be written: the folder %2 does not take new files (%3)")
                                .arg(what, folder, QString::fromLocal8Bit(std::strerror(errno)))};
    if (file.exists() && ::access(QFile::encodeName(path).constData(), W_OK) != 0)
        throw ArgumentError{QStringLiteral("%1 %2 cannot be written (%3)")
                                .arg(what, shown(path), QString::fromLocal8Bit(std::strerror(errno)))};
}

} // namespace crc8::lab
