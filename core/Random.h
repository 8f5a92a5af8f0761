#pragma once
// random(n): the simulator's one pseudo-random source, uniform over [0, n), 0 for
// n <= 0. The main window seeds it once from the clock; tests seed it themselves.
#include <cstdint>
#include <functional>

namespace crc8 {

// What the channel steps and the random data draw from; tests may hand in a script.
using RandomFn = std::function<int(int)>;

void seedRandom(std::uint32_t seed);
void seedRandomFromClock(); // time in seconds since 1970
int random(int n);

} // namespace crc8
