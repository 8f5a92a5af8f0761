#pragma once
// The channel: damages the encoded frame in SimState::FrameBuffer in place.
//
// Each step takes the frame length L (data bytes + the CRC byte) and flips bits among
// its 8L positions. A step that cannot run on the frame it is given (fewer than two
// bytes, or more than the sender ever sends) changes nothing and says so.
//
//   crc8::ChannelResult r = crc8::multiError(state, 4, 12, crc8::ErrorKind::Burst, crc8::random);
#include "core/Random.h"
#include "core/SimState.h"

#include <cstdint>
#include <vector>

namespace crc8 {

enum class ErrorKind { Random, Burst };

struct ChannelResult {
    bool ran = false;
    int errorBits = 0;             // bits damaged; only meaningful when ran
    std::vector<int> named;        // positions to name to the user (1- and 2-bit steps)
};

// value XOR / OR (0x80 >> k) for k = 0..7; any other k leaves value unchanged.
std::uint8_t FlipBit(std::uint8_t value, int k);
std::uint8_t SetBit(std::uint8_t value, int k);

// Whether a step can run on a frame of L bytes: 2 to kMaxDataLength + 1, the frames
// the sender makes.
bool frameFits(int frameLen);

// One random bit, never the one the previous 1-bit step flipped.
ChannelResult singleError(SimState &s, int frameLen, const RandomFn &rnd);
// Two distinct random bits sharing no position with the previous 2-bit step.
ChannelResult doubleError(SimState &s, int frameLen, const RandomFn &rnd);
// n = 3..12 bits: n distinct random positions, or one burst whose first and last bits
// are start and start + n - 1 and whose inner bits are each flipped with chance 1/2.
// A burst never reaches the last two bits of the CRC byte.
ChannelResult multiError(SimState &s, int frameLen, int n, ErrorKind kind, const RandomFn &rnd);

} // namespace crc8
