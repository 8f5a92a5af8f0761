// Start-up to the first painted main window, against a bare frameless Qt window in
// the same conditions, with the time of each stage of start-up and the memory of the
// idle program before its lab is opened. A third child, the bare window showing one line
// of text, tells what Qt's fonts alone cost, which the bare window never pays.
//
//   bench_startup [runs]      medians over the runs (default 15), then the ratios
//   bench_startup --profile   one start-up in this process, to the first paint, with its
//                             stages: for valgrind --tool=callgrind and the like
//
// Each run is a fresh process (this program again, in a child mode), timed from the
// moment it is started to the moment its window has been painted once, so loading the
// libraries, the fonts and the pictures all count. The child runs the program's own
// start-up in the order main() does and notes when each stage ends, on the clock the
// parent started it by. After the first paint it idles for half a second and reports
// its resident memory; the program's child then opens the lab (its button, as a user
// would) and reports how long it took to paint and the memory after it. Under a display
// server it uses that display (run it under xvfb-run for X11); without one the offscreen
// platform. Prints figures only.
#include "app/CommandLine.h"
#include "app/Messages.h"
#include "app/Zoom.h"
#include "controls/FontPreload.h"
#include "forms/Application.h"
#include "forms/Language.h"
#include "forms/Startup.h"
#include "forms/Unit1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The clock the parent started this child by, and the stages noted so far.
std::int64_t spawnNs = 0;
std::vector<std::pair<std::string, double>> stages;

void stage(const char *name)
{
    stages.emplace_back(name, double(nowNs() - spawnNs) / 1e6);
}

long residentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string name;
    while (status >> name) {
        if (name == "VmRSS:") {
            long kib = -1;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 16, '\n');
    }
    return -1;
}

// Calls `then` the first time a watched window paints. Installed on the application, it
// sees every widget's events; `matches` picks the window.
class FirstPaint : public QObject
{
public:
    FirstPaint(std::function<bool(const QObject *)> matches, std::function<void()> then)
        : m_matches(std::move(matches)), m_then(std::move(then))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_done && m_matches(watched)) {
            m_done = true;
            QMetaObject::invokeMethod(qApp, m_then, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(const QObject *)> m_matches;
    std::function<void()> m_then;
    bool m_done = false;
};

void painted()
{
    stage("first paint");
    std::fputs("painted\n", stdout);
    std::fflush(stdout);
}

// After the first paint: half a second idle, then the memory; then what the caller adds.
void afterPaint(const std::function<void()> &more)
{
    QTimer::singleShot(500, qApp, [more] {
        std::printf("rss %ld\n", residentKiB());
        more();
    });
}

void report()
{
    for (const auto &[name, ms] : stages)
        std::printf("stage %s\t%.3f\n", name.c_str(), ms);
    std::fflush(stdout);
    QCoreApplication::quit();
}

// The bare window, and with `text` the same window showing one line of Latin and Chinese
// text: what Qt's fonts alone cost, which the bare window never pays.
int bareChild(int argc, char **argv, bool text)
{
    stage("main()");
    QApplication app(argc, argv);
    stage("application object");
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.resize(691, 464);
    if (text)
        (new QLabel(QStringLiteral("CRC-8 \u6821\u9a8c 61 62 63 5F"), &window))->move(20, 20);
    FirstPaint watch([&](const QObject *o) { return o == &window; }, [] {
        painted();
        afterPaint(report);
    });
    app.installEventFilter(&watch);
    window.show();
    return QApplication::exec();
}

// With `profileOnly` the child ends after the main window's first paint: one start-up
// alone, for a profiler.
bool profileOnly = false;

int programChild(int argc, char **argv)
{
    // The program's own start-up, in the order its main() runs it.
    stage("main()");
    const StartOptions options = parseCommandLine({QString::fromLocal8Bit(argv[0])});
    startFontPreload();
    ZoomAtStart zoom(startZoom(options));
    stage("settings (zoom)");
    installMessageFilter();
    Application app(argc, argv);
    startupDone();
    zoom.restore();
    stage("application object");
    installLanguage(pickLanguage(options.language));
    stage("translations");
    PrepareApplication();
    stage("fonts and icon");

    QElapsedTimer labClock;
    const auto openLab = [&labClock] {
        labClock.start();
        Form1->SBLab->click();
    };
    FirstPaint watchLab([](const QObject *o) { return o->objectName() == QLatin1String("FormLab"); }, [&labClock] {
        std::printf("lab %.3f\n", double(labClock.nsecsElapsed()) / 1e6);
        afterPaint(report);
    });
    FirstPaint watch([](const QObject *o) { return o == Form1; }, [&] {
        painted();
        app.installEventFilter(&watchLab);
        if (profileOnly) {
            QMetaObject::invokeMethod(qApp, report, Qt::QueuedConnection);
            return;
        }
        afterPaint(openLab);
    });
    app.installEventFilter(&watch);
    createWindowsStep = stage;
    CreateWindows();
    return QApplication::exec();
}

struct Run {
    double ms = -1;                 // to the first paint, as the parent saw it
    std::map<std::string, double> stages;
    std::vector<std::string> order;
    long rssKiB = -1;
    long rssLabKiB = -1;            // after the lab opened
    double labMs = -1;
    std::vector<std::string> errors; // what the child said on stderr
};

Run runChild(const QString &self, const QString &mode)
{
    QProcess child;
    QElapsedTimer clock;
    const std::int64_t spawn = nowNs();
    clock.start();
    child.start(self, {mode, QString::number(spawn)});
    Run run;
    if (!child.waitForReadyRead(30000)) {
        child.kill();
        child.waitForFinished();
        return run;
    }
    run.ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    child.waitForFinished(30000);
    const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
    for (const QByteArray &line : child.readAllStandardError().split('\n'))
        if (!line.isEmpty())
            run.errors.push_back(line.toStdString());
    int rssSeen = 0;
    for (const QByteArray &line : lines) {
        if (line.startsWith("stage ")) {
            const QList<QByteArray> f = line.mid(6).split('\t');
            if (f.size() == 2) {
                run.stages[f[0].toStdString()] = f[1].toDouble();
                run.order.push_back(f[0].toStdString());
            }
        } else if (line.startsWith("rss ")) {
            (rssSeen++ == 0 ? run.rssKiB : run.rssLabKiB) = line.mid(4).toLong();
        } else if (line.startsWith("lab ")) {
            run.labMs = line.mid(4).toDouble();
        }
    }
    return run;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double medianOf(const std::vector<Run> &runs, const std::function<double(const Run &)> &f)
{
    std::vector<double> v;
    for (const Run &r : runs)
        v.push_back(f(r));
    return median(v);
}

// Each stage's own time (from the end of the one before it) and where it ends.
void printStages(const char *title, const std::vector<Run> &runs)
{
    if (runs.empty())
        return;
    std::printf("%s: stage                 own ms   ends at ms\n", title);
    const std::vector<std::string> &order = runs.front().order;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::string &name = order[i];
        const double own = medianOf(runs, [&](const Run &r) {
            const auto at = r.stages.find(name);
            const auto before = i > 0 ? r.stages.find(order[i - 1]) : r.stages.end();
            return at == r.stages.end() ? 0.0 : at->second - (before == r.stages.end() ? 0.0 : before->second);
        });
        const double end = medianOf(runs, [&](const Run &r) {
            const auto at = r.stages.find(name);
            return at == r.stages.end() ? 0.0 : at->second;
        });
        std::printf("  %-28s %8.1f %10.1f\n", name.c_str(), own, end);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--profile") == 0) {
        if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        spawnNs = nowNs();
        profileOnly = true;
        return programChild(argc, argv);
    }
    const bool bare = argc > 2 && std::strcmp(argv[1], "--bare-child") == 0;
    const bool text = argc > 2 && std::strcmp(argv[1], "--text-child") == 0;
    if (bare || text || (argc > 2 && std::strcmp(argv[1], "--program-child") == 0)) {
        spawnNs = std::strtoll(argv[2], nullptr, 10);
        return bare || text ? bareChild(argc, argv, text) : programChild(argc, argv);
    }

    if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    QTemporaryDir runtime; // Qt's runtime folder, where the session gives none
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const QString self = QCoreApplication::applicationFilePath();

    // Alternate them so that a change in the machine's load hits all alike.
    std::vector<Run> bareRuns, textRuns, programRuns;
    runChild(self, QStringLiteral("--bare-child")); // warm the file cache
    runChild(self, QStringLiteral("--program-child"));
    for (int i = 0; i < runs; ++i) {
        bareRuns.push_back(runChild(self, QStringLiteral("--bare-child")));
        textRuns.push_back(runChild(self, QStringLiteral("--text-child")));
        programRuns.push_back(runChild(self, QStringLiteral("--program-child")));
    }
    const double b = medianOf(bareRuns, [](const Run &r) { return r.ms; });
    const double t = medianOf(textRuns, [](const Run &r) { return r.ms; });
    const double p = medianOf(programRuns, [](const Run &r) { return r.ms; });
    const double bareRss = medianOf(bareRuns, [](const Run &r) { return double(r.rssKiB); });
    const double programRss = medianOf(programRuns, [](const Run &r) { return double(r.rssKiB); });
    const double labRss = medianOf(programRuns, [](const Run &r) { return double(r.rssLabKiB); });
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    std::printf("platform            %s\n", platform.isEmpty() ? "xcb (DISPLAY)" : platform.constData());
    std::printf("runs                %d each, medians\n", runs);
    std::printf("bare window         %.1f ms\n", b);
    std::printf("program main window %.1f ms\n", p);
    std::printf("ratio               %.2f\n", b > 0 ? p / b : 0.0);
    std::printf("bare window with a line of text %.1f ms (program against it: %.2f)\n", t, t > 0 ? p / t : 0.0);
    printStages("bare window", bareRuns);
    printStages("program", programRuns);
    std::printf("idle memory, bare window          %8.1f MB\n", bareRss / 1024);
    std::printf("idle memory, program, lab unopened %7.1f MB  (ratio %.2f)\n", programRss / 1024,
                bareRss > 0 ? programRss / bareRss : 0.0);
    std::printf("lab opened: to its first paint     %7.1f ms, memory then %.1f MB\n",
                medianOf(programRuns, [](const Run &r) { return r.labMs; }), labRss / 1024);
    // What the children said, each line once (a platform's remarks, real errors).
    std::set<std::string> said;
    for (const auto *runs : {&bareRuns, &textRuns, &programRuns})
        for (const Run &r : *runs)
            said.insert(r.errors.begin(), r.errors.end());
    for (const std::string &line : said)
        std::printf("child said: %s\n", line.c_str());
    return 0;
}
