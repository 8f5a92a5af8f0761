#pragma once
// What the crc8-lab subcommands share: their options, the readers of option values,
// the checked output, and the table main() dispatches on. A subcommand is a function
// over an Invocation in a file of its own plus one row of the table in main.cpp:
//
//   int traceCommand(const crc8::lab::Invocation &in)
//   {
//       const int generator = crc8::lab::parseGenerator(in.required(crc8::lab::options().generator));
//       crc8::lab::print(...);
//       return 0;
//   }
//   // main.cpp:  {u"trace"_s, u"step through the register"_s, u"crc8-lab trace ..."_s,
//   //             {o.generator, o.format}, traceCommand},
//
// Refusals are exceptions: ArgumentError ends the program with one line on stderr and
// exit code 2 (nothing has run yet), RunError with one line and exit code 1. Every
// write is checked: a subcommand that printed into a full disk ends with exit code 1.
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace crc8::lab {

constexpr int kFailed = 1;
constexpr int kBadArguments = 2;

struct ArgumentError {
    QString text;
};

struct RunError {
    QString text;
};

// The options more than one subcommand takes. A subcommand's own options may live in
// its own file; a name must mean the same (with or without a value) in every row.
struct Options {
    QCommandLineOption generator{{QStringLiteral("g"), QStringLiteral("generator")},
                                 QStringLiteral("Generator word in hex, 100 to 1FF (107, 107H, 0x107)."),
                                 QStringLiteral("word")};
    QCommandLineOption dataBytes{{QStringLiteral("d"), QStringLiteral("data-bytes")},
                                 QStringLiteral("Data bytes in the frame, 1 to 167."), QStringLiteral("count")};
    QCommandLineOption format{{QStringLiteral("f"), QStringLiteral("format")},
                              QStringLiteral("Output format: text, tsv (experiment: also csv; sheet, mark: as their synopsis says)."),
                              QStringLiteral("format"), QStringLiteral("text")};
    QCommandLineOption trials{{QStringLiteral("n"), QStringLiteral("trials")},
                              QStringLiteral("Trials for each error model (default 1000000)."),
                              QStringLiteral("count"), QStringLiteral("1000000")};
    QCommandLineOption errors{{QStringLiteral("e"), QStringLiteral("errors")},
                              QStringLiteral("Flipped bits, one number or a range within 1-12 (default 1-12)."),
                              QStringLiteral("range"), QStringLiteral("1-12")};
    QCommandLineOption kind{{QStringLiteral("k"), QStringLiteral("kind")},
                            QStringLiteral("Error kind: random, burst or both (default both)."),
                            QStringLiteral("kind"), QStringLiteral("both")};
    QCommandLineOption seed{{QStringLiteral("s"), QStringLiteral("seed")},
                            QStringLiteral("Seed of the draws (default: a fresh one, printed with the results)."),
                            QStringLiteral("number")};
    QCommandLineOption threads{{QStringLiteral("t"), QStringLiteral("threads")},
                               QStringLiteral("Threads, 1 to 256 (default: one per core)."), QStringLiteral("count")};
    QCommandLineOption plot{QStringLiteral("plot"),
                            QStringLiteral("Also draw the chart into FILE.png or FILE.svg."), QStringLiteral("file")};
    QCommandLineOption quiet{{QStringLiteral("q"), QStringLiteral("quiet")},
                             QStringLiteral("No progress display on stderr.")};
};
const Options &options();

// What the program was started with; a subcommand that draws makes its QApplication
// from it, and only once its arguments are known to be good.
struct ProgramArgs {
    int &argc;
    char **argv;
};

// One parsed command line, as a subcommand sees it.
struct Invocation {
    QString command;
    const QCommandLineParser &parser;
    ProgramArgs program;

    // The positional arguments after the subcommand's name (only for a row that takes them).
    QStringList arguments;

    bool isSet(const QCommandLineOption &o) const { return parser.isSet(o); }
    QString value(const QCommandLineOption &o) const { return parser.value(o); }
    // The value of an option the subcommand cannot do without; ArgumentError
    // "<command> needs --<option>" when it is missing.
    QString required(const QCommandLineOption &o) const;
};

struct Subcommand {
    QString name;
    QString summary; // one line for --help
    QString usage;   // the synopsis, "crc8-lab name --option ..." (may run to several lines)
    QList<QCommandLineOption> options;
    std::function<int(const Invocation &)> run;
    // How many positional arguments may follow the name (files, a verb); -1 for any
    // number. The subcommand checks that it has the ones it needs.
    int arguments = 0;
};

// Parses argv (options before, between and after the subcommand's name), runs the
// subcommand and returns the exit code; prints the one-line refusal of an
// ArgumentError or RunError and the failure of a write to stdout.
int runLab(const std::vector<Subcommand> &table, int argc, char **argv);

// A value inside a refusal: "an empty value" for an empty one, else the value.
// For texts like "data bytes must be 1 to 167, not %1".
QString shown(const QString &value);

// Readers of the shared option values; each throws an ArgumentError naming the value.
int parseGenerator(const QString &text);
int parseDataBytes(const QString &text);
QString parseFormat(const QString &text, const QStringList &allowed);

// Text on stdout. A failed write is noticed when the subcommand returns.
void print(const QString &s);

// Sends what print() wrote on at once (before a long step); a failure is noticed like
// any other.
void flushOutput();

// Checks before a long run that `path` can be written at its end: its folder exists and
// takes new files, and the path itself is no folder. ArgumentError otherwise, saying
// `what` ("the plot file").
void checkWritableTarget(const QString &path, const QString &what);

} // namespace crc8::lab
