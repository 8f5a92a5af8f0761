#pragma once
// The simulator state that the sender, the channel and the receiver share: one frame
// worked on in place, the working tables of the channel steps and the memories of the
// last damaged positions. Zero at start and never reset as a whole.
//
// Bit position p of the frame is bit 7 - (p % 8) of byte p / 8: 0 is the most
// significant bit of the first byte. Users see positions 1-based.
#include <array>
#include <cstdint>

namespace crc8 {

struct SimState {
    static constexpr int kFrameCapacity = 888; // data, CRC byte, zero byte
    static constexpr int kTableCapacity = 666; // entries of each channel table

    std::array<std::uint8_t, kFrameCapacity> FrameBuffer{};
    std::int32_t DataLength = 0;
    std::array<std::int32_t, kTableCapacity> ErrorPositions{};
    std::array<std::int32_t, kTableCapacity> BurstMask{};
    std::int32_t LastSinglePos = 0;
    std::array<std::int32_t, 2> LastPairPos{}; // first, second
    // A frame (data and CRC byte) was encoded after the data was last loaded; the
    // channel and the receiver have nothing to work on until then.
    bool FrameEncoded = false;
};

// The process-wide record the main window works on.
SimState &simulatorState();

} // namespace crc8
