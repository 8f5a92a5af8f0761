/*
 * Damages frames at random, counts those whose remainder is still 0, and sets the count beside the
 * exact probability. runExperiment checks the plan, gives each thread a share of every model's
 * trials, and adds up the threads' slots after joining them. The trials run in one of two engines
 * with the same run interface: one XORs remainders of single bits, the other damages a real frame.
 * For equal verdicts the two must take the same draws in the same order, so a change to the draws
 * of one has to be matched in the other. trialMisses drives either engine on the calling thread
 * and keeps each verdict.
 */
#include "core/Experiment.h"

#include "core/Channel.h"
#include "core/CodePage.h"
#include "core/Crc8.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace crc8 {
namespace {

// Moves the caller's x on by a fixed step and returns a mixed copy, so repeated calls on one
// variable give successive words.
std::uint64_t splitmix64(std::uint64_t &x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Packs the burst flag from bit 40, the bit count from bit 32 and the thread below: a burst of 5
// on thread 2 gives 10500000002 in hex. The model's place in the plan plays no part, so adding or
// reordering models leaves its draws as they were.
std::uint64_t streamOf(const ErrorModel &m, int thread)
{
    return (static_cast<std::uint64_t>(m.kind == ErrorKind::Burst) << 40)
        | (static_cast<std::uint64_t>(m.bits) << 32) | static_cast<std::uint32_t>(thread);
}

constexpr std::uint64_t kChunk = 1u << 14;

// Trials of N distinct positions each. A draw already taken is drawn again; a position
// is taken when its stamp is the trial's number, which spares clearing a table. The
// caller keeps `trialId` from wrapping around within `count` trials.
template <int N, typename Each>
std::uint64_t distinctTrials(std::uint64_t count, TrialRandom &rnd, const std::uint8_t *r, int bits,
                             std::uint32_t *stamp, std::uint32_t &trialId, Each &each)
{
    TrialRandom g = rnd; // locals stay in registers
    const auto range = static_cast<std::uint32_t>(bits);
    std::uint32_t id = trialId;
    std::uint64_t misses = 0;
    for (std::uint64_t t = 0; t < count; ++t) {
        // Counted up before use, so the first trial on a cleared table is number 1 and matches no
        // stamp of 0.
        ++id;
        std::uint8_t s = 0;
#pragma GCC unroll 12
        for (int i = 0; i < N; ++i) {
            int p = 0;
            do
                p = g.below(range);
            while (stamp[p] == id);
            stamp[p] = id;
            s ^= r[p];
        }
        // The XOR of the flipped bits' remainders is the damaged frame's remainder; 0 means the
        // check passes it.
        const bool miss = s == 0;
        misses += miss;
        each(miss);
    }
    trialId = id;
    rnd = g;
    return misses;
}

// The number of bits as a constant, so that the loop over them unrolls and its end
// costs no mispredicted branch.
template <typename Each>
std::uint64_t distinctTrials(int n, std::uint64_t count, TrialRandom &rnd, const std::uint8_t *r, int bits,
                             std::uint32_t *stamp, std::uint32_t &trialId, Each &each)
{
    // Counts 1 and 2 have loops of their own in run and do not come here; 12 takes the default.
    switch (n) {
    case 3: return distinctTrials<3>(count, rnd, r, bits, stamp, trialId, each);
    case 4: return distinctTrials<4>(count, rnd, r, bits, stamp, trialId, each);
    case 5: return distinctTrials<5>(count, rnd, r, bits, stamp, trialId, each);
    case 6: return distinctTrials<6>(count, rnd, r, bits, stamp, trialId, each);
    case 7: return distinctTrials<7>(count, rnd, r, bits, stamp, trialId, each);
    case 8: return distinctTrials<8>(count, rnd, r, bits, stamp, trialId, each);
    case 9: return distinctTrials<9>(count, rnd, r, bits, stamp, trialId, each);
    case 10: return distinctTrials<10>(count, rnd, r, bits, stamp, trialId, each);
    case 11: return distinctTrials<11>(count, rnd, r, bits, stamp, trialId, each);
    default: return distinctTrials<12>(count, rnd, r, bits, stamp, trialId, each);
    }
}

// Mirrors the channel steps draw for draw; only the bookkeeping differs.
class FastTrials
{
public:
    // The extra byte is the CRC, which can be damaged like the data: 167 data bytes give 8 * 168 =
    // 1344 positions.
    FastTrials(int generator, int dataBytes)
        : syn_(bitSyndromes(generator, dataBytes + 1)), bits_(8 * (dataBytes + 1))
    {
    }

    // Misses among `count` trials; `each` hears every trial's verdict. One loop per
    // kind of step, with the engine and the tables in locals, keeps a trial to a few
    // nanoseconds.
    template <typename Each>
    std::uint64_t run(const ErrorModel &m, std::uint64_t count, TrialRandom &rnd, Each &&each)
    {
        TrialRandom g = rnd;
        const std::uint8_t *r = syn_.data();
        const int bits = bits_;
        const auto range = static_cast<std::uint32_t>(bits); // 16 or more: no range below is 0
        const int n = m.bits;
        std::uint64_t misses = 0;
        const auto tally = [&](std::uint8_t remainder) {
            const bool miss = remainder == 0;
            misses += miss;
            each(miss);
        };

        if (m.kind == ErrorKind::Burst) {
            for (std::uint64_t t = 0; t < count; ++t) {
                // The burst stays inside the frame. With 16 bits and n = 12 the draw is below 3,
                // so start is 0 to 2 and the last bit touched is at most 2 + 11 = 13.
                const int start = g.below(range - 1 - static_cast<std::uint32_t>(n)); // random(8 len + 7 - n)
                // Both ends are flipped without a draw, which fixes the burst's length at n; only
                // the n - 2 bits between them are left to chance.
                std::uint8_t s = r[start] ^ r[start + n - 1];
                // A draw of 1 makes the mask all ones and keeps the remainder, a draw of 0 makes
                // it 0 and drops it.
                for (int i = 1; i <= n - 2; ++i) // a mask, not a branch: the draw is a coin
                    s ^= static_cast<std::uint8_t>(r[start + i] & (0u - static_cast<unsigned>(g.below(2))));
                tally(s);
            }
        } else if (n == 1) {
            for (std::uint64_t t = 0; t < count; ++t) {
                int p = 0;
                // The previous trial's position is drawn again. The memory starts at 0, so the
                // first trial cannot hit bit 0, and it outlives this call, so the next chunk
                // carries on from it.
                do
                    p = g.below(range);
                while (p == lastSingle_);
                lastSingle_ = p;
                tally(r[p]);
            }
        } else if (n == 2) {
            for (std::uint64_t t = 0; t < count; ++t) {
                // The old pair is read before either draw, since both new positions must avoid
                // both old ones; b must also differ from a. With 16 or more positions a free one
                // is always left.
                const int A = lastPair_[0], B = lastPair_[1];
                int a = 0, b = 0;
                do
                    a = g.below(range);
                while (a == A || a == B);
                do
                    b = g.below(range);
                while (b == A || b == B || b == a);
                lastPair_[0] = a;
                lastPair_[1] = b;
                // Two flips go unnoticed exactly when their remainders are equal.
                tally(r[a] ^ r[b]);
            }
        } else {
            // Stamps are renewed before the trial number would wrap around.
            for (std::uint64_t done = 0; done < count;) {
                // Pieces bound how far the trial number can rise between two checks for
                // wrap-around, however large count is.
                const std::uint64_t piece = std::min<std::uint64_t>(count - done, 1u << 20);
                // distinctTrials adds exactly piece to the number, so passing this test means it
                // ends at UINT32_MAX at most. Without the reset, a reused number would match old
                // stamps and reject free positions.
                if (trial_ > UINT32_MAX - piece) {
                    std::fill(stamp_.begin(), stamp_.end(), 0);
                    trial_ = 0;
                }
                misses += distinctTrials(n, piece, g, r, bits, stamp_.data(), trial_, each);
                done += piece;
            }
        }
        // Hands the advanced generator back; otherwise each chunk would repeat the draws of the
        // one before.
        rnd = g;
        return misses;
    }

private:
    std::vector<std::uint8_t> syn_;
    int bits_;
    int lastSingle_ = 0;
    int lastPair_[2] = {0, 0};
    // Sized from bits_, which must stay declared above it because members are initialised in order
    // of declaration.
    std::vector<std::uint32_t> stamp_ = std::vector<std::uint32_t>(static_cast<std::size_t>(bits_));
    std::uint32_t trial_ = 0;
};

class PlainTrials
{
public:
    PlainTrials(int generator, int dataBytes)
        : generator_(generator), frameLen_(dataBytes + 1), frame_(static_cast<std::size_t>(frameLen_))
    {
        // Any data will do (the check is linear); printable text, as a user would send.
        for (int i = 0; i < dataBytes; ++i)
            frame_[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>('A' + i % 26);
        // With the CRC in the last byte the undamaged frame leaves remainder 0, so a 0 after
        // damage is a miss.
        frame_.back() = static_cast<std::uint8_t>(BlockCRC(frame_.data(), dataBytes, genPoly()));
    }

    template <typename Each>
    std::uint64_t run(const ErrorModel &m, std::uint64_t count, TrialRandom &rnd, Each &&each)
    {
        // Wraps the caller's generator by reference, so draws advance it directly and nothing has
        // to be copied back.
        const RandomFn draw = [&rnd](int n) { return rnd(n); };
        const GenPolyFn gen = genPoly();
        std::uint64_t misses = 0;
        for (std::uint64_t t = 0; t < count; ++t) {
            // Each trial starts from the intact frame, or damage would pile up. Only the buffer is
            // renewed; the rest of state_ carries over from trial to trial.
            std::copy(frame_.begin(), frame_.end(), state_.FrameBuffer.begin());
            if (m.bits == 1)
                singleError(state_, frameLen_, draw);
            else if (m.bits == 2)
                doubleError(state_, frameLen_, draw);
            else
                multiError(state_, frameLen_, m.bits, m.kind, draw);
            const bool miss = BlockCRC(state_.FrameBuffer.data(), frameLen_, gen) == 0;
            misses += miss;
            each(miss);
        }
        return misses;
    }

private:
    GenPolyFn genPoly() const
    {
        return [g = generator_] { return g; };
    }
    int generator_;
    int frameLen_;
    std::vector<std::uint8_t> frame_;
    SimState state_;
};

bool validPlan(int generator, int dataBytes, const std::vector<ErrorModel> &models)
{
    // An empty model list passes, and the run then ends with no outcomes.
    return generator >= 0x100 && generator <= 0x1FF && dataBytes >= 1 && dataBytes <= kMaxDataLength
        && std::all_of(models.begin(), models.end(), isValidModel);
}

// One thread's share of one model, in chunks so that a cancel is heard soon.
template <typename Trials>
std::uint64_t runShare(Trials &trials, const ErrorModel &m, std::uint64_t count, TrialRandom &rnd,
                       const std::atomic<bool> *cancel, std::atomic<std::uint64_t> &done, std::uint64_t &ran)
{
    std::uint64_t misses = 0;
    // Reports the trials really run, so that a cancelled share is still divided by the right
    // number.
    ran = 0;
    while (ran < count) {
        if (cancel && cancel->load(std::memory_order_relaxed))
            break;
        // A count of 40000 runs as 16384, 16384 and 7232.
        const std::uint64_t n = std::min(kChunk, count - ran);
        misses += trials.run(m, n, rnd, [](bool) {});
        ran += n;
        // Relaxed order is enough, as the counter guards no other data.
        done.fetch_add(n, std::memory_order_relaxed);
    }
    return misses;
}

} // namespace

TrialRandom::TrialRandom(std::uint64_t seed, std::uint64_t stream)
{
    std::uint64_t x = seed;
    // The stream is mixed before it joins the seed, so neighbouring thread numbers do not start
    // from neighbouring states.
    x ^= splitmix64(stream) + 0x6A09E667F3BCC909ull;
    // The four words come from four different x through a one-to-one mix, so they cannot all be 0,
    // a state xoshiro would never leave.
    for (auto &s : s_)
        s = splitmix64(x);
}

Interval wilson95(std::uint64_t misses, std::uint64_t trials)
{
    // No trials tell nothing, so the interval is the whole range; this also avoids dividing by 0.
    if (trials == 0)
        return {0, 1};
    constexpr double z = 1.959963984540054;
    const double n = static_cast<double>(trials);
    const double p = static_cast<double>(misses) / n;
    const double denom = 1 + z * z / n;
    const double centre = (p + z * z / (2 * n)) / denom;
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / denom;
    // The ends are set outright at no misses and at all misses, because rounding could leave low
    // just above 0 and shut out an exact probability of 0. For 0 misses in 100 trials the interval
    // is 0 to about 0.037.
    return {misses == 0 ? 0.0 : std::max(0.0, centre - half), misses == trials ? 1.0 : std::min(1.0, centre + half)};
}

ExperimentResult runExperiment(const ExperimentPlan &plan, const std::atomic<bool> *cancel, const ProgressFn &progress)
{
    ExperimentResult result;
    result.generator = plan.generator;
    result.dataBytes = plan.dataBytes;
    result.seed = plan.seed;
    if (!validPlan(plan.generator, plan.dataBytes, plan.models))
        return result;
    // hardware_concurrency may return 0 when the count is unknown; the clamp below turns that into
    // one thread.
    int threads = plan.threads > 0 ? plan.threads : static_cast<int>(std::thread::hardware_concurrency());
    threads = std::clamp(threads, 1, 256);
    result.threads = threads;

    const std::size_t models = plan.models.size();
    struct Slot {
        std::uint64_t trials = 0;
        std::uint64_t misses = 0;
    };
    // One slot per model and thread, laid out model by model: with 4 threads, model 2 on thread 1
    // uses slot 9. No two threads write the same slot and the vector is not resized, so no lock is
    // needed.
    std::vector<Slot> slots(models * static_cast<std::size_t>(threads));
    std::atomic<std::uint64_t> done{0};
    const std::uint64_t total = plan.trials * models;

    std::mutex mutex;
    std::condition_variable finishedCv;
    int finished = 0;

    const auto started = std::chrono::steady_clock::now();
    const auto work = [&](int t) {
        const auto share = [&](std::uint64_t i) {
            // Differences of rounded-down running totals add up to exactly plan.trials: 10 trials
            // on 4 threads have bounds 0, 2, 5, 7, 10 and so shares of 2, 3, 2 and 3.
            return static_cast<std::uint64_t>(static_cast<Count>(plan.trials) * i / static_cast<unsigned>(threads));
        };
        const std::uint64_t count = share(static_cast<std::uint64_t>(t) + 1) - share(static_cast<std::uint64_t>(t));
        for (std::size_t i = 0; i < models; ++i) {
            const ErrorModel &m = plan.models[i];
            TrialRandom rnd(plan.seed, streamOf(m, t));
            Slot &slot = slots[i * static_cast<std::size_t>(threads) + static_cast<std::size_t>(t)];
            if (plan.path == TrialPath::Fast) {
                FastTrials trials(plan.generator, plan.dataBytes); // fresh step memories per model
                slot.misses = runShare(trials, m, count, rnd, cancel, done, slot.trials);
            } else {
                PlainTrials trials(plan.generator, plan.dataBytes);
                slot.misses = runShare(trials, m, count, rnd, cancel, done, slot.trials);
            }
        }
        // Counting under the mutex keeps the last wake-up from falling between the waiter's test
        // and its sleep.
        const std::lock_guard lock(mutex);
        ++finished;
        finishedCv.notify_all();
    };

    std::vector<std::thread> pool;
    pool.reserve(static_cast<std::size_t>(threads));
    for (int t = 0; t < threads; ++t)
        pool.emplace_back(work, t);
    {
        std::unique_lock lock(mutex);
        // Wakes every 100 ms to report and leaves once all threads have counted themselves
        // finished.
        while (!finishedCv.wait_for(lock, std::chrono::milliseconds(100), [&] { return finished == threads; })) {
            if (progress) {
                // The lock is released during the callback, so a slow one does not hold up threads
                // that are finishing. The condition is tested again afterwards, so a notification
                // sent meanwhile is not lost.
                lock.unlock();
                progress(done.load(std::memory_order_relaxed), total);
                lock.lock();
            }
        }
    }
    // The slots are read only after the joins, which make every thread's writes visible here.
    for (auto &th : pool)
        th.join();
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // A last report with the final count, which also serves runs that end before the first 100 ms
    // are up.
    if (progress)
        progress(done.load(), total);

    // Worked out after the clock is read, so seconds covers the trials alone.
    const MissTable exact = missProbabilities(plan.generator, plan.dataBytes);
    for (std::size_t i = 0; i < models; ++i) {
        ModelOutcome o;
        o.model = plan.models[i];
        for (int t = 0; t < threads; ++t) {
            const Slot &s = slots[i * static_cast<std::size_t>(threads) + static_cast<std::size_t>(t)];
            o.trials += s.trials;
            o.misses += s.misses;
        }
        // A cancel before the first chunk leaves no trials: the rate is then 0 and the interval 0
        // to 1.
        o.rate = o.trials ? static_cast<double>(o.misses) / static_cast<double>(o.trials) : 0.0;
        o.interval = wilson95(o.misses, o.trials);
        o.exact = exact[o.model];
        o.exactInside = o.exact.value() >= o.interval.low && o.exact.value() <= o.interval.high;
        result.outcomes.push_back(o);
    }
    // Judged by the count, not the flag: a cancel that comes after the last chunk has started
    // leaves the result complete.
    result.cancelled = done.load() < total;
    return result;
}

std::vector<bool> trialMisses(int generator, int dataBytes, const ErrorModel &m, std::uint64_t trials,
                              std::uint64_t seed, TrialPath path)
{
    std::vector<bool> out;
    if (!validPlan(generator, dataBytes, {m}))
        return out;
    out.reserve(static_cast<std::size_t>(trials));
    TrialRandom rnd(seed, streamOf(m, 0));
    const auto record = [&out](bool miss) { out.push_back(miss); };
    if (path == TrialPath::Fast) {
        FastTrials t(generator, dataBytes);
        // A single call gives the same verdicts as runShare's chunks, because the generator and
        // the step memories carry over between calls.
        t.run(m, trials, rnd, record);
    } else {
        PlainTrials t(generator, dataBytes);
        t.run(m, trials, rnd, record);
    }
    return out;
}

} // namespace crc8
