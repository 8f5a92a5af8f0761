#pragma once
// What the fuzz targets share: a check that aborts, so that libFuzzer keeps the input
// that broke an invariant; texts shaped like what reaches the data field; and a
// random source that plays back draws from the input.
//
//   FuzzedDataProvider in(data, size);
//   const QString text = fuzz::consumeText(in, 400);
//   FUZZ_CHECK(crc8::toCodePage(text).size() >= 0);
#include "core/Random.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#define FUZZ_CHECK(cond)                                                                      \
    do {                                                                                      \
        if (!(cond)) {                                                                        \
            std::fprintf(stderr, "invariant broken: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
            std::abort();                                                                     \
        }                                                                                     \
    } while (0)

namespace fuzz {

// Up to maxUnits UTF-16 code units. Each character is picked by a lead byte, so that
// short inputs reach every kind a user can paste: ASCII with zero, tab and line breaks,
// Chinese, characters without a code, lone surrogate halves, pairs, and any unit at all.
inline QString consumeText(FuzzedDataProvider &in, std::size_t maxUnits)
{
    QString text;
    while (static_cast<std::size_t>(text.size()) < maxUnits && in.remaining_bytes() > 0) {
        const auto lead = in.ConsumeIntegral<std::uint8_t>();
        const auto next = in.ConsumeIntegral<std::uint8_t>();
        if (lead < 0x80)
            text += QChar(static_cast<char16_t>(lead));
        else if (lead < 0xA0)
            text += QChar(static_cast<char16_t>(0x4E00 + (lead - 0x80) * 256 + next)); // CJK
        else if (lead < 0xB0)
            text += QChar(static_cast<char16_t>(0x0E00 + next)); // Thai, zero-width marks: no code
        else if (lead < 0xC0)
            text += QChar(static_cast<char16_t>((lead & 1 ? 0xDC00 : 0xD800) + next)); // a lone half
        else if (lead < 0xD0)
            text += QChar(static_cast<char16_t>(0xD83D)) + QChar(static_cast<char16_t>(0xDC00 + next)); // a pair
        else if (lead < 0xE0)
            text += QChar(static_cast<char16_t>(0x2000 + next)); // punctuation, zero-width characters
        else
            text += QChar(static_cast<char16_t>(next << 8 | in.ConsumeIntegral<std::uint8_t>()));
    }
    return text;
}

// Draws taken from the input, two bytes each, then from an engine seeded by the input,
// so that every drawing loop of the channel ends.
inline crc8::RandomFn scriptedRandom(FuzzedDataProvider &in, std::size_t draws)
{
    struct Script {
        std::vector<std::uint16_t> values;
        std::size_t next = 0;
        std::minstd_rand engine;
    };
    auto s = std::make_shared<Script>();
    for (std::size_t i = 0; i < draws && in.remaining_bytes() >= 2; ++i)
        s->values.push_back(in.ConsumeIntegral<std::uint16_t>());
    s->engine.seed(in.ConsumeIntegral<std::uint32_t>());
    return [s](int n) {
        if (n <= 0)
            return 0;
        if (s->next < s->values.size())
            return static_cast<int>(s->values[s->next++] % static_cast<unsigned>(n));
        return std::uniform_int_distribution<int>(0, n - 1)(s->engine);
    };
}

} // namespace fuzz
