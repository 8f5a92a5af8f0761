#pragma once
// Counting, for the frames the link sends, how many each code of core/Codes.h would
// have caught. The link's CRC-8 counts the link's own verdict. The other codes'
// codewords are longer or shorter than the link's frame, so each draws its own damage
// of the link's setting (k distinct random bits, or a burst of k bits placed as in
// core/CodeChances.h) on its codeword of the same data, from a random source of its
// own: the link's draws stay untouched. Counts start afresh when the data, the CRC-8
// word or the error setting changes, so they always stand beside one set of exact
// chances. A send costs O(k) per code; a new data text O(N).
//
//   crc8::codes::CodeTally t;
//   t.add(outcome.sent.chopped(1), outcome.generator, 4, crc8::ErrorKind::Random, outcome.passed);
//   t.counts()[1].caught;   // sum8
#include "core/Channel.h"
#include "core/Codes.h"

#include <QByteArray>

#include <cstdint>
#include <random>
#include <vector>

namespace crc8::codes {

struct CodeCount {
    std::uint64_t sent = 0;   // damaged frames
    std::uint64_t caught = 0; // of them, found in error

    friend bool operator==(const CodeCount &, const CodeCount &) = default;
};

class CodeTally
{
public:
    explicit CodeTally(std::uint64_t seed = std::random_device{}());

    // One damaged send of the link: its data bytes, CRC-8 word (100H..1FFH), the damage
    // (1..12 bits, random or burst) and whether the link's receiver passed it. Anything
    // else (no data, no damage) counts nothing.
    void add(const QByteArray &data, int word, int bits, ErrorKind kind, bool linkPassed);
    void reset();

    // In the order of standardCodes(word()); empty before the first send.
    const std::vector<Code> &codes() const { return m_codes; }
    const std::vector<CodeCount> &counts() const { return m_counts; }
    const QByteArray &data() const { return m_data; }
    int word() const { return m_word; }
    int bits() const { return m_bits; }
    ErrorKind kind() const { return m_kind; }

private:
    void start(const QByteArray &data, int word, int bits, ErrorKind kind);
    bool missedByDraw(std::size_t code, int bits, ErrorKind kind);

    std::mt19937_64 m_random;
    QByteArray m_data;
    int m_word = 0;
    int m_bits = 0;
    ErrorKind m_kind = ErrorKind::Random;
    std::vector<Code> m_codes;
    std::vector<Group> m_groups;
    std::vector<std::vector<std::uint32_t>> m_contributions;
    std::vector<CodeCount> m_counts;
};

} // namespace crc8::codes
