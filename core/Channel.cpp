/*
 * Damages the frame in SimState::FrameBuffer by flipping bits at randomly drawn positions. Each
 * step first checks the frame length, then draws positions through the supplied random function,
 * flips them and reports the result. SimState also carries the positions of the last 1-bit and
 * 2-bit steps, which the next such step avoids, so the same state must be passed from call to
 * call.
 */
#include "core/Channel.h"

#include "core/CodePage.h"

#include <algorithm>

namespace crc8 {

std::uint8_t FlipBit(std::uint8_t value, int k)
{
    return (k >= 0 && k <= 7) ? static_cast<std::uint8_t>(value ^ (0x80u >> k)) : value;
}

std::uint8_t SetBit(std::uint8_t value, int k)
{
    return (k >= 0 && k <= 7) ? static_cast<std::uint8_t>(value | (0x80u >> k)) : value;
}

bool frameFits(int frameLen)
{
    // Two bytes at least, so every drawing loop below has positions left to find; no
    // more than the sender ever puts in a frame, so no step reaches a byte never sent.
    static_assert(kMaxDataLength + 1 <= SimState::kTableCapacity && kMaxDataLength + 2 <= SimState::kFrameCapacity,
                  "the burst mask needs one entry per frame byte and the buffer a zero byte after the frame");
    return frameLen >= 2 && frameLen <= kMaxDataLength + 1;
}

namespace {
// Positions count from the highest bit of the first byte: p = 10 is byte 1, bit 2, mask 0x80 >> 2
// = 0x20.
void flip(SimState &s, int p)
{
    if (p < 0 || p >= 8 * SimState::kTableCapacity)
        return; // a draw outside any frame the tables can hold
    auto &byte = s.FrameBuffer[static_cast<std::size_t>(p / 8)];
    byte = FlipBit(byte, p % 8);
}

// Draws random(bits) until the draw avoids every position in `avoid`.
int drawAvoiding(const RandomFn &rnd, int bits, std::initializer_list<int> avoid)
{
    // Can end only while there are more positions than avoided ones; frameFits() ensures at least
    // 16, against three avoided at most.
    int p = 0;
    do
        p = rnd(bits);
    while (std::find(avoid.begin(), avoid.end(), p) != avoid.end());
    return p;
}
} // namespace

ChannelResult singleError(SimState &s, int frameLen, const RandomFn &rnd)
{
    if (!frameFits(frameLen))
        return {};
    const int p = drawAvoiding(rnd, 8 * frameLen, {s.LastSinglePos});
    s.LastSinglePos = p;
    flip(s, p);
    return {true, 1, {p}};
}

ChannelResult doubleError(SimState &s, int frameLen, const RandomFn &rnd)
{
    if (!frameFits(frameLen))
        return {};
    const int A = s.LastPairPos[0], B = s.LastPairPos[1];
    const int a = drawAvoiding(rnd, 8 * frameLen, {A, B});
    // Avoiding a as well keeps the second flip from undoing the first.
    const int b = drawAvoiding(rnd, 8 * frameLen, {A, B, a});
    s.LastPairPos = {a, b};
    flip(s, a);
    flip(s, b);
    return {true, 2, {a, b}};
}

ChannelResult multiError(SimState &s, int frameLen, int n, ErrorKind kind, const RandomFn &rnd)
{
    // Even two bytes and n = 12 leave 16 positions for distinct draws and 8 + 7 - 12 = 3 burst
    // starts.
    if (!frameFits(frameLen) || n < 3 || n > 12)
        return {};
    const int len = frameLen - 1; // data bytes
    auto &pos = s.ErrorPositions;

    if (kind == ErrorKind::Random) {
        for (int i = 0; i < n; ++i) {
            int p = 0;
            do
                p = rnd(8 * len + 8);
            while (std::find(pos.begin(), pos.begin() + i, p) != pos.begin() + i);
            pos[static_cast<std::size_t>(i)] = p;
        }
        for (int i = 0; i < n; ++i)
            flip(s, pos[static_cast<std::size_t>(i)]);
        return {true, n, {}};
    }

    std::fill(s.BurstMask.begin(), s.BurstMask.begin() + frameLen, 0);
    std::fill(pos.begin(), pos.end(), 0);
    // For a 4-byte frame and n = 12 this is rnd(19): the latest start, 18, puts the last bit at 29
    // of 0 to 31.
    const int start = rnd(8 * len + 7 - n);
    pos[0] = start;
    // An inner bit that is not chosen repeats start, so positions may occur twice. The mask below
    // absorbs this by setting bits with OR; flipping position by position would cancel the
    // repeats.
    for (int i = 1; i <= n - 2; ++i)
        pos[static_cast<std::size_t>(i)] = start + i * rnd(2);
    pos[static_cast<std::size_t>(n - 1)] = start + n - 1;
    for (int i = 0; i < n; ++i) {
        const int p = pos[static_cast<std::size_t>(i)];
        auto &m = s.BurstMask[static_cast<std::size_t>(p / 8)];
        m = SetBit(static_cast<std::uint8_t>(m), p % 8);
    }
    for (int i = 0; i < frameLen; ++i)
        s.FrameBuffer[static_cast<std::size_t>(i)] ^= static_cast<std::uint8_t>(s.BurstMask[static_cast<std::size_t>(i)]);
    return {true, n, {}};
}

} // namespace crc8
