// CRCs of every width: what their exact figures and their table engine cost.
//
//   bench_widths [runs]     runs of each measurement (default 5); the median is printed
//
// - The full Hamming distance profile of 16-bit words (1021H, 8005H, C867H, 3D65H) and
//   the exact miss table of 1021H at a 1500-byte payload.
// - CRC-32/ISO-HDLC at Ethernet's 12,112 data bits: its distance there and the exact
//   count of 4-bit errors that pass (one core).
// - The table-driven CRC-32 of 1 MB in MB/s, against the link's 8-bit engine (asking
//   for its word once a byte) and a plain 8-bit table of the same engine, as ratios.
// Milliseconds by the clock and by CPU time (the machine may be shared). Prints figures
// only; nothing here passes or fails.
#include "bench/CpuTime.h"
#include "core/Crc8.h"
#include "core/CrcModel.h"
#include "core/WideDistance.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <vector>

using namespace crc8;

namespace {

volatile std::uint32_t g_sink;

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::printf("runs per figure: %d (median)\n\n", runs);

    for (const std::uint32_t poly : {0x1021u, 0x8005u, 0xC867u, 0x3D65u}) {
        DistanceProfile p;
        const Cost c = median(runs, [&] { p = distanceProfile(16, poly); });
        std::printf("profile of 16-bit %04X: period %llu, distance %d up to %lld data bits; %.1f ms (cpu %.1f ms)\n", poly,
                    static_cast<unsigned long long>(p.period), p.maxDistance(),
                    static_cast<long long>(p.dataBitsLimit(p.maxDistance())), c.wallMs, c.cpuMs);
    }
    {
        std::optional<WideMissTable> t;
        const Cost c = median(runs, [&] { t = wideMissTable(16, 0x1021, 8 * 1500 + 16); });
        std::printf("miss table of 16-bit 1021 at 1500 data bytes (random 1-12, burst 3-12): %.1f ms (cpu %.1f ms)\n\n",
                    c.wallMs, c.cpuMs);
    }
    {
        std::optional<SmallWeightCounts> s;
        const Cost c = median(std::max(1, runs / 2), [&] { s = smallWeightCounts(32, 0x04C11DB7, 12112 + 32); });
        std::printf("CRC-32/ISO-HDLC at 12112 data bits: distance %d, %llu undetected 4-bit errors (of C(12144,4)); "
                    "%.0f ms (cpu %.0f ms)\n\n",
                    s->distance(), static_cast<unsigned long long>(s->passing4), c.wallMs, c.cpuMs);
    }

    std::vector<std::uint8_t> mb(1 << 20);
    std::mt19937 rng(1);
    for (auto &b : mb)
        b = static_cast<std::uint8_t>(rng());
    const TableCrc crc32({32, 0x04C11DB7, 0xFFFFFFFF, true, true, 0xFFFFFFFF});
    const TableCrc crc8table({8, 0x07, 0, false, false, 0});
    const Cost wide = median(runs, [&] { g_sink = crc32(mb.data(), mb.size()); });
    const Cost narrow = median(runs, [&] { g_sink = crc8table(mb.data(), mb.size()); });
    const Cost link = median(runs, [&] {
        g_sink = BlockCRC(mb.data(), static_cast<std::int32_t>(mb.size()), [] { return kGen107; });
    });
    // By CPU time: on a shared machine the clock counts other people's work too.
    const auto mbps = [](const Cost &c) { return 1.0 / (std::max(c.cpuMs, 0.001) / 1e3); };
    std::printf("1 MB (by CPU time): CRC-32 table %.0f MB/s, CRC-8 table %.0f MB/s, the link's engine %.0f MB/s\n", mbps(wide),
                mbps(narrow), mbps(link));
    std::printf("ratio CRC-32 table / the link's engine: %.1f; CRC-32 table / CRC-8 table: %.2f\n",
                mbps(wide) / mbps(link), mbps(wide) / mbps(narrow));
    return 0;
}
