// The codes side by side: what `crc8-lab codes` and the lab's page "Parity, checksum,
// CRC" cost.
//
//   bench_codes [runs]     runs of each measurement (default 5); the median is printed
//
// Every code, every k = 1..12 random and 3..12 burst, for the actual data and for a
// random frame, at 167 data bytes (the link's longest, goal: under 100 ms on one core)
// and at 1500 (past 128-bit counts), each code apart, against a baseline run in the same
// process: core/MissProbability's table of the link's CRC-8 for the same length (which
// the CRC-8 row reuses at 167 bytes). Also the "fool it" search at 167 bytes. Pinned to
// one core; milliseconds by the clock and by CPU time (the machine may be shared).
// Prints figures only; nothing here passes or fails.
#include "bench/CpuTime.h"
#include "core/CodeChances.h"
#include "core/CodeSearch.h"
#include "core/MissProbability.h"

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>

using namespace crc8::codes;

namespace {

std::vector<std::uint8_t> printable(int n)
{
    std::mt19937 rng(7);
    std::vector<std::uint8_t> d(static_cast<std::size_t>(n));
    for (auto &b : d)
        b = static_cast<std::uint8_t>(33 + rng() % 94);
    return d;
}

void measure(int dataBytes, int runs, bool search)
{
    const auto data = printable(dataBytes);
    std::printf("\n%d data bytes\n%-11s %12s %12s %12s %12s%s\n", dataBytes, "code", "actual ms", "cpu ms", "random ms",
                "cpu ms", search ? "    fool it ms" : "");
    Cost total{};
    for (const Code &c : standardCodes()) {
        const Codeword w = encode(c, data);
        const Cost a = median(runs, [&] { chances(c, w, DataModel::Actual); });
        const Cost r = dependsOnData(c) ? median(runs, [&] { chances(c, w, DataModel::Random); }) : Cost{};
        total.wallMs += a.wallMs + r.wallMs;
        total.cpuMs += a.cpuMs + r.cpuMs;
        std::printf("%-11s %12.2f %12.2f %12.2f %12.2f", c.name().c_str(), a.wallMs, a.cpuMs, r.wallMs, r.cpuMs);
        if (search)
            std::printf(" %13.2f", median(runs, [&] { smallestMiss(c, w); }).wallMs);
        std::printf("\n");
    }
    std::printf("%-11s %12.2f %12.2f   (both models; a CRC's random model is its actual one)\n", "all codes", total.wallMs,
                total.cpuMs);
    if (dataBytes <= 167) {
        const Cost base = median(runs, [&] { crc8::missProbabilities(0x107, dataBytes); });
        std::printf("baseline: the link's CRC-8 table %.2f ms; all codes / baseline = %.1f\n", base.wallMs,
                    total.wallMs / std::max(base.wallMs, 1e-6));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(0, &one);
    sched_setaffinity(0, sizeof one, &one);
    std::printf("Exact miss chances of every code, k = 1..12 random and 3..12 burst; median of %d runs\n", runs);
    measure(167, runs, true);
    measure(1500, std::min(runs, 3), false);
    return 0;
}
