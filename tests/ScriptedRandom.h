#pragma once
// A random source for tests that needs no window: it plays back the given draws, then
// falls back to the seeded engine.
//
//   in.random = script({0, 6, 7, 8}); // a 4-bit step flips positions 0, 6, 7 and 8
#include "core/Random.h"

#include <deque>
#include <memory>

inline crc8::RandomFn script(std::deque<int> draws)
{
    auto queue = std::make_shared<std::deque<int>>(std::move(draws));
    return [queue](int n) {
        if (queue->empty())
            return crc8::random(n);
        const int v = queue->front();
        queue->pop_front();
        return v;
    };
}
