// `experiment`: damaged frames through the channel steps' draws on worker threads,
// counted against the exact values, optionally drawn as the lab window's chart.
#include "core/CodePage.h"
#include "core/Experiment.h"
#include "core/ExperimentTable.h"
#include "core/Hex.h"
#include "core/MissProbability.h"
#include "core/MissTally.h"
#include "chart/MissChart.h"
#include "lab/Commands.h"
#include "lab/Plot.h"

#include <QRegularExpression>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>
#include <thread>

namespace crc8::lab {
namespace {

QString probabilityText(const Fraction &f) { return QString::fromStdString(significantText(f)); }

// Pads but doesn't cut: a value longer than its width keeps all its characters and shifts the
// columns after it.
QString padded(const QString &s, int width) { return s.leftJustified(width); }

const char *kindName(ErrorKind k) { return k == ErrorKind::Random ? "random" : "burst"; }

std::uint64_t parseTrials(const QString &text)
{
    bool ok = false;
    const qulonglong n = text.toULongLong(&ok);
    constexpr qulonglong limit = 1'000'000'000'000ull;
    // Empty text, a minus sign or a value past 64 bits clears ok. Zero converts well, so it needs
    // its own test.
    if (!ok || n < 1 || n > limit)
        throw ArgumentError{QStringLiteral("trials must be 1 to 10^12, not %1").arg(shown(text))};
    return n;
}

std::vector<ErrorModel> parseModels(const QString &range, const QString &kind)
{
    // Accepts "5", "3-7" and " 3 - 7 ". The second number is an optional group, so "3-" doesn't
    // match at all.
    static const QRegularExpression rangeForm(QStringLiteral("^\\s*(\\d+)\\s*(?:-\\s*(\\d+)\\s*)?$"));
    const auto m = rangeForm.match(range);
    // toInt gives 0 for a number too large for an int, so an overlong first number fails the
    // "first < 1" test below, and an overlong last one fails "first > last".
    const int first = m.hasMatch() ? m.captured(1).toInt() : 0;
    // A single number is a range of one: "5" becomes 5 to 5.
    const int last = m.hasMatch() && m.hasCaptured(2) ? m.captured(2).toInt() : first;
    if (!m.hasMatch() || first < 1 || last > kMaxErrorBits || first > last)
        throw ArgumentError{QStringLiteral("errors must be a number or a range within 1-12, not %1").arg(shown(range))};
    // "both" sets both flags and an unknown word sets neither, which is how a wrong kind is told
    // from a right one.
    const bool random = kind == QStringLiteral("random") || kind == QStringLiteral("both");
    const bool burst = kind == QStringLiteral("burst") || kind == QStringLiteral("both");
    if (!random && !burst)
        throw ArgumentError{QStringLiteral("kind must be random, burst or both, not %1").arg(shown(kind))};
    // A valid range can still give no models: "1-2" with kind burst leaves nothing to run, since
    // bursts start at 3 bits. With "both" the random models remain.
    const std::vector<ErrorModel> models = modelRange(first, last, random, burst);
    if (models.empty())
        throw ArgumentError{QStringLiteral("burst errors span 3 to 12 bits; %1 has none").arg(range)};
    return models;
}

std::uint64_t parseSeed(const QString &text)
{
    bool ok = false;
    const std::uint64_t seed = text.toULongLong(&ok);
    // Only ok can tell a failure here: 0 is a valid seed and also what a failed conversion
    // returns.
    if (!ok)
        throw ArgumentError{QStringLiteral("seed must be a whole number 0 to 2^64-1, not %1").arg(shown(text))};
    return seed;
}

int parseThreads(const QString &text)
{
    bool ok = false;
    const int threads = text.toInt(&ok);
    if (!ok || threads < 1 || threads > 256)
        throw ArgumentError{QStringLiteral("threads must be 1 to 256, not %1").arg(shown(text))};
    return threads;
}

// Shared by the signal handler, which sets it, and runExperiment, which gets its address. Nothing
// in this file sets it back to false.
std::atomic<bool> interrupted{false};

// Storing to a lock-free atomic is one of the few things a signal handler may do; printing or
// allocating here could deadlock. The C linkage matches what std::signal takes.
extern "C" void onInterrupt(int) { interrupted.store(true); }

// Percent, rate and time left on one line of stderr, redrawn in place; only on a
// terminal, and only once the run has lasted a second.
class ProgressLine
{
public:
    explicit ProgressLine(bool enabled) : enabled_(enabled) {}
    // Blanks 60 columns and returns to the left edge, so the next output starts on an empty line.
    // If nothing was drawn, nothing is written, which keeps a redirected stderr free of control
    // characters.
    ~ProgressLine()
    {
        if (shown_)
            std::fprintf(stderr, "\r%*s\r", 60, "");
    }
    // The members are plain values without a lock, so calls must come one at a time.
    void operator()(std::uint64_t done, std::uint64_t total)
    {
        const double elapsed = seconds(start_);
        // Redraws at most five times a second, and not at all once the work is complete.
        if (!enabled_ || elapsed < 1.0 || done >= total || seconds(last_) < 0.2)
            return;
        last_ = Clock::now();
        const double rate = static_cast<double>(done) / elapsed;
        // With 250 of 1000 million trials done after 5 s, the rate is 50 million a second and 750
        // / 50 = 15 s are left. A rate of 0 shows 0 s instead of dividing by it.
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
    // Set a second back so that the 0.2 s spacing can't hold up the first draw.
    Clock::time_point last_ = Clock::now() - std::chrono::seconds(1);
};

void printText(const ExperimentPlan &plan, const ExperimentResult &r)
{
    // The frame is the data plus one CRC byte, so 3 data bytes print as 32 bits. The thread count
    // is taken from the result, the other figures from the plan.
    print(QStringLiteral("Generator %1, %2 data bytes (a frame of %3 bits), seed %4, %5 threads\n")
              .arg(generatorText(plan.generator))
              .arg(plan.dataBytes)
              .arg(8 * (plan.dataBytes + 1))
              .arg(plan.seed)
              .arg(r.threads));
    print(QStringLiteral("kind    bits  trials        misses        observed      95 % interval"
                         "                 exact         inside\n"));
    for (const auto &o : r.outcomes) {
        // Both bounds are joined first so that the pair is padded as a single column.
        const QString interval = QStringLiteral("[%1, %2]").arg(QString::number(o.interval.low, 'g', 4),
                                                               QString::number(o.interval.high, 'g', 4));
        print(QStringLiteral("%1 %2  %3 %4 %5 %6 %7 %8\n")
                  .arg(padded(QLatin1String(kindName(o.model.kind)), 6))
                  .arg(o.model.bits, 4)
                  .arg(padded(QString::number(o.trials), 13), padded(QString::number(o.misses), 13),
                       padded(QString::number(o.rate, 'g', 6), 13), padded(interval, 29),
                       padded(probabilityText(o.exact), 13), o.exactInside ? QStringLiteral("yes") : QStringLiteral("no")));
    }
    // Summed from the outcomes, not computed from the plan, so an interrupted run reports the
    // trials it really did.
    std::uint64_t trials = 0;
    for (const auto &o : r.outcomes)
        trials += o.trials;
    print(QStringLiteral("%1 trials in %2 s, %3 million a second\n")
              .arg(trials)
              .arg(r.seconds, 0, 'f', 2)
              .arg(r.seconds > 0 ? static_cast<double>(trials) / r.seconds / 1e6 : 0.0, 0, 'f', 1));
}

} // namespace

int experimentCommand(const Invocation &in)
{
    // Every option is parsed before the first trial, so a wrong one throws ArgumentError at once
    // and not after a long run.
    const Options &o = options();
    ExperimentPlan plan;
    plan.generator = parseGenerator(in.required(o.generator));
    const QString format = parseFormat(in.value(o.format),
                                       {QStringLiteral("text"), QStringLiteral("tsv"), QStringLiteral("csv")});
    plan.dataBytes = parseDataBytes(in.required(o.dataBytes));
    plan.trials = parseTrials(in.value(o.trials));
    plan.models = parseModels(in.value(o.errors), in.value(o.kind));
    if (in.isSet(o.seed)) {
        plan.seed = parseSeed(in.value(o.seed));
    } else {
        std::random_device device;
        // Two 32-bit draws make one 64-bit seed. The first is widened before the shift, because
        // shifting a 32-bit value by 32 is undefined. The text output prints the seed, so it can
        // be given again as an option.
        plan.seed = (std::uint64_t{device()} << 32) | device();
    }
    // hardware_concurrency may return 0 when the count is unknown; max turns that into one thread.
    plan.threads = in.isSet(o.threads) ? parseThreads(in.value(o.threads))
                                       : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const QString plot = plotPath(in); // before the trials, which may take minutes

    // Installed before the trials start, so that Ctrl+C sets the flag instead of ending the
    // process and the counts so far can still be printed.
    std::signal(SIGINT, onInterrupt);
    ExperimentResult r;
    {
        // The enclosing block ends the progress line's life before any result is printed; its
        // destructor then wipes the line. It also outlives the callback that holds a reference to
        // it.
        ProgressLine progress(!in.isSet(o.quiet) && isatty(STDERR_FILENO));
        r = runExperiment(plan, &interrupted, [&progress](std::uint64_t done, std::uint64_t total) {
            progress(done, total);
        });
    }
    if (format == QStringLiteral("text"))
        printText(plan, r);
    else
        print(experimentTable(r, format == QStringLiteral("csv") ? u',' : u'\t'));
    flushOutput(); // the numbers are out before the chart is drawn

    int status = 0;
    if (r.cancelled) {
        std::fprintf(stderr, "crc8-lab: interrupted; the counts above are the trials done so far\n");
        // The shell convention for a run ended by a signal: 128 plus 2, the number of SIGINT.
        status = 130;
    }
    // An interrupted run is drawn too, from its partial counts. The temporary returned by
    // missChart lives until the full expression ends, so the chart is still there while saveChart
    // uses it.
    if (!plot.isEmpty())
        drawPlot(in, [&](QString *error) { return chart::saveChart(*chart::missChart(r), plot, QSize(900, 600), error); });
    return status;
}

} // namespace crc8::lab
