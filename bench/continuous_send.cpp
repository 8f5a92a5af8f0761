// Continuous sending against the bare 1 ms timer it rides on.
//
//   bench_continuous_send [seconds]          12-bit bursts on data of the longest length
//   bench_continuous_send --log [seconds]    generator 100H with 2-bit errors: one log
//                                            record per tick; does the log slow it down?
//
// Prints figures only; nothing here passes or fails.
#include "controls/Fonts.h"
#include "controls/LogView.h"
#include "forms/Startup.h"
#include "forms/Unit1.h"

#include "core/CodePage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <fstream>

namespace {
double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec)
        + static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

long residentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4;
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

void burstMode(double seconds)
{
    child<QLineEdit>("Edit1")->setText(QString(crc8::kMaxDataLength, QLatin1Char('w')));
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
    std::printf("mode: 12-bit bursts, %d data bytes, %.1f s\n", crc8::kMaxDataLength, seconds);
    std::printf("bare 1 ms timer:     %8.1f ticks/s\n", bare);
    std::printf("continuous sending:  %8.1f ticks/s\n", rate);
    std::printf("ratio to bare timer: %8.3f\n", rate / bare);
    std::printf("CPU per tick:        %8.1f us\n", ticks ? cpu / ticks * 1e6 : 0.0);
}

void logMode(double seconds)
{
    press("RadioButton3");            // "Setting": the custom word
    auto *one = child<QAbstractButton>("CheckBox0");
    if (one->isChecked())
        one->click();                 // custom word 100H: every remainder is 0
    child<QLineEdit>("Edit1")->setText(QString(crc8::kMaxDataLength, QLatin1Char('d')));
    press("SBError_2bit");

    const double bare = bareTimerRate(std::min(seconds / 10, 2.0));
    const long mem0 = residentKiB();
    press("SpeedButton4");
    const double tenth = seconds / 10;
    QElapsedTimer clock;
    clock.start();
    runFor(tenth);
    const int firstTicks = Form1->SendCount;
    const double firstRate = firstTicks / (static_cast<double>(clock.nsecsElapsed()) / 1e9);
    runFor(seconds - 2 * tenth);
    const int before = Form1->SendCount;
    clock.restart();
    runFor(tenth);
    const double lastRate = (Form1->SendCount - before) / (static_cast<double>(clock.nsecsElapsed()) / 1e9);
    press("SpeedButton4");
    const long mem1 = residentKiB();
    const int lines = static_cast<int>(child<LogView>("Memo1")->lineCount());
    const int records = Form1->MissCount;
    std::printf("mode: generator 100H, 2-bit errors, a record per tick, %.1f s\n", seconds);
    std::printf("bare 1 ms timer:          %8.1f ticks/s\n", bare);
    std::printf("first tenth:              %8.1f ticks/s\n", firstRate);
    std::printf("last tenth:               %8.1f ticks/s  (ratio to first %.3f)\n", lastRate,
                firstRate > 0 ? lastRate / firstRate : 0.0);
    std::printf("ticks / records:          %8d / %d\n", Form1->SendCount, records);
    std::printf("log lines / MissCount+1:  %8d / %d\n", lines, records + 1);
    std::printf("memory per record:        %8.1f bytes\n",
                records ? static_cast<double>(mem1 - mem0) * 1024.0 / records : 0.0);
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

    const QStringList args = QApplication::arguments().mid(1);
    const bool log = args.contains(QStringLiteral("--log"));
    double seconds = log ? 30.0 : 5.0;
    for (const QString &a : args)
        if (a.toDouble() > 0)
            seconds = a.toDouble();
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    if (log)
        logMode(seconds);
    else
        burstMode(seconds);
    return 0;
}
