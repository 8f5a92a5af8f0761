// Start-up to the first painted main window, against a bare frameless Qt window in
// the same conditions.
//
//   bench_startup [runs]      median of each over the runs (default 15), then the ratio
//
// Each run is a fresh process (this program again, in a child mode), timed from the
// moment it is started to the moment its window has been painted once, so loading the
// libraries, the fonts and the pictures all count. Under a display server it uses that
// display; without one the offscreen platform. Prints figures only.
#include "forms/Application.h"
#include "forms/Startup.h"
#include "forms/Unit1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Says "painted" on stdout the first time a watched window paints, then quits. Installed
// on the application, it sees every widget's events; `matches` picks the window.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(std::function<bool(const QObject *)> matches) : m_matches(std::move(matches)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_done && m_matches(watched)) {
            m_done = true;
            std::fputs("painted\n", stdout);
            std::fflush(stdout);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(const QObject *)> m_matches;
    bool m_done = false;
};

int bareChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.resize(691, 464);
    FirstPaint watch([&](const QObject *o) { return o == &window; });
    app.installEventFilter(&watch);
    window.show();
    return QApplication::exec();
}

int programChild(int argc, char **argv)
{
    // The program's own start-up, as its main() runs it.
    Application app(argc, argv);
    FirstPaint watch([](const QObject *o) { return o == Form1; });
    app.installEventFilter(&watch);
    PrepareApplication();
    CreateWindows();
    return QApplication::exec();
}

double runChild(const QString &self, const QString &mode)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(self, {mode});
    if (!child.waitForReadyRead(30000)) {
        child.kill();
        child.waitForFinished();
        return -1;
    }
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    child.waitForFinished(30000);
    return ms;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--bare-child") == 0)
        return bareChild(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--program-child") == 0)
        return programChild(argc, argv);

    if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const QString self = QCoreApplication::applicationFilePath();

    // Alternate the two so that a change in the machine's load hits both alike.
    std::vector<double> bare, program;
    runChild(self, QStringLiteral("--bare-child")); // warm the file cache
    runChild(self, QStringLiteral("--program-child"));
    for (int i = 0; i < runs; ++i) {
        bare.push_back(runChild(self, QStringLiteral("--bare-child")));
        program.push_back(runChild(self, QStringLiteral("--program-child")));
    }
    const double b = median(bare), p = median(program);
    std::printf("platform            %s\n", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "xcb (DISPLAY)" : qgetenv("QT_QPA_PLATFORM").constData());
    std::printf("runs                %d each, medians\n", runs);
    std::printf("bare window         %.1f ms\n", b);
    std::printf("program main window %.1f ms\n", p);
    std::printf("ratio               %.2f\n", b > 0 ? p / b : 0.0);
    return 0;
}
