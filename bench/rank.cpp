// Comparing generator words: what the lab's comparison page and `crc8-lab rank` cost.
//
//   bench_rank [runs]     runs of each measurement (default 15); the median is printed
//
// - Ranking: the exact tables of all 256 words at one length, then the ranking for each
//   of the 22 models and the two worst cases, at 1, 3, 100 and 167 data bytes.
// - Curves: four words (107H, 131H, 11DH, 1D5H) at every length 1..167.
// Both against a baseline in the same process: the same tables from
// missProbabilities(), one word and one length at a time. Single-threaded code, run
// pinned to one core; milliseconds by the clock and by CPU time (the machine may be
// shared). Prints figures only; nothing here passes or fails.
#include "bench/CpuTime.h"
#include "core/Ranking.h"

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

using namespace crc8;

namespace {

std::vector<RankBy> rankings()
{
    std::vector<RankBy> by;
    for (int k = 1; k <= kMaxErrorBits; ++k)
        by.push_back({ErrorKind::Random, k});
    for (int n = 3; n <= kMaxErrorBits; ++n)
        by.push_back({ErrorKind::Burst, n});
    by.push_back({ErrorKind::Random, 0});
    by.push_back({ErrorKind::Burst, 0});
    return by;
}

volatile int sink = 0; // keeps the work from being optimised away

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    const bool pinned = sched_setaffinity(0, sizeof one, &one) == 0;
    std::printf("bench_rank: median of %d runs%s\n\n", runs, pinned ? ", pinned to one core" : "");

    const auto models = rankings();
    std::printf("Ranking all 256 words, 22 models and 2 worst cases (target: under 100 ms)\n");
    std::printf("  data bytes   ranking ms (cpu)    tables only ms   baseline tables ms   baseline / tables\n");
    for (const int d : {1, 3, 100, 167}) {
        const Cost all = median(runs, [&] {
            const auto tables = tablesOfAllWords(d);
            for (const auto &by : models)
                sink = sink + rankWords(tables, by).front().word;
        });
        const Cost tables = median(runs, [&] { sink = sink + int(tablesOfAllWords(d).size()); });
        const Cost base = median(runs, [&] {
            for (int w = 0x100; w <= 0x1FF; ++w)
                sink = sink + int(missProbabilities(w, d).random[2].num != 0);
        });
        std::printf("  %10d   %7.2f (%6.2f)   %14.2f   %18.2f   %17.1f\n", d, all.wallMs, all.cpuMs, tables.wallMs,
                    base.wallMs, base.wallMs / tables.wallMs);
    }

    std::printf("\nCurves of four words over every length 1..167 (target: under 50 ms)\n");
    const int words[] = {0x107, 0x131, 0x11D, 0x1D5};
    const Cost curves = median(runs, [&] {
        for (const int w : words)
            sink = sink + missCurve(w).distance[100];
    });
    const Cost base = median(runs, [&] {
        for (const int w : words)
            for (int d = 1; d <= kMaxDataLength; ++d)
                sink = sink + int(missProbabilities(w, d).random[2].num != 0);
    });
    std::printf("  curves %.2f ms (cpu %.2f ms); baseline one length at a time %.2f ms; baseline / curves %.1f\n",
                curves.wallMs, curves.cpuMs, base.wallMs, base.wallMs / curves.wallMs);
    return 0;
}
