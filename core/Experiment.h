#pragma once
// Batch experiments: damage many frames with the channel steps' draws and count the
// damaged frames that pass the receiver's check, for each error model, beside the
// exact miss probability.
//
//   crc8::ExperimentPlan plan{0x107, 167, {{crc8::ErrorKind::Random, 12}}, 1'000'000, 42, 2};
//   crc8::ExperimentResult r = crc8::runExperiment(plan);
//   // r.outcomes[0].misses, .interval, .exact, .exactInside
//
// Two paths give the same misses, trial for trial, at the same seed:
// - Plain: a SimState per thread, the frame copied in, the real channel step run on
//   it (singleError, doubleError, multiError, with their memories) and the real
//   receiver CRC run over the frame.
// - Fast: the same draws in the same order, but a trial only XORs the receiver's
//   remainders of the flipped bits (the check is linear), so no frame is touched.
// Draws come from TrialRandom, one stream per (seed, model, thread); each thread
// takes a fixed share of every model's trials, so a run is reproducible for a given
// seed and thread count. Progress is reported on the calling thread; a set cancel
// flag stops every thread at its next chunk and the result counts what was done.
#include "core/MissProbability.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace crc8 {

// random(n) semantics (uniform in [0, n), 0 for n <= 0) on xoshiro256**, each 64-bit
// output giving two 32-bit draws, with Lemire's multiply-and-reject reduction: exact,
// the same on every platform, and about a nanosecond a draw.
class TrialRandom
{
public:
    TrialRandom(std::uint64_t seed, std::uint64_t stream);
    int operator()(int n) { return n <= 0 ? 0 : below(static_cast<std::uint32_t>(n)); }

    // The same draw for a range known to be at least 1.
    int below(std::uint32_t range)
    {
        std::uint64_t m = std::uint64_t{next32()} * range;
        if (static_cast<std::uint32_t>(m) < range) {
            const std::uint32_t threshold = (0u - range) % range;
            while (static_cast<std::uint32_t>(m) < threshold)
                m = std::uint64_t{next32()} * range;
        }
        return static_cast<int>(m >> 32);
    }

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint32_t next32()
    {
        if (haveSpare_) {
            haveSpare_ = false;
            return static_cast<std::uint32_t>(spare_ >> 32);
        }
        spare_ = next();
        haveSpare_ = true;
        return static_cast<std::uint32_t>(spare_);
    }
    std::uint64_t next()
    {
        const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 45);
        return result;
    }
    std::uint64_t s_[4];
    std::uint64_t spare_ = 0;
    bool haveSpare_ = false;
};

enum class TrialPath { Fast, Plain };

struct ExperimentPlan {
    int generator = 0x107;
    int dataBytes = 167;
    std::vector<ErrorModel> models;
    std::uint64_t trials = 0; // per model
    std::uint64_t seed = 0;
    int threads = 1; // 0: one per core
    TrialPath path = TrialPath::Fast;
};

struct Interval {
    double low = 0;
    double high = 1;
};

// Wilson score interval at 95 % for `misses` out of `trials`.
Interval wilson95(std::uint64_t misses, std::uint64_t trials);

struct ModelOutcome {
    ErrorModel model;
    std::uint64_t trials = 0;
    std::uint64_t misses = 0;
    double rate = 0;
    Interval interval;
    Fraction exact;
    bool exactInside = false;
};

struct ExperimentResult {
    std::vector<ModelOutcome> outcomes;
    int generator = 0;
    int dataBytes = 0;
    std::uint64_t seed = 0;
    int threads = 1;
    bool cancelled = false;
    double seconds = 0;
};

using ProgressFn = std::function<void(std::uint64_t done, std::uint64_t total)>;

// Invalid input (word outside 100H..1FFH, length outside 1..167, a model that is not
// random 1..12 or burst 3..12) gives a result without outcomes.
ExperimentResult runExperiment(const ExperimentPlan &plan, const std::atomic<bool> *cancel = nullptr,
                               const ProgressFn &progress = {});

// The miss of each trial in order, as thread 0 of a run draws them.
std::vector<bool> trialMisses(int generator, int dataBytes, const ErrorModel &m, std::uint64_t trials,
                              std::uint64_t seed, TrialPath path);

} // namespace crc8
