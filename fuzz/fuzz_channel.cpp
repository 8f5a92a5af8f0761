// The channel steps on any frame length and any earlier state: a step that runs flips
// exactly the bits it reports, inside the frame, and remembers what the next step must
// avoid; a step that is refused changes nothing at all.
#include "FuzzSupport.h"
#include "core/Channel.h"
#include "core/CodePage.h"

#include <algorithm>
#include <bit>
#include <set>
#include <vector>

using crc8::SimState;

namespace {
bool sameState(const SimState &a, const SimState &b)
{
    // Lists the state field by field, so a field added to SimState has to be added here too, or a
    // refused step could change it unnoticed.
    return a.FrameBuffer == b.FrameBuffer && a.DataLength == b.DataLength && a.ErrorPositions == b.ErrorPositions
        && a.BurstMask == b.BurstMask && a.LastSinglePos == b.LastSinglePos && a.LastPairPos == b.LastPairPos;
}

// The positions whose bits differ between the frames, ascending; nothing past the
// frame may differ.
std::vector<int> flipped(const SimState &before, const SimState &after, int frameLen)
{
    std::vector<int> out;
    // The walk covers the whole buffer, not just the frame, so a stray write behind the frame
    // aborts here. Position 0 is the top bit of byte 0: a difference of 0x20 in byte 2 yields 8 *
    // 2 + 2 = 18. The ascending order lets callers compare the result with a sorted set.
    for (int i = 0; i < SimState::kFrameCapacity; ++i) {
        const unsigned diff = before.FrameBuffer[static_cast<std::size_t>(i)] ^ after.FrameBuffer[static_cast<std::size_t>(i)];
        FUZZ_CHECK(diff == 0 || i < frameLen);
        for (int k = 0; k < 8; ++k)
            if (diff & (0x80u >> k))
                out.push_back(8 * i + k);
    }
    return out;
}

void checkBitHelpers(std::uint8_t v, int k)
{
    // k is drawn from -2 to 9; outside 0 to 7 both helpers must return v unchanged.
    const bool inByte = k >= 0 && k <= 7;
    FUZZ_CHECK(std::popcount(static_cast<unsigned>(v ^ crc8::FlipBit(v, k))) == (inByte ? 1 : 0));
    FUZZ_CHECK(crc8::FlipBit(crc8::FlipBit(v, k), k) == v);
    FUZZ_CHECK((crc8::SetBit(v, k) & v) == v);
    // FlipBit on 0 gives the mask with only bit k set, which ties both helpers to the same bit
    // numbering.
    FUZZ_CHECK(crc8::SetBit(v, k) == (inByte ? (v | crc8::FlipBit(0, k)) : v));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    checkBitHelpers(in.ConsumeIntegral<std::uint8_t>(), in.ConsumeIntegralInRange<int>(-2, 9));

    // Any earlier state: the memories of the last positions may hold anything, also
    // positions outside the coming frame.
    SimState s;
    const std::vector<std::uint8_t> frame = in.ConsumeBytes<std::uint8_t>(in.ConsumeIntegralInRange<std::size_t>(0, 200));
    std::copy(frame.begin(), frame.end(), s.FrameBuffer.begin());
    // The filler varies with the index, so the bytes behind the input are not one uniform value.
    for (std::size_t i = frame.size(); i < s.FrameBuffer.size(); ++i)
        s.FrameBuffer[i] = static_cast<std::uint8_t>(0xA5 ^ i);
    s.LastSinglePos = in.ConsumeIntegralInRange<int>(-8, 8 * 170);
    s.LastPairPos = {in.ConsumeIntegralInRange<int>(-8, 8 * 170), in.ConsumeIntegralInRange<int>(-8, 8 * 170)};
    // Both fillers are recognisable as untouched: no position is negative, and 0x1234 is larger
    // than the XOR of two bytes can be.
    std::fill(s.ErrorPositions.begin(), s.ErrorPositions.end(), -7);
    std::fill(s.BurstMask.begin(), s.BurstMask.end(), 0x1234);

    int frameLen = 0;
    // The cases aim at the lower limit, the upper limit, any int at all, and short frames that
    // mostly run.
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0: frameLen = in.ConsumeIntegralInRange<int>(-3, 3); break;
    case 1: frameLen = in.ConsumeIntegralInRange<int>(crc8::kMaxDataLength - 2, SimState::kFrameCapacity + 2); break;
    case 2: frameLen = in.ConsumeIntegral<int>(); break;
    default: frameLen = in.ConsumeIntegralInRange<int>(2, 20); break;
    }
    // Reaches past the accepted 1 to 12 on both sides; 0, 13 and 14 go to multiError, which must
    // refuse them.
    const int n = in.ConsumeIntegralInRange<int>(0, 14);
    const auto kind = in.ConsumeBool() ? crc8::ErrorKind::Burst : crc8::ErrorKind::Random;
    const crc8::RandomFn rnd = fuzz::scriptedRandom(in, 64);

    const SimState before = s;
    crc8::ChannelResult r;
    if (n == 1)
        r = crc8::singleError(s, frameLen, rnd);
    else if (n == 2)
        r = crc8::doubleError(s, frameLen, rnd);
    else
        r = crc8::multiError(s, frameLen, n, kind, rnd);

    // The shortest frame has two bytes, the longest one byte more than the data limit.
    const bool fits = frameLen >= 2 && frameLen <= crc8::kMaxDataLength + 1;
    FUZZ_CHECK(crc8::frameFits(frameLen) == fits);
    FUZZ_CHECK(r.ran == (fits && n >= 1 && n <= 12));
    if (!r.ran) {
        FUZZ_CHECK(sameState(before, s) && r.named.empty());
        return 0;
    }
    FUZZ_CHECK(r.errorBits == n);
    const std::vector<int> pos = flipped(before, s, frameLen);
    // Computed only after refused lengths have returned, since eight times an arbitrary int could
    // overflow.
    const int bits = 8 * frameLen;
    FUZZ_CHECK(s.DataLength == before.DataLength);

    if (n == 1) {
        FUZZ_CHECK(pos.size() == 1 && r.named == pos);
        FUZZ_CHECK(pos[0] != before.LastSinglePos && s.LastSinglePos == pos[0]);
        FUZZ_CHECK(s.LastPairPos == before.LastPairPos);
    } else if (n == 2) {
        // named keeps the order that LastPairPos must repeat, so it is sorted through a set before
        // it is compared with the ascending flips. A position named twice would shrink the set and
        // fail.
        const std::set<int> named(r.named.begin(), r.named.end());
        FUZZ_CHECK(r.named.size() == 2 && std::vector<int>(named.begin(), named.end()) == pos);
        for (int p : pos)
            FUZZ_CHECK(p != before.LastPairPos[0] && p != before.LastPairPos[1]);
        FUZZ_CHECK(s.LastPairPos[0] == r.named[0] && s.LastPairPos[1] == r.named[1]);
        FUZZ_CHECK(s.LastSinglePos == before.LastSinglePos);
    } else {
        FUZZ_CHECK(r.named.empty());
        FUZZ_CHECK(s.LastSinglePos == before.LastSinglePos && s.LastPairPos == before.LastPairPos);
        const auto first = s.ErrorPositions.begin();
        if (kind == crc8::ErrorKind::Random) {
            // n distinct positions, all flipped, and only those.
            const std::set<int> drawn(first, first + n);
            FUZZ_CHECK(static_cast<int>(drawn.size()) == n && std::vector<int>(drawn.begin(), drawn.end()) == pos);
            // A random step leaves the entries from n on as they were, whereas a burst zeroes
            // them.
            FUZZ_CHECK(std::equal(first + n, s.ErrorPositions.end(), before.ErrorPositions.begin() + n));
            FUZZ_CHECK(s.BurstMask == before.BurstMask);
        } else {
            // One burst of exactly n bits: first and last flipped, between them any, never
            // the last two bits of the frame.
            FUZZ_CHECK(pos.size() >= 2 && static_cast<int>(pos.size()) <= n);
            // The length counts both ends: a burst of 5 starting at 10 ends at 14. Only the start
            // is checked in ErrorPositions.
            FUZZ_CHECK(pos.front() == s.ErrorPositions[0] && pos.back() == pos.front() + n - 1);
            // With a two-byte frame, bits is 16 and the last position allowed is 13, so a burst of
            // 12 can start only at 0, 1 or 2.
            FUZZ_CHECK(pos.back() <= bits - 3);
            FUZZ_CHECK(std::all_of(first + n, s.ErrorPositions.end(), [](int v) { return v == 0; }));
            // Inside the frame the mask equals the XOR of old and new bytes, 0 where nothing
            // flipped; entries behind the frame keep their earlier value.
            for (int i = 0; i < SimState::kTableCapacity; ++i) {
                const auto idx = static_cast<std::size_t>(i);
                const auto diff = static_cast<std::int32_t>(before.FrameBuffer[idx] ^ s.FrameBuffer[idx]);
                FUZZ_CHECK(s.BurstMask[idx] == (i < frameLen ? diff : before.BurstMask[idx]));
            }
        }
    }
    for (int p : pos)
        FUZZ_CHECK(p >= 0 && p < bits);
    return 0;
}
