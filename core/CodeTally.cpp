/*
 * Keeps, code by code, the number of damaged frames and how many were caught. add() checks its
 * input, calls start() when a setting differs from the last send, then settles each code: the
 * CRC-8 takes the caller's verdict, the rest go through missedByDraw(), which sums stored
 * contributions instead of damaging a codeword. The member vectors share one index, so they must
 * be rebuilt together and in the same order.
 */
#include "core/CodeTally.h"

#include <array>
#include <span>

namespace crc8::codes {

CodeTally::CodeTally(std::uint64_t seed) : m_random(seed) {}

void CodeTally::reset()
{
    for (CodeCount &c : m_counts)
        c = {};
}

void CodeTally::start(const QByteArray &data, int word, int bits, ErrorKind kind)
{
    // A new error setting alone keeps the encodings and renews just the counts. m_word begins at
    // 0, which add() rejects, so the first send builds them.
    if (data != m_data || word != m_word) {
        m_data = data;
        m_word = word;
        m_codes = standardCodes(word);
        m_groups.clear();
        m_contributions.clear();
        const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t *>(data.constData()),
                                                  static_cast<std::size_t>(data.size()));
        for (const Code &c : m_codes) {
            m_groups.push_back(groupOf(c));
            m_contributions.push_back(contributions(c, encode(c, bytes)));
        }
    }
    m_bits = bits;
    m_kind = kind;
    m_counts.assign(m_codes.size(), {});
}

bool CodeTally::missedByDraw(std::size_t code, int bits, ErrorKind kind)
{
    const auto &v = m_contributions[code];
    const Group &g = m_groups[code];
    const int n = static_cast<int>(v.size());
    std::array<int, 12> taken{};
    std::uint32_t sum = 0;
    // Both end bits of a burst flip, and each bit between them with chance one half. With 4 bits
    // from start 10, positions 10 and 13 flip, 11 and 12 perhaps.
    if (kind == ErrorKind::Burst && bits >= 3) {
        const int start = std::uniform_int_distribution<int>(0, n - bits)(m_random);
        sum = g.add(v[static_cast<std::size_t>(start)], v[static_cast<std::size_t>(start + bits - 1)]);
        const std::uint64_t inner = m_random();
        for (int i = 0; i < bits - 2; ++i)
            if ((inner >> i) & 1u)
                sum = g.add(sum, v[static_cast<std::size_t>(start + 1 + i)]);
        return sum == 0;
    }
    std::uniform_int_distribution<int> position(0, n - 1);
    for (int i = 0; i < bits; ++i) {
        int p = 0;
        bool fresh = false;
        // Redraws until the position is new. This can end because add() skips codewords with fewer
        // positions than bits.
        while (!fresh) {
            p = position(m_random);
            fresh = true;
            for (int j = 0; j < i; ++j)
                fresh = fresh && taken[static_cast<std::size_t>(j)] != p;
        }
        taken[static_cast<std::size_t>(i)] = p;
        sum = g.add(sum, v[static_cast<std::size_t>(p)]);
    }
    return sum == 0;
}

void CodeTally::add(const QByteArray &data, int word, int bits, ErrorKind kind, bool linkPassed)
{
    if (data.isEmpty() || bits < 1 || bits > 12 || word < 0x100 || word > 0x1FF)
        return;
    // Done before the comparison below, so changing the kind at 1 or 2 bits does not restart the
    // counts.
    if (bits < 3)
        kind = ErrorKind::Random;
    if (data != m_data || word != m_word || bits != m_bits || kind != m_kind || m_counts.empty())
        start(data, word, bits, kind);
    for (std::size_t i = 0; i < m_codes.size(); ++i) {
        const bool isLink = m_codes[i].family == Family::Crc && m_codes[i].width == 8;
        if (!isLink && static_cast<int>(m_contributions[i].size()) < bits)
            continue; // parity's codeword of one data byte has 9 bits: no such damage exists
        const bool missed = isLink ? linkPassed : missedByDraw(i, bits, kind);
        ++m_counts[i].sent;
        m_counts[i].caught += missed ? 0 : 1;
    }
}

} // namespace crc8::codes
