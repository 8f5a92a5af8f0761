/*
 * Keeps one Mersenne Twister behind every draw; until a seed is set it starts from 0, so unseeded
 * runs repeat the same numbers.
 */
#include "core/Random.h"

#include <ctime>
#include <random>

namespace crc8 {
namespace {
std::mt19937 &engine()
{
    static std::mt19937 e{0};
    return e;
}
} // namespace

void seedRandom(std::uint32_t seed) { engine().seed(seed); }

void seedRandomFromClock() { seedRandom(static_cast<std::uint32_t>(std::time(nullptr))); }

int random(int n)
{
    if (n <= 0)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine());
}

} // namespace crc8
