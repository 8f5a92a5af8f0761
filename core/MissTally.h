#pragma once
// Expected against observed: the exact chance that a damaged frame passes for the
// simulator's current setting, and the misses counted over the sends made with each
// setting. Counting is O(1) per send, so it can follow continuous sending.
//
//   crc8::MissTally tally;
//   tally.add(outcome);                                   // every send
//   auto e = crc8::expectation(0x100, 3, {2, crc8::ErrorKind::Random});
//   // e.exact == 69/124; tally.at(e.key) holds the sends and misses behind it
#include "core/Experiment.h"
#include "core/SendCycle.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <optional>

namespace crc8 {

// The error model a channel step of this setting draws from: 1 and 2 bits are always
// random; none for "no errors" or a count outside 1..12.
std::optional<ErrorModel> modelOf(const ErrorSetting &setting);

// What the counts of one setting are kept under.
struct TallyKey {
    int generator = 0;
    int dataBytes = 0;
    ErrorModel model;
    friend bool operator==(const TallyKey &, const TallyKey &) = default;
};
size_t qHash(const TallyKey &key, size_t seed = 0);

struct Expectation {
    enum class State {
        Exact,     // exact holds the probability
        NoErrors,  // the setting damages nothing
        NoData,    // the data is empty: no frame is sent
        TooLong,   // more data than a frame can carry
    };
    State state = State::NoData;
    TallyKey key;
    Fraction exact;
};

// For a generator word 100H..1FFH, the data length in bytes and the error setting.
Expectation expectation(int generator, int dataBytes, const ErrorSetting &setting);

struct MissCount {
    std::uint64_t sends = 0;  // damaged frames sent
    std::uint64_t misses = 0; // ... that passed
};

class MissTally
{
public:
    // Counts a send whose channel step ran, under the setting it ran with.
    void add(const SendOutcome &outcome);
    MissCount at(const TallyKey &key) const { return m_counts.value(key); }
    void clear() { m_counts.clear(); }

private:
    QHash<TallyKey, MissCount> m_counts;
};

// An error model as the lab's pages name it: "随机差错 4 位", "突发差错 3 位" ("4-bit random
// errors", "3-bit burst errors" in English), through the "crc8" translation context.
QString errorModelText(const ErrorModel &m);

// "69/124", "0", "1"; "1/128".
QString fractionText(const Fraction &f);

// A probability in percent with three decimals, "55.645 %", or three significant
// digits where that would show a chance above 0 as 0.000: "2.5e-05 %".
QString percentText(double p);

} // namespace crc8
