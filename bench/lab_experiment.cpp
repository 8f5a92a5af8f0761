// The lab's two trial paths against each other, and the exact probabilities' cost.
//
//   bench_lab_experiment [seconds]     about that long for each measured run (default 1)
//
// Trials: 12-bit random errors on 168-byte frames (167 data bytes), generator 107H,
// the fast path (remainders XORed) and the plain path (frame copied, channel step,
// receiver CRC) in the same process, on one thread and on all. Trials per second are
// given by the clock and per CPU second (this machine may be shared). Exact values:
// every model for one word and length, and for every length of 2 to 168 bytes.
// Prints figures only; nothing here passes or fails.
#include "bench/CpuTime.h"
#include "core/CodePage.h"
#include "core/Crc8.h"
#include "core/Experiment.h"
#include "core/MissProbability.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

using namespace crc8;

namespace {

double now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

struct Rate {
    double wall = 0; // trials per second
    double cpu = 0;  // trials per CPU second
};

Rate measure(TrialPath path, int threads, std::uint64_t trials)
{
    ExperimentPlan plan{kGen107, kMaxDataLength, {{ErrorKind::Random, 12}}, trials, 2024, threads, path};
    const double c0 = cpuSeconds(), t0 = now();
    const ExperimentResult r = runExperiment(plan);
    const double c1 = cpuSeconds(), t1 = now();
    const auto done = static_cast<double>(r.outcomes.at(0).trials);
    return {done / (t1 - t0), done / (c1 - c0)};
}

// Grows the trial count until a run lasts about `seconds`.
Rate timed(TrialPath path, int threads, double seconds)
{
    std::uint64_t trials = 10000;
    for (;;) {
        const double t0 = now();
        const Rate r = measure(path, threads, trials);
        const double took = now() - t0;
        if (took >= seconds * 0.5)
            return r;
        trials = static_cast<std::uint64_t>(static_cast<double>(trials) * std::min(100.0, seconds / std::max(took, 1e-3)));
    }
}

} // namespace

int main(int argc, char **argv)
{
    const double seconds = argc > 1 ? std::max(0.1, std::atof(argv[1])) : 1.0;
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

    std::printf("12-bit random errors, 168-byte frames, generator 107H\n");
    for (const int threads : {1, cores}) {
        const Rate fast = timed(TrialPath::Fast, threads, seconds);
        const Rate plain = timed(TrialPath::Plain, threads, seconds);
        std::printf("%d thread%s:\n", threads, threads == 1 ? "" : "s");
        std::printf("  fast path   %8.2f M trials/s   %8.2f M per CPU second\n", fast.wall / 1e6, fast.cpu / 1e6);
        std::printf("  plain path  %8.3f M trials/s   %8.3f M per CPU second\n", plain.wall / 1e6, plain.cpu / 1e6);
        std::printf("  fast / plain: %.0fx by the clock, %.0fx per CPU second\n", fast.wall / plain.wall,
                    fast.cpu / plain.cpu);
    }

    // Exact probabilities: every model, one word and length; then every length.
    const int words[] = {0x107, 0x131, 0x11D, 0x1D5};
    const int rounds = 200;
    double sink = 0;
    double t0 = now();
    for (int i = 0; i < rounds; ++i)
        for (const int w : words)
            sink += missProbabilities(w, kMaxDataLength).random[12].value();
    const double one = (now() - t0) / (rounds * 4);
    t0 = now();
    const int sweeps = 5;
    for (int i = 0; i < sweeps; ++i)
        for (int d = 1; d <= kMaxDataLength; ++d)
            sink += missProbabilities(words[i % 4], d).burst[9].value();
    const double every = (now() - t0) / sweeps;
    std::printf("exact probabilities (random 1-12, burst 3-12):\n");
    std::printf("  one word, 168-byte frame: %.1f us\n", one * 1e6);
    std::printf("  one word, every frame of 2 to 168 bytes: %.2f ms\n", every * 1e3);
    return sink < 0 ? 1 : 0;
}
