// How close the timed data change keeps to its interval.
//
//   bench_timed_change [ticks] [seconds]     default: 5 ticks at the start-up 2 s
//
// Switches the timed data change on in the main window and prints the time between
// its ticks against the interval set. Prints figures only; nothing here passes or fails.
#include "controls/Fonts.h"
#include "forms/Startup.h"
#include "forms/Unit1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installFontSubstitutes();
    CreateWindows();

    const int ticks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 0;
    auto *timer = Form1->findChild<QTimer *>(QStringLiteral("Timer2"));
    if (seconds > 0) {
        auto *list = Form1->findChild<QComboBox *>(QStringLiteral("ComboBox1"));
        const int index = list->findText(QString::number(seconds));
        if (index < 0) {
            std::fprintf(stderr, "the list offers no %d s\n", seconds);
            return 2;
        }
        list->setCurrentIndex(index);
        Q_EMIT list->activated(index);
    }
    const double interval = timer->interval();
    const bool precise = timer->timerType() == Qt::PreciseTimer; // the window is gone after exec

    std::vector<double> periods;
    QElapsedTimer clock;
    QObject::connect(timer, &QTimer::timeout, &app, [&] {
        periods.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        clock.restart();
        if (static_cast<int>(periods.size()) == ticks)
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
    });
    Form1->findChild<QAbstractButton *>(QStringLiteral("SpeedButton6"))->click();
    clock.start();
    QApplication::exec();

    std::printf("interval set: %.0f ms, timer type: %s\n", interval,
                precise ? "precise" : "coarse");
    double worst = 0;
    for (size_t i = 0; i < periods.size(); ++i) {
        const double off = (periods[i] / interval - 1) * 100;
        worst = std::max(worst, std::abs(off));
        std::printf("tick %zu: %8.1f ms  (%+.2f %%)\n", i + 1, periods[i], off);
    }
    std::printf("largest deviation: %.2f %%\n", worst);
    return 0;
}
