// The hand-made errors page and the hunt for an undetected error.
//
//   bench_hunt
//
// 1. Flipping one bit on a 168-byte frame (167 data bytes) in the "errors by hand" page,
//    at 200 % zoom (QT_SCALE_FACTOR=2 unless set) on the offscreen platform: the time
//    from the flip to the page drawn (the check, the lamp, the remainder list, the
//    repaint of what changed), with few and with many bits already flipped, against a
//    baseline of the same page repainting with nothing changed. Budget: 16 ms.
// 2. "Show me one": the search for a minimum-weight undetected error for every word
//    100H..1FFH at a spread of lengths 1..167 data bytes, and the page's button on the
//    longest frame (placing and explaining the error). Budget: 100 ms.
// Prints figures only; nothing here passes or fails.
#include "bench/CpuTime.h"
#include "core/CodePage.h"
#include "core/Hunt.h"
#include "forms/lab/HandErrorsPage.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Wall-clock figures of each step, and the CPU time per step (this machine is shared:
// the CPU figure and the median are steadier than the worst case).
struct Figures {
    double mean = 0, median = 0, p95 = 0, worst = 0, cpu = 0;
};

template<class F>
Figures timeEach(int rounds, F &&step)
{
    std::vector<double> ms;
    QElapsedTimer t;
    const double c0 = cpuSeconds();
    for (int i = 0; i < rounds; ++i) {
        t.start();
        step(i);
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    Figures f;
    f.cpu = (cpuSeconds() - c0) * 1e3 / rounds;
    for (const double v : ms)
        f.mean += v / rounds;
    std::sort(ms.begin(), ms.end());
    f.median = ms[ms.size() / 2];
    f.p95 = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
    f.worst = ms.back();
    return f;
}

void print(const char *what, const Figures &f, double budget)
{
    std::printf("  %-50s median %6.2f  p95 %6.2f  worst %6.2f  cpu %6.2f ms  (p95 %3.0f %% of %.0f ms)\n", what,
                f.median, f.p95, f.worst, f.cpu, 100.0 * f.p95 / budget, budget);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "2");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    LabSetting setting{0x107, QByteArray(crc8::kMaxDataLength, 'w'), {4, crc8::ErrorKind::Random}};
    LabLink link;
    link.readSetting = [&] { return setting; };
    HandErrorsPage page;
    page.setLink(&link);
    page.resize(740, 600);
    page.show();
    page.refresh(setting);
    app.processEvents();
    const int bits = page.Bits->bitCount();
    std::printf("Errors by hand: %d-bit frame, page %dx%d at QT_SCALE_FACTOR=%s on %s\n", bits, page.width(),
                page.height(), qgetenv("QT_SCALE_FACTOR").constData(), qPrintable(QGuiApplication::platformName()));

    const int rounds = 200;
    const Figures idle = timeEach(rounds, [&](int) {
        page.update();
        app.processEvents();
    });
    print("baseline: the page redrawn, nothing changed", idle, 16);
    const Figures few = timeEach(rounds, [&](int i) {
        page.Bits->flip((i * 37) % bits);
        app.processEvents();
    });
    print("flip one bit (up to a few flipped), page drawn", few, 16);
    std::vector<int> many;
    for (int p = 0; p < bits; p += 2)
        many.push_back(p);
    page.Bits->setFlips(many);
    app.processEvents();
    const Figures lots = timeEach(rounds, [&](int i) {
        page.Bits->flip((i * 37) % bits);
        app.processEvents();
    });
    print("flip one bit (672 flipped), page drawn", lots, 16);
    const Figures full = timeEach(rounds, [&](int i) {
        page.Bits->flip((i * 37) % bits);
        page.repaint();
    });
    print("flip one bit, whole page repainted at once", full, 16);
    std::printf("  ratio flip / baseline (median): %.2f\n", few.median / idle.median);

    std::printf("\nShow me one: the search for every word 100H..1FFH\n");
    const int lengths[] = {1, 2, 4, 8, 15, 16, 31, 32, 64, 100, 128, 167};
    double worstAll = 0;
    for (const int d : lengths) {
        double sum = 0, worst = 0;
        int worstWord = 0;
        QElapsedTimer t;
        for (int word = 0x100; word <= 0x1FF; ++word) {
            t.start();
            const crc8::HuntTable table = crc8::huntUndetected(word, d + 1);
            const double ms = double(t.nsecsElapsed()) / 1e6;
            if (table.minimumWeight() == 0)
                std::printf("  no undetected error for %03XH at %d bytes\n", word, d);
            sum += ms;
            if (ms > worst) {
                worst = ms;
                worstWord = word;
            }
        }
        worstAll = std::max(worstAll, worst);
        std::printf("  %3d data bytes: mean %6.3f ms, worst %6.3f ms (%03XH)\n", d, sum / 256, worst, worstWord);
    }
    std::printf("  worst of all: %.3f ms (%.0f %% of 100 ms)\n", worstAll, worstAll);

    // The page: a new word on the longest frame runs the search, the button places the
    // error and writes its explanation.
    const int words[] = {0x107, 0x131, 0x11D, 0x1FF, 0x106, 0x100};
    const Figures newWord = timeEach(int(std::size(words)), [&](int i) {
        setting.generator = words[i];
        page.ButtonClearClick();
        page.refresh(setting);
        app.processEvents();
    });
    print("page takes a new word (167 bytes, search included)", newWord, 100);
    const Figures show = timeEach(20, [&](int) {
        page.ButtonClearClick();
        page.ButtonShowOneClick();
        app.processEvents();
    });
    print("\"show me one\" button, placed, explained, drawn", show, 100);
    return 0;
}
