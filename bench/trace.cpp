// The trace page's costs: building the trace and its division for a whole frame, making
// the page and drawing it the first time, its first step, and redrawing the page after
// every later step at 200 % zoom.
//
//   bench_trace [--save FILE.png]      FILE: a picture of the page at the last step timed
//
// Build: traceCrc over 168 bytes (167 data bytes and the CRC byte), every word in turn,
// against the engine's BlockCRC over the same bytes in the same process. Redraw: the
// page at 740 x 560 on the offscreen platform with QT_SCALE_FACTOR=2 (unless set), a
// step then a render of the whole page into a pixmap, at steps spread over the frame
// (the division is deepest near the end). The page's making and its first step are timed
// apart: they are the first in this process to draw what they draw, so run the program
// a few times for their spread. Prints figures only.
#include "bench/CpuTime.h"
#include "core/Crc8.h"
#include "core/CodePage.h"
#include "core/Trace.h"
#include "forms/lab/TracePage.h"

#include <QApplication>
#include <QPixmap>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

using namespace crc8;

namespace {
double now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    QString savePath;
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--save")
            savePath = QString::fromLocal8Bit(argv[i + 1]);

    std::mt19937 rng(168);
    QByteArray frame(kMaxTraceBytes, '\0');
    for (auto &b : frame)
        b = static_cast<char>(rng());

    // Building the trace.
    {
        const int rounds = 2000;
        unsigned sink = 0;
        double t0 = now();
        for (int r = 0; r < rounds; ++r) {
            const int g = 0x100 + (r & 0xFF);
            sink += BlockCRC(reinterpret_cast<const std::uint8_t *>(frame.constData()), std::int32_t(frame.size()),
                             [g] { return g; });
        }
        const double engine = (now() - t0) / rounds;
        t0 = now();
        const double c0 = cpuSeconds();
        for (int r = 0; r < rounds; ++r) {
            const Trace t = traceCrc(0x100 + (r & 0xFF), frame);
            sink += t.result() + unsigned(t.division.rows.size());
        }
        const double trace = (now() - t0) / rounds;
        const double traceCpu = (cpuSeconds() - c0) / rounds;
        const double c1 = cpuSeconds();
        for (int r = 0; r < rounds; ++r)
            sink += unsigned(divide(0x100 + (r & 0xFF), encodingDividend(frame)).rows.size());
        const double divisionCpu = (cpuSeconds() - c1) / rounds;
        std::printf("build: trace and division of %d bytes: %.1f us (%.1f us CPU); engine's CRC alone: %.2f us; "
                    "ratio %.0f; of it the division alone: %.1f us CPU (checksum %u)\n",
                    kMaxTraceBytes, trace * 1e6, traceCpu * 1e6, engine * 1e6, trace / engine, divisionCpu * 1e6,
                    sink & 0xFF);
    }

    // The page made and drawn, as when its tab is first selected, then its first step.
    LabLink link;
    const LabSetting setting{kGen107, frame.left(kMaxDataLength), {}};
    link.readSetting = [&] { return setting; };
    double t0 = now(), c0 = cpuSeconds();
    TracePage page;
    page.setLink(&link);
    page.resize(740, 560);
    page.show();
    page.refresh(setting);
    app.processEvents();
    page.grab();
    std::printf("page: made, refreshed and drawn once: %.2f ms (%.2f ms CPU)\n", (now() - t0) * 1e3,
                (cpuSeconds() - c0) * 1e3);
    t0 = now();
    c0 = cpuSeconds();
    page.stepBit();
    page.grab();
    std::printf("first step: a step and a render of the whole page: %.2f ms (%.2f ms CPU)\n", (now() - t0) * 1e3,
                (cpuSeconds() - c0) * 1e3);

    // Every later step's redraw.
    std::vector<double> times, cpu;
    const int positions = page.lastPosition();
    const int samples = 300;
    for (int s = 1; s < samples; ++s) {
        const int target = int(std::int64_t(s) * positions / samples);
        // Jump near the sample, then time one step and the whole page's render.
        while (page.position() < target - 1)
            page.stepByte();
        const double t1 = now(), c1 = cpuSeconds();
        page.stepBit();
        const QPixmap shot = page.grab();
        times.push_back(now() - t1);
        cpu.push_back(cpuSeconds() - c1);
        if (s == samples - 1 && !savePath.isEmpty())
            shot.save(savePath);
    }
    std::sort(times.begin(), times.end());
    double sum = 0, cpuSum = 0;
    for (const double t : times)
        sum += t;
    for (const double t : cpu)
        cpuSum += t;
    std::printf("later steps: a step and a render of the whole page (%dx%d device pixels, scale %s), %d steps over "
                "%d bytes: mean %.2f ms (%.2f ms CPU), median %.2f ms, 95th %.2f ms, max %.2f ms\n",
                int(page.width() * page.devicePixelRatio()), int(page.height() * page.devicePixelRatio()),
                qgetenv("QT_SCALE_FACTOR").constData(), int(times.size()), int(setting.data.size()),
                sum / double(times.size()) * 1e3, cpuSum / double(cpu.size()) * 1e3, times[times.size() / 2] * 1e3, times[times.size() * 95 / 100] * 1e3,
                times.back() * 1e3);
    return 0;
}
