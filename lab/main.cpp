// crc8-lab: the lab without a window, over the same core the simulator runs. Each
// subcommand is one row here and a function in a file of its own.
#include "lab/Cli.h"
#include "lab/Commands.h"
#include "lab/TraceCommand.h"
#include "lab/HuntCommand.h"
#include "lab/RankCommand.h"
#include "lab/SheetCommand.h"

using namespace crc8::lab;

// Builds the table of subcommands and hands it to runLab together with the raw arguments; nothing
// is parsed here. A row ties a subcommand's name to its one-line summary, usage text, accepted
// options and handler, so "trace" carries the generator and format options, its own two for --data
// and --frame, and traceCommand. Fields are matched by position, so their order matters. The usage
// texts are plain literals kept apart from the option lists: adding an option to a subcommand
// means changing both.
int main(int argc, char *argv[])
{
    // Options used by several subcommands come from this one set, so --generator has the same
    // definition in "expected" as in "hunt". Options belonging to one subcommand come from its own
    // function, such as huntBitsOption(), and rankOptions() and sheetOptions() supply their rows'
    // whole lists. Only "sheet" and "mark", whose usage has words without a leading option, end in
    // an extra number; the other rows leave that field at its default.
    const Options &o = options();
    const std::vector<Subcommand> table{
        {QStringLiteral("expected"), QStringLiteral("the exact chance that a damaged frame passes, every error model"),
         QStringLiteral("crc8-lab expected --generator 107 --data-bytes 3 [--format text|tsv]"),
         {o.generator, o.dataBytes, o.format}, expectedCommand},
        {QStringLiteral("analyze"), QStringLiteral("what a generator word promises: factors, periods, distances"),
         QStringLiteral("crc8-lab analyze --generator 131 [--format text|tsv]"), {o.generator, o.format},
         analyzeCommand},
        {QStringLiteral("experiment"),
         QStringLiteral("damaged frames counted against the exact values, optionally drawn as a chart"),
         QStringLiteral("crc8-lab experiment --generator 107 --data-bytes 167 --trials 10000000 [--errors 1-12]\n"
                        "           [--kind random|burst|both] [--seed S] [--threads N] [--format text|tsv|csv]\n"
                        "           [--plot FILE.svg|FILE.png] [--quiet]"),
         {o.generator, o.dataBytes, o.format, o.trials, o.errors, o.kind, o.seed, o.threads, o.plot, o.quiet},
         experimentCommand},
        {QStringLiteral("trace"), QStringLiteral("the CRC register step by step, with its long division"),
         QStringLiteral("crc8-lab trace --generator 107 (--data TEXT | --frame HEX) [--format text|tsv]"),
         {o.generator, o.format, traceDataOption(), traceFrameOption()}, traceCommand},
        {QStringLiteral("hunt"), QStringLiteral("one undetected error of the fewest bits (or of K bits), or why none exists"),
         QStringLiteral("crc8-lab hunt --generator 107 --data-bytes 3 [--bits K] [--format text|tsv]"),
         {o.generator, o.dataBytes, o.format, huntBitsOption()}, huntCommand},
        {QStringLiteral("rank"), QStringLiteral("all 256 generator words ranked for a data length and an error model"),
         QStringLiteral("crc8-lab rank --data-bytes 3 [--kind random|burst] [--errors K | --worst] [--top N]\n"
                        "           [--format text|tsv] [--plot FILE.svg|FILE.png]"),
         rankOptions(), rankCommand},
        {QStringLiteral("sheet"), QStringLiteral("a lesson sheet: the example, a student's variant, export for a platform"),
         QStringLiteral("crc8-lab sheet new FILE\n"
                        "  crc8-lab sheet variant SHEET --student ID [--answers] [--format text|json]\n"
                        "  crc8-lab sheet export SHEET --students N [--format moodle|csv]"),
         sheetOptions(), sheetCommand, 2},
        {QStringLiteral("mark"), QStringLiteral("students' reports on a lesson sheet, marked afresh"),
         QStringLiteral("crc8-lab mark SHEET REPORT... [--format text|csv|tsv]"), {o.format}, markCommand, -1},
    };
    // The table is a local of main, so it stays alive for the whole run, and the result of runLab
    // becomes the exit code of the process.
    return runLab(table, argc, argv);
}
