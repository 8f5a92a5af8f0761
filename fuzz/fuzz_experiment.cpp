// Small batch experiments with any word, length, models, seed, thread count and path.
// The fast path (remainders XORed) and the plain one (the real channel step and
// receiver on a frame) miss on the same trials; counts add up; an error model whose
// exact chance is 0 never misses; each rate lies in its interval, inside [0, 1]; a
// cancelled run counts only what it did. Trials are capped so an input stays fast.
#include "FuzzSupport.h"
#include "core/CodePage.h"
#include "core/Experiment.h"

#include <algorithm>

using crc8::ErrorKind;

namespace {

void checkInterval(const crc8::Interval &i, std::uint64_t misses, std::uint64_t trials)
{
    FUZZ_CHECK(0.0 <= i.low && i.low <= i.high && i.high <= 1.0);
    // Without trials there is no rate to divide out, and the interval must be the whole of [0, 1].
    if (trials == 0) {
        FUZZ_CHECK(i.low == 0.0 && i.high == 1.0);
        return;
    }
    const double rate = static_cast<double>(misses) / static_cast<double>(trials);
    FUZZ_CHECK(i.low <= rate && rate <= i.high);
    // The ends must be exact, not merely close: 0 misses in 10 trials need a low end of exactly 0,
    // and 10 in 10 a high end of exactly 1.
    FUZZ_CHECK((misses != 0 || i.low == 0.0) && (misses != trials || i.high == 1.0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider in(data, size);

    // The draws and the interval on their own.
    {
        const std::uint64_t seed = in.ConsumeIntegral<std::uint64_t>(), stream = in.ConsumeIntegral<std::uint64_t>();
        crc8::TrialRandom rnd(seed, stream);
        const auto range = in.ConsumeIntegral<std::uint32_t>();
        for (int i = 0; i < 4; ++i) {
            // A range of 0 has no valid draw, so the short circuit leaves below() uncalled for it.
            FUZZ_CHECK(range == 0 || static_cast<std::uint32_t>(rnd.below(range)) < range);
            const int n = in.ConsumeIntegral<int>();
            const int r = rnd(n);
            // A bound of 0 or less must give 0; a positive one gives a value from 0 to n - 1.
            FUZZ_CHECK(n <= 0 ? r == 0 : r >= 0 && r < n);
        }
        const auto trials = in.ConsumeIntegral<std::uint64_t>();
        // Misses may not exceed trials, or the rate in checkInterval() would go above 1.
        const auto misses = trials == 0 ? 0 : in.ConsumeIntegralInRange<std::uint64_t>(0, trials);
        checkInterval(crc8::wilson95(misses, trials), misses, trials);
    }

    crc8::ExperimentPlan plan;
    plan.generator = in.ConsumeIntegralInRange<int>(0, 7) != 0 ? 0x100 | in.ConsumeIntegral<std::uint8_t>()
                                                               : in.ConsumeIntegral<int>();
    plan.dataBytes = in.ConsumeBool() ? in.ConsumeIntegralInRange<int>(1, 8) : in.ConsumeIntegralInRange<int>(-1, 170);
    // Sizes 0 and kMaxErrorBits + 1 are drawn as well, so some plans hold a model that must be
    // refused.
    for (int i = in.ConsumeIntegralInRange<int>(0, 3); i > 0; --i)
        plan.models.push_back({in.ConsumeBool() ? ErrorKind::Burst : ErrorKind::Random,
                               in.ConsumeIntegralInRange<int>(0, crc8::kMaxErrorBits + 1)});
    plan.trials = in.ConsumeIntegralInRange<std::uint64_t>(0, 300);
    plan.seed = in.ConsumeIntegral<std::uint64_t>();
    // One thread comes up about half the time, 1/4 + 3/4 * 1/3, because the comparison with
    // trialMisses() at the end needs a single-threaded run.
    plan.threads = in.ConsumeIntegralInRange<int>(0, 3) == 0 ? 1 : in.ConsumeIntegralInRange<int>(1, 3);
    plan.path = in.ConsumeBool() ? crc8::TrialPath::Plain : crc8::TrialPath::Fast;
    const bool cancel = in.ConsumeIntegralInRange<int>(0, 7) == 0;

    std::uint64_t lastDone = 0, lastTotal = 0;
    // The flag is set before the run starts and does not change. A cancelled run therefore does no
    // trials at all, and the checks below can expect exact counts.
    const std::atomic<bool> cancelled{cancel};
    // The callback writes plain variables without a lock, so it relies on its calls not
    // overlapping, even with several threads.
    const crc8::ExperimentResult r = crc8::runExperiment(plan, &cancelled, [&](std::uint64_t done, std::uint64_t total) {
        FUZZ_CHECK(done >= lastDone && done <= total);
        lastDone = done;
        lastTotal = total;
    });
    const bool validFrame = plan.generator >= 0x100 && plan.generator <= 0x1FF && plan.dataBytes >= 1
                            && plan.dataBytes <= crc8::kMaxDataLength;
    // all_of is true for an empty list, so a valid frame without models is a valid plan with no
    // outcomes.
    const bool valid = validFrame && std::all_of(plan.models.begin(), plan.models.end(), crc8::isValidModel);
    FUZZ_CHECK(r.generator == plan.generator && r.dataBytes == plan.dataBytes && r.seed == plan.seed);
    if (!valid) {
        FUZZ_CHECK(r.outcomes.empty() && !r.cancelled);
        for (const auto &m : plan.models) {
            const auto misses = crc8::trialMisses(plan.generator, plan.dataBytes, m, 5, 1, crc8::TrialPath::Fast);
            // One bad model empties the whole run, but trialMisses() judges its model alone: a
            // good one on a valid frame still gives its 5 trials.
            FUZZ_CHECK(misses.size() == (validFrame && crc8::isValidModel(m) ? 5u : 0u));
        }
        return 0;
    }
    FUZZ_CHECK(r.threads == plan.threads && r.outcomes.size() == plan.models.size());
    const std::uint64_t total = plan.trials * plan.models.size();
    // With no trials or no models there is nothing to cut short, so such a run must not report
    // itself cancelled.
    FUZZ_CHECK(r.cancelled == (cancel && total > 0));
    if (!r.cancelled)
        FUZZ_CHECK(lastDone == total && lastTotal == total);

    const crc8::MissTable exact = crc8::missProbabilities(plan.generator, plan.dataBytes);
    for (std::size_t i = 0; i < r.outcomes.size(); ++i) {
        const crc8::ModelOutcome &o = r.outcomes[i];
        // Outcomes keep the order of the plan's models, so the index pairs them even when the same
        // model occurs twice.
        FUZZ_CHECK(o.model == plan.models[i] && o.exact == exact[o.model]);
        FUZZ_CHECK(o.trials == (cancel ? 0 : plan.trials) && o.misses <= o.trials);
        FUZZ_CHECK(o.rate == (o.trials ? static_cast<double>(o.misses) / static_cast<double>(o.trials) : 0.0));
        checkInterval(o.interval, o.misses, o.trials);
        // Both ends count as inside.
        FUZZ_CHECK(o.exactInside == (o.exact.value() >= o.interval.low && o.exact.value() <= o.interval.high));
        if (o.exact.num == 0) // no error of this model can pass
            FUZZ_CHECK(o.misses == 0);
    }

    // Trial by trial, both paths miss alike; with one thread they are the run's trials.
    if (!plan.models.empty()) {
        const crc8::ErrorModel &m = plan.models.front();
        // At most 150 trials are repeated on both paths, to bound the extra work per input.
        const std::uint64_t n = std::min<std::uint64_t>(plan.trials, 150);
        const auto fast = crc8::trialMisses(plan.generator, plan.dataBytes, m, n, plan.seed, crc8::TrialPath::Fast);
        const auto plain = crc8::trialMisses(plan.generator, plan.dataBytes, m, n, plan.seed, crc8::TrialPath::Plain);
        FUZZ_CHECK(fast.size() == n && fast == plain);
        // The counts compare only if both cover the same trials: one thread, not cancelled, and no
        // trial cut off by the cap. A plan of 300 trials is skipped, one of 150 is compared.
        if (plan.threads == 1 && !cancel && n == plan.trials)
            FUZZ_CHECK(static_cast<std::uint64_t>(std::count(fast.begin(), fast.end(), true)) == r.outcomes.front().misses);
    }
    return 0;
}
