// crc8-lab: the lab without a window. Three subcommands over the same core the
// simulator runs:
//   expected    the exact chance that a damaged frame passes the check, every model
//   analyze     what a generator word promises (factors, period, distances, check)
//   experiment  many damaged frames through the channel steps' draws, counted against
//               the exact values, optionally drawn as a chart
// Bad arguments give one line on stderr and exit code 2.
#include "core/CodePage.h"
#include "core/Experiment.h"
#include "core/ExperimentTable.h"
#include "core/GeneratorProfile.h"
#include "core/MissProbability.h"
#include "core/MissTally.h"
#include "lab/MissChart.h"
#include "lab/RankCommand.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>
#include <thread>

using namespace crc8;

namespace {

constexpr int kBadArguments = 2;

struct ArgumentError {
    QString text;
};

void print(const QString &s) { std::fputs(s.toUtf8().constData(), stdout); }

QString hexWord(int word) { return QString::number(word, 16).toUpper(); }

QString probabilityText(const Fraction &f) { return QString::fromStdString(significantText(f)); }

QString padded(const QString &s, int width) { return s.leftJustified(width); }

// The options every subcommand may take, and each one's own.
struct Options {
    QCommandLineOption generator{{QStringLiteral("g"), QStringLiteral("generator")},
                                 QStringLiteral("Generator word in hex, 100 to 1FF (107, 107H, 0x107)."),
                                 QStringLiteral("word")};
    QCommandLineOption dataBytes{{QStringLiteral("d"), QStringLiteral("data-bytes")},
                                 QStringLiteral("Data bytes in the frame, 1 to 167."), QStringLiteral("count")};
    QCommandLineOption format{{QStringLiteral("f"), QStringLiteral("format")},
                              QStringLiteral("Output format: text, tsv (experiment: also csv)."),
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

int parseGenerator(const QString &text)
{
    QString t = text.trimmed();
    if (t.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive))
        t = t.mid(2);
    else if (t.endsWith(QLatin1Char('h'), Qt::CaseInsensitive))
        t.chop(1);
    bool ok = false;
    const int word = t.toInt(&ok, 16);
    if (!ok || word < 0x100 || word > 0x1FF)
        throw ArgumentError{QStringLiteral("generator word must be 100H to 1FFH, not %1").arg(text)};
    return word;
}

int parseDataBytes(const QString &text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < 1 || n > kMaxDataLength)
        throw ArgumentError{QStringLiteral("data bytes must be 1 to %1, not %2").arg(kMaxDataLength).arg(text)};
    return n;
}

std::uint64_t parseTrials(const QString &text)
{
    bool ok = false;
    const qulonglong n = text.toULongLong(&ok);
    constexpr qulonglong limit = 1'000'000'000'000ull;
    if (!ok || n < 1 || n > limit)
        throw ArgumentError{QStringLiteral("trials must be 1 to 10^12, not %1").arg(text)};
    return n;
}

std::vector<ErrorModel> parseModels(const QString &range, const QString &kind)
{
    static const QRegularExpression rangeForm(QStringLiteral("^\\s*(\\d+)\\s*(?:-\\s*(\\d+)\\s*)?$"));
    const auto m = rangeForm.match(range);
    const int first = m.hasMatch() ? m.captured(1).toInt() : 0;
    const int last = m.hasMatch() && m.hasCaptured(2) ? m.captured(2).toInt() : first;
    if (!m.hasMatch() || first < 1 || last > kMaxErrorBits || first > last)
        throw ArgumentError{QStringLiteral("errors must be a number or a range within 1-12, not %1").arg(range)};
    const bool random = kind == QStringLiteral("random") || kind == QStringLiteral("both");
    const bool burst = kind == QStringLiteral("burst") || kind == QStringLiteral("both");
    if (!random && !burst)
        throw ArgumentError{QStringLiteral("kind must be random, burst or both, not %1").arg(kind)};
    const std::vector<ErrorModel> models = modelRange(first, last, random, burst);
    if (models.empty())
        throw ArgumentError{QStringLiteral("burst errors span 3 to 12 bits; %1 has none").arg(range)};
    return models;
}

QString parseFormat(const QString &text, bool csvToo)
{
    if (text == QStringLiteral("text") || text == QStringLiteral("tsv") || (csvToo && text == QStringLiteral("csv")))
        return text;
    throw ArgumentError{csvToo ? QStringLiteral("format must be text, tsv or csv, not %1").arg(text)
                               : QStringLiteral("format must be text or tsv, not %1").arg(text)};
}

const char *kindName(ErrorKind k) { return k == ErrorKind::Random ? "random" : "burst"; }

int expected(int generator, int dataBytes, const QString &format)
{
    const MissTable table = missProbabilities(generator, dataBytes);
    std::vector<ErrorModel> models;
    for (int k = 1; k <= kMaxErrorBits; ++k)
        models.push_back({ErrorKind::Random, k});
    for (int n = 3; n <= kMaxErrorBits; ++n)
        models.push_back({ErrorKind::Burst, n});

    if (format == QStringLiteral("tsv")) {
        print(QStringLiteral("kind\tbits\tnumerator\tdenominator\tprobability\n"));
        for (const auto &m : models) {
            const Fraction &f = table[m];
            print(QStringLiteral("%1\t%2\t%3\t%4\t%5\n")
                      .arg(QLatin1String(kindName(m.kind)))
                      .arg(m.bits)
                      .arg(QString::fromStdString(toDecimal(f.num)), QString::fromStdString(toDecimal(f.den)),
                           probabilityText(f)));
        }
        return 0;
    }
    print(QStringLiteral("Generator %1H = %2, %3 data bytes (a frame of %4 bits)\n"
                         "Chance that the receiver passes a damaged frame:\n")
              .arg(hexWord(generator), QString::fromStdString(gf2::text(static_cast<gf2::Poly>(generator))))
              .arg(dataBytes)
              .arg(8 * (dataBytes + 1)));
    for (const ErrorKind kind : {ErrorKind::Random, ErrorKind::Burst}) {
        print(kind == ErrorKind::Random
                  ? QStringLiteral("\nrandom errors: k distinct bits, every set of k bits equally likely\n")
                  : QStringLiteral("\nburst errors: n bits from the first flipped to the last flipped, "
                                   "each bit between flipped with chance 1/2\n"));
        print(QStringLiteral("  bits  probability  fraction\n"));
        for (const auto &m : models)
            if (m.kind == kind)
                print(QStringLiteral("  %1  %2 %3\n")
                          .arg(m.bits, 4)
                          .arg(padded(probabilityText(table[m]), 12), fractionText(table[m])));
    }
    return 0;
}

int analyze(int generator, const QString &format)
{
    const GeneratorProfile p = analyzeGenerator(generator);
    std::vector<gf2::Factor> factors;
    for (const auto &f : p.factors)
        factors.push_back({f.poly, f.multiplicity});
    const QString poly = QString::fromStdString(gf2::text(static_cast<gf2::Poly>(generator)));
    const QString product = QString::fromStdString(gf2::factorsText(factors));
    const QString check = QStringLiteral("%1").arg(int{p.check}, 2, 16, QLatin1Char('0')).toUpper();
    const QString catalogue = QString::fromStdString(p.catalogueName);

    if (format == QStringLiteral("tsv")) {
        QStringList periods;
        for (const auto &f : p.factors)
            periods << (f.period ? QString::number(f.period) : QStringLiteral("-"));
        const auto row = [](const QString &key, const QString &value) { print(key + u'\t' + value + u'\n'); };
        row(QStringLiteral("item"), QStringLiteral("value"));
        row(QStringLiteral("generator"), hexWord(generator));
        row(QStringLiteral("polynomial"), poly);
        row(QStringLiteral("factors"), product);
        row(QStringLiteral("factor_periods"), periods.join(u' '));
        row(QStringLiteral("divisible_by_x_plus_1"), p.divisibleByXPlus1 ? QStringLiteral("yes") : QStringLiteral("no"));
        row(QStringLiteral("period"), p.period ? QString::number(p.period) : QStringLiteral("-"));
        row(QStringLiteral("primitive"), p.primitive ? QStringLiteral("yes") : QStringLiteral("no"));
        row(QStringLiteral("check"), check);
        row(QStringLiteral("catalogue"), catalogue.isEmpty() ? QStringLiteral("-") : catalogue);
        for (const auto &d : p.distance) {
            row(QStringLiteral("hd%1_data_bits").arg(d.distance),
                d.dataBits < 0 ? QStringLiteral("-") : QString::number(d.dataBits));
            row(QStringLiteral("hd%1_data_bytes").arg(d.distance),
                d.dataBytes < 1 ? QStringLiteral("-") : QString::number(d.dataBytes));
        }
        return 0;
    }

    print(QStringLiteral("Generator %1H = %2\nFactors over GF(2): %3\n").arg(hexWord(generator), poly, product));
    for (const auto &f : p.factors) {
        QString name = QString::fromStdString(gf2::factorsText({{f.poly, f.multiplicity}}));
        QString about = f.period ? QStringLiteral("period %1").arg(f.period) : QStringLiteral("no period");
        if (f.primitive)
            about += QStringLiteral(", primitive");
        print(QStringLiteral("  %1 %2\n").arg(padded(name, 30), about));
    }
    if (p.divisibleByXPlus1)
        print(QStringLiteral("x+1 divides it: every odd number of flipped bits is caught.\n"));
    else
        print(QStringLiteral("x+1 does not divide it: some errors of an odd number of bits pass.\n"));
    if (p.divisibleByX) {
        const auto odd = gf2::oddPart(static_cast<gf2::Poly>(generator));
        print(odd == 1 ? QStringLiteral("x divides it and nothing else does: every CRC is 00H, every damaged "
                                        "frame passes.\n")
                       : QStringLiteral("x divides it: the receiver divides E(x)*x^8 by it, so only %1 "
                                        "catches errors.\n")
                             .arg(QString::fromStdString(gf2::text(odd))));
        print(QStringLiteral("Period: none (x divides it).\n"));
    } else {
        print(QStringLiteral("Period: %1 (the least e with G dividing x^e-1); %2.\n")
                  .arg(p.period)
                  .arg(p.primitive ? QStringLiteral("primitive") : QStringLiteral("not primitive")));
    }
    print(QStringLiteral("Check value (CRC of \"123456789\"): %1H\n").arg(check));
    print(catalogue.isEmpty()
              ? QStringLiteral("Catalogue: no catalogued CRC-8 has this polynomial with init 0, no reflection "
                               "and no final XOR.\n")
              : QStringLiteral("Catalogue: %1 (width 8, init 0, no reflection, no final XOR).\n").arg(catalogue));
    print(QStringLiteral("\nLongest data at which every error of fewer than d bits is caught:\n"
                         "  d  data bits  data bytes\n"));
    for (const auto &d : p.distance) {
        const QString bits = d.dataBits < 0 ? QStringLiteral("none")
                                            : QString::number(d.dataBits) + (d.throughout ? QStringLiteral("+") : QString());
        const QString bytes = d.dataBytes < 1 ? QStringLiteral("none")
                                              : QString::number(d.dataBytes) +
                    (d.throughout ? QStringLiteral(" (every length)") : QString());
        print(QStringLiteral("  %1  %2 %3\n").arg(d.distance).arg(padded(bits, 10), bytes));
    }
    return 0;
}

std::atomic<bool> interrupted{false};

extern "C" void onInterrupt(int) { interrupted.store(true); }

// Percent, rate and time left on one line of stderr, redrawn in place; only on a
// terminal, and only once the run has lasted a second.
class ProgressLine
{
public:
    explicit ProgressLine(bool enabled) : enabled_(enabled) {}
    ~ProgressLine()
    {
        if (shown_)
            std::fprintf(stderr, "\r%*s\r", 60, "");
    }
    void operator()(std::uint64_t done, std::uint64_t total)
    {
        const double elapsed = seconds(start_);
        if (!enabled_ || elapsed < 1.0 || done >= total || seconds(last_) < 0.2)
            return;
        last_ = Clock::now();
        const double rate = static_cast<double>(done) / elapsed;
        const double left = rate > 0 ? static_cast<double>(total - done) / rate : 0;
        std::fprintf(stderr, "\r%5.1f %%  %.1f M trials/s  %.0f s left   ",
                     100.0 * static_cast<double>(done) / static_cast<double>(total), rate / 1e6, left);
        std::fflush(stderr);
        shown_ = true;
    }

private:
    using Clock = std::chrono::steady_clock;
    static double seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }
    bool enabled_;
    bool shown_ = false;
    Clock::time_point start_ = Clock::now();
    Clock::time_point last_ = Clock::now() - std::chrono::seconds(1);
};

// What a chart needs of main(): a GUI application is made only when there is a chart
// to draw, after the arguments are known to be good and the trials are done.
struct ProgramArgs {
    int &argc;
    char **argv;
};

int experiment(const ExperimentPlan &plan, const QString &format, const QString &plotPath, bool quiet,
               ProgramArgs program)
{
    std::signal(SIGINT, onInterrupt);
    ExperimentResult r;
    {
        ProgressLine progress(!quiet && isatty(STDERR_FILENO));
        r = runExperiment(plan, &interrupted, [&progress](std::uint64_t done, std::uint64_t total) {
            progress(done, total);
        });
    }

    if (format == QStringLiteral("text")) {
        print(QStringLiteral("Generator %1H, %2 data bytes (a frame of %3 bits), seed %4, %5 threads\n")
                  .arg(hexWord(plan.generator))
                  .arg(plan.dataBytes)
                  .arg(8 * (plan.dataBytes + 1))
                  .arg(plan.seed)
                  .arg(r.threads));
        print(QStringLiteral("kind    bits  trials        misses        observed      95 % interval"
                             "                 exact         inside\n"));
        for (const auto &o : r.outcomes) {
            const QString interval =
                QStringLiteral("[%1, %2]").arg(QString::number(o.interval.low, 'g', 4), QString::number(o.interval.high, 'g', 4));
            print(QStringLiteral("%1 %2  %3 %4 %5 %6 %7 %8\n")
                      .arg(padded(QLatin1String(kindName(o.model.kind)), 6))
                      .arg(o.model.bits, 4)
                      .arg(padded(QString::number(o.trials), 13), padded(QString::number(o.misses), 13),
                           padded(QString::number(o.rate, 'g', 6), 13), padded(interval, 29),
                           padded(probabilityText(o.exact), 13),
                           o.exactInside ? QStringLiteral("yes") : QStringLiteral("no")));
        }
        std::uint64_t trials = 0;
        for (const auto &o : r.outcomes)
            trials += o.trials;
        print(QStringLiteral("%1 trials in %2 s, %3 million a second\n")
                  .arg(trials)
                  .arg(r.seconds, 0, 'f', 2)
                  .arg(r.seconds > 0 ? static_cast<double>(trials) / r.seconds / 1e6 : 0.0, 0, 'f', 1));
    } else {
        print(experimentTable(r, format == QStringLiteral("csv") ? u',' : u'\t'));
    }
    std::fflush(stdout);

    int status = 0;
    if (r.cancelled) {
        std::fprintf(stderr, "crc8-lab: interrupted; the counts above are the trials done so far\n");
        status = 130;
    }
    if (!plotPath.isEmpty()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen"); // a chart in a file needs no display
        const QApplication app(program.argc, program.argv);
        const auto chart = missChart(r);
        QString error;
        if (!saveChart(*chart, plotPath, QSize(900, 600), &error)) {
            std::fprintf(stderr, "crc8-lab: %s\n", error.toUtf8().constData());
            return 1;
        }
    }
    return status;
}

int run(const QStringList &args, ProgramArgs program)
{
    const QString command = args.size() > 1 && !args[1].startsWith(u'-') ? args[1] : QString();
    const QStringList commands{QStringLiteral("expected"), QStringLiteral("analyze"), QStringLiteral("experiment"),
                               QStringLiteral("rank")};
    if (!command.isEmpty() && !commands.contains(command))
        throw ArgumentError{QStringLiteral("unknown subcommand %1 (expected, analyze or experiment)").arg(command)};

    Options o;
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "The CRC-8 lab: exact miss probabilities, generator analysis and batch experiments.\n\n"
        "  crc8-lab expected --generator 107 --data-bytes 3 [--format text|tsv]\n"
        "  crc8-lab analyze --generator 131 [--format text|tsv]\n"
        "  crc8-lab experiment --generator 107 --data-bytes 167 --trials 10000000 [--errors 1-12]\n"
        "           [--kind random|burst|both] [--seed S] [--threads N] [--format text|tsv|csv]\n"
        "           [--plot FILE.svg|FILE.png] [--quiet]\n"
        "  crc8-lab rank --data-bytes 3 [--kind random|burst] [--errors K | --worst] [--top N]\n"
        "           [--format text|tsv]"));
    parser.addPositionalArgument(QStringLiteral("subcommand"), QStringLiteral("expected, analyze or experiment"));
    const auto help = parser.addHelpOption();
    const auto version = parser.addVersionOption();
    parser.addOption(o.generator);
    parser.addOption(o.format);
    if (command != QStringLiteral("analyze"))
        parser.addOption(o.dataBytes);
    if (command.isEmpty() || command == QStringLiteral("experiment"))
        parser.addOptions({o.trials, o.errors, o.kind, o.seed, o.threads, o.plot, o.quiet});
    if (command == QStringLiteral("rank"))
        parser.addOptions(rankOptions());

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
        throw ArgumentError{QStringLiteral("missing subcommand: expected, analyze or experiment (see --help)")};
    if (parser.positionalArguments().size() > 1)
        throw ArgumentError{QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().at(1))};

    if (command == QStringLiteral("rank")) {
        QString error;
        const int status = runRank(parser, &error);
        if (status < 0)
            throw ArgumentError{error};
        return status;
    }

    const auto required = [&](const QCommandLineOption &opt) {
        if (!parser.isSet(opt))
            throw ArgumentError{QStringLiteral("%1 needs --%2").arg(command, opt.names().constLast())};
        return parser.value(opt);
    };
    const int generator = parseGenerator(required(o.generator));
    const QString format = parseFormat(parser.value(o.format), command == QStringLiteral("experiment"));
    if (command == QStringLiteral("analyze"))
        return analyze(generator, format);
    const int dataBytes = parseDataBytes(required(o.dataBytes));
    if (command == QStringLiteral("expected"))
        return expected(generator, dataBytes, format);

    ExperimentPlan plan;
    plan.generator = generator;
    plan.dataBytes = dataBytes;
    plan.trials = parseTrials(parser.value(o.trials));
    plan.models = parseModels(parser.value(o.errors), parser.value(o.kind));
    if (parser.isSet(o.seed)) {
        bool ok = false;
        plan.seed = parser.value(o.seed).toULongLong(&ok);
        if (!ok)
            throw ArgumentError{QStringLiteral("seed must be a whole number 0 to 2^64-1, not %1").arg(parser.value(o.seed))};
    } else {
        std::random_device device;
        plan.seed = (std::uint64_t{device()} << 32) | device();
    }
    plan.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    if (parser.isSet(o.threads)) {
        bool ok = false;
        plan.threads = parser.value(o.threads).toInt(&ok);
        if (!ok || plan.threads < 1 || plan.threads > 256)
            throw ArgumentError{QStringLiteral("threads must be 1 to 256, not %1").arg(parser.value(o.threads))};
    }
    const QString plotPath = parser.value(o.plot);
    if (parser.isSet(o.plot) && !plotPath.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)
        && !plotPath.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        throw ArgumentError{QStringLiteral("the plot file must end in .png or .svg, not %1").arg(plotPath)};
    return experiment(plan, format, plotPath, parser.isSet(o.quiet), program);
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    try {
        return run(args, {argc, argv});
    } catch (const ArgumentError &e) {
        std::fprintf(stderr, "crc8-lab: %s\n", e.text.toUtf8().constData());
        return kBadArguments;
    }
}
