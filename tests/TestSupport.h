#pragma once
// Small fixtures shared by several test executables.
#include "core/Random.h"
#include "forms/CUnit.h"

#include <deque>
#include <memory>

// A random source that plays back the given draws, then falls back to the seeded engine.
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

// Stands in for the main window: the size of the real one, its caption from its layout.
class MainLike : public TCForm
{
public:
    MainLike()
    {
        setWindowTitle(QStringLiteral("CRC-8 Simulator"));
        resize(691, 464);
        completeFrame();
    }
};
