// Continuous sending against the bare 1 ms timer it rides on.
//
//   bench_continuous_send [seconds]          12-bit bursts on data of the longest length
//   bench_continuous_send --log [seconds]    generator 100H with 2-bit errors: one log
//                                            record per tick; does the log slow it down,
//                                            what does a record cost in memory with the
//                                            lab never opened, then open on its page of
//                                            misses, what memory does saving 500,000
//                                            records take (the copy button's offer beyond
//                                            the clipboard limit), and how long does
//                                            copying them take?
//   --data-bytes N                           data of N bytes (default: the longest)
//   bench_continuous_send --lab [seconds]    the 12-bit bursts with the lab window
//                                            closed and open on each of its pages in turn
//                                            (2 s each unless given): CPU per send against
//                                            the lab closed; then a record per tick with
//                                            the lab closed and open: memory per record
//
// Prints figures only; nothing here passes or fails.
#include "bench/CpuTime.h"
#include "controls/Fonts.h"
#include "controls/LogView.h"
#include "forms/Lab.h"
#include "forms/Startup.h"
#include "forms/Unit1.h"

#include "core/CodePage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <fstream>
#include <string>

namespace {
long residentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4;
}

// A field of /proc/self/status in KiB: VmRSS (resident now) or VmHWM (its peak).
long statusKiB(const std::string &field)
{
    std::ifstream status("/proc/self/status");
    std::string name;
    long value = -1;
    while (status >> name) {
        if (name == field + ':') {
            status >> value;
            return value;
        }
        status.ignore(1 << 16, '\n');
    }
    return -1;
}

// Starts the peak over from what is resident now; false where the kernel cannot.
bool resetPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.close();
    return static_cast<bool>(clear);
}

void runFor(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

// Ticks per second of a bare 1 ms precise timer in this process.
double bareTimerRate(double seconds)
{
    QTimer t;
    t.setTimerType(Qt::PreciseTimer);
    t.setInterval(1);
    long ticks = 0;
    QObject::connect(&t, &QTimer::timeout, &t, [&] { ++ticks; });
    QElapsedTimer clock;
    clock.start();
    t.start();
    runFor(seconds);
    t.stop();
    return static_cast<double>(ticks) / (static_cast<double>(clock.nsecsElapsed()) / 1e9);
}

template <class T> T *child(const char *name)
{
    auto *w = Form1->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

void press(const char *name)
{
    child<QAbstractButton>(name)->click();
}

// Returns the ratio of continuous sending to the bare timer.
double burstMode(double seconds, int dataBytes)
{
    child<QLineEdit>("Edit1")->setText(QString(dataBytes, QLatin1Char('w')));
    press("SBError_12bit");
    press("RadioButton5");

    const double bare = bareTimerRate(seconds);
    const double cpu0 = cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    press("SpeedButton4");
    runFor(seconds);
    press("SpeedButton4");
    const double wall = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    const double cpu = cpuSeconds() - cpu0;
    const int ticks = Form1->SendCount;
    const double rate = ticks / wall;
    std::printf("mode: 12-bit bursts, %d data bytes, %.1f s\n", dataBytes, seconds);
    std::printf("bare 1 ms timer:     %8.1f ticks/s\n", bare);
    std::printf("continuous sending:  %8.1f ticks/s\n", rate);
    std::printf("ratio to bare timer: %8.3f\n", rate / bare);
    std::printf("CPU per tick:        %8.1f us\n", ticks ? cpu / ticks * 1e6 : 0.0);
    return rate / bare;
}

struct Sending {
    double rate = 0;   // ticks per second
    double cpuUs = 0;  // CPU per tick
};

Sending sendFor(double seconds)
{
    const double cpu0 = cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    press("SpeedButton4"); // counts the ticks from 0
    runFor(seconds);
    press("SpeedButton4");
    const double wall = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    const int ticks = Form1->SendCount;
    return {ticks / wall, ticks ? (cpuSeconds() - cpu0) / ticks * 1e6 : 0.0};
}

// The bursts with the lab closed, then open on each page, a closed run before each open
// one, since a busy machine moves a single figure by more than the lab could: the lab
// keeps every send and redraws the page in view ten times a second, and must not cost
// the sending its pace. The CPU a send costs is the figure that counts.
void labMode(double seconds, int dataBytes)
{
    child<QLineEdit>("Edit1")->setText(QString(dataBytes, QLatin1Char('w')));
    press("SBError_12bit");
    press("RadioButton5");
    std::printf("mode: 12-bit bursts, %d data bytes, %.1f s a run, CPU per send (us)\n", dataBytes, seconds);
    std::printf("%-28s %10s %10s %8s %12s\n", "lab open on", "closed", "open", "ratio", "rate ratio");
    for (int i = 0; i < labWindow()->pageCount(); ++i) {
        const Sending closed = sendFor(seconds);
        labWindow()->Tabs->setCurrentIndex(i);
        labWindow()->show();
        runFor(0.3); // the page is built and shown before the sends are timed
        const Sending open = sendFor(seconds);
        labWindow()->hide();
        QApplication::processEvents();
        std::printf("%-28s %10.1f %10.1f %8.3f %12.3f\n", qPrintable(labWindow()->Tabs->tabText(i)), closed.cpuUs,
                    open.cpuUs, closed.cpuUs > 0 ? open.cpuUs / closed.cpuUs : 0.0,
                    closed.rate > 0 ? open.rate / closed.rate : 0.0);
    }
}

// Fills the log to `records` with copies of the last record (the data unchanged).
void fillLog(int records)
{
    auto *log = child<LogView>("Memo1");
    crc8::SendOutcome last;
    bool sent = false;
    const auto keep = QObject::connect(Form1, &TForm1::frameSent, Form1, [&](const crc8::SendOutcome &out) {
        if (out.missed) {
            last = out;
            sent = true;
        }
    });
    while (!sent)
        Form1->BSendClick();
    QObject::disconnect(keep);
    while (log->log().recordCount() < records) {
        ++last.sendCount;
        log->appendRecord(last);
    }
}

// The copy button on a log beyond the clipboard limit: the offer is taken and the log
// written to a file. The peak resident memory while it writes, against the memory
// before, is the figure that counts: the log must not be made as one text.
void saveMemory()
{
    auto *log = child<LogView>("Memo1");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    const qint64 size = log->log().utf8Size();
    Form1->confirmSaveLog = [](qint64) { return true; };
    Form1->chooseLogPath = [&](const QString &) { return path; };
    const long before = statusKiB("VmRSS");
    const bool peakReset = resetPeak();
    QElapsedTimer clock;
    clock.start();
    const double cpu0 = cpuSeconds();
    press("SBCopy");
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    const double cpuMs = (cpuSeconds() - cpu0) * 1e3;
    const long peak = statusKiB("VmHWM");
    std::printf("log text / clipboard limit: %.1f MB / %.1f MB\n", static_cast<double>(size) / 1e6,
                static_cast<double>(Form1->clipboardLimit) / 1e6);
    // The wall time includes the file system's flush to the disk before the rename.
    std::printf("save %lld records:      %8.1f ms  (CPU %.1f ms, file %.1f MB)\n",
                static_cast<long long>(log->log().recordCount()), ms, cpuMs,
                static_cast<double>(QFileInfo(path).size()) / 1e6);
    if (peakReset)
        std::printf("memory before / peak:     %8.1f MB / %.1f MB  (peak %+.2f %% of before)\n", before / 1024.0,
                    peak / 1024.0, before > 0 ? (static_cast<double>(peak) / before - 1) * 100 : 0.0);
    else
        std::printf("memory before:            %8.1f MB  (the peak cannot be reset here)\n", before / 1024.0);
}

// The copy button with the limit lifted, as it was before there was one: the whole log
// onto the clipboard.
void copyTime()
{
    auto *log = child<LogView>("Memo1");
    Form1->clipboardLimit = std::numeric_limits<qint64>::max();
    QElapsedTimer clock;
    clock.start();
    press("SBCopy");
    const double copyMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    // The clipboard makes the text when it is pasted; this is what a paste waits for.
    clock.restart();
    const QString text = QGuiApplication::clipboard()->text();
    const double pasteMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    std::printf("copy %lld records, no limit: %5.1f ms\n", static_cast<long long>(log->log().recordCount()),
                copyMs);
    std::printf("their text on paste:      %8.1f ms  (%lld lines, %.1f MB as UTF-16)\n", pasteMs,
                static_cast<long long>(text.count(u'\n') + 1), static_cast<double>(text.size()) * 2 / 1e6);
    Form1->clipboardLimit = TForm1::kClipboardLimit;
}

// A record per tick for `seconds`: the rates of the first and last tenth, and what a
// record costs in resident memory.
void recordsFor(double seconds, const char *title)
{
    const long mem0 = residentKiB();
    press("SpeedButton4"); // clears the log and its counts
    const double tenth = seconds / 10;
    QElapsedTimer clock;
    clock.start();
    double cpu0 = cpuSeconds();
    runFor(tenth);
    const int firstTicks = Form1->SendCount;
    const double firstRate = firstTicks / (static_cast<double>(clock.nsecsElapsed()) / 1e9);
    const double firstCpu = (cpuSeconds() - cpu0) / std::max(firstTicks, 1);
    runFor(seconds - 2 * tenth);
    const int before = Form1->SendCount;
    clock.restart();
    cpu0 = cpuSeconds();
    runFor(tenth);
    const int lastTicks = Form1->SendCount - before;
    const double lastRate = lastTicks / (static_cast<double>(clock.nsecsElapsed()) / 1e9);
    const double lastCpu = (cpuSeconds() - cpu0) / std::max(lastTicks, 1);
    press("SpeedButton4");
    const long mem1 = residentKiB();
    const int records = Form1->MissCount;
    std::printf("-- %s\n", title);
    std::printf("first tenth:              %8.1f ticks/s\n", firstRate);
    std::printf("last tenth:               %8.1f ticks/s  (ratio to first %.3f)\n", lastRate,
                firstRate > 0 ? lastRate / firstRate : 0.0);
    // A machine busy with other work lowers the rate but not the CPU a tick costs.
    std::printf("CPU per tick:             %8.1f us first tenth, %.1f us last tenth\n", firstCpu * 1e6,
                lastCpu * 1e6);
    std::printf("ticks / records:          %8d / %d\n", Form1->SendCount, records);
    std::printf("memory per record:        %8.1f bytes\n",
                records ? static_cast<double>(mem1 - mem0) * 1024.0 / records : 0.0);
}

// What a record costs in resident memory over `records` sends in a row, each a miss:
// many records, so that the heap's own steps are small beside them. The events between
// the sends let the lab refresh as it does while sending continuously.
void memoryPerRecord(int records, const char *title)
{
    const long mem0 = residentKiB();
    const qsizetype lines0 = child<LogView>("Memo1")->lineCount();
    for (int i = 0; i < records; ++i) {
        Form1->BSendClick();
        if (i % 100 == 0)
            QApplication::processEvents();
    }
    QApplication::processEvents();
    const long mem1 = residentKiB();
    const qsizetype added = child<LogView>("Memo1")->lineCount() - lines0;
    std::printf("memory per record, %-36s %8.1f bytes  (%lld records)\n", title,
                added ? static_cast<double>(mem1 - mem0) * 1024.0 / double(added) : 0.0,
                static_cast<long long>(added));
}

void logMode(double seconds, int dataBytes)
{
    press("RadioButton3");            // "Setting": the custom word
    auto *one = child<QAbstractButton>("CheckBox0");
    if (one->isChecked())
        one->click();                 // custom word 100H: every remainder is 0
    child<QLineEdit>("Edit1")->setText(QString(dataBytes, QLatin1Char('d')));
    press("SBError_2bit");

    const double bare = bareTimerRate(std::min(seconds / 10, 2.0));
    std::printf("mode: generator 100H, 2-bit errors, a record per tick, %d data bytes, %.1f s\n", dataBytes,
                seconds);
    std::printf("bare 1 ms timer:          %8.1f ticks/s\n", bare);
    memoryPerRecord(20000, "lab window never opened:");
    recordsFor(seconds / 2, "lab window closed");
    // Open on the page that lists the misses; built and settled before the records count.
    labWindow()->Tabs->setCurrentIndex(1);
    labWindow()->show();
    runFor(0.5);
    recordsFor(seconds / 2, qPrintable(QStringLiteral("lab window open (%1)").arg(labWindow()->Tabs->tabText(1))));
    labWindow()->hide();
    const int lines = static_cast<int>(child<LogView>("Memo1")->lineCount());
    std::printf("log lines / MissCount+1:  %8d / %d\n", lines, Form1->MissCount + 1);
    press("SpeedButton5"); // a clear log, the lab closed
    memoryPerRecord(20000, "lab window opened, then closed:");
    labWindow()->show();
    QApplication::processEvents();
    memoryPerRecord(20000, qPrintable(QStringLiteral("lab window open (%1):").arg(labWindow()->Tabs->tabText(1))));
    labWindow()->hide();
    fillLog(500000);
    saveMemory();
    copyTime();
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installFontSubstitutes();
    CreateWindows();
    QApplication::processEvents();

    QCommandLineParser options;
    options.addHelpOption();
    options.addPositionalArgument(QStringLiteral("seconds"), QStringLiteral("how long to send"));
    const QCommandLineOption log(QStringLiteral("log"), QStringLiteral("a log record on every tick"));
    const QCommandLineOption lab(QStringLiteral("lab"), QStringLiteral("the lab window closed and open, in turn"));
    const QCommandLineOption dataBytes(QStringLiteral("data-bytes"), QStringLiteral("length of the data"),
                                       QStringLiteral("n"), QString::number(crc8::kMaxDataLength));
    options.addOptions({log, lab, dataBytes});
    options.process(app);
    const bool logging = options.isSet(log);
    double seconds = logging ? 30.0 : options.isSet(lab) ? 2.0 : 5.0;
    if (!options.positionalArguments().isEmpty() && options.positionalArguments().first().toDouble() > 0)
        seconds = options.positionalArguments().first().toDouble();
    const int bytes = std::clamp(options.value(dataBytes).toInt(), 1, crc8::kMaxDataLength);
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    if (logging)
        logMode(seconds, bytes);
    else if (options.isSet(lab))
        labMode(seconds, bytes);
    else
        burstMode(seconds, bytes);
    return 0;
}
