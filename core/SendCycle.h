#pragma once
// The sender's and the receiver's work on the shared frame, and the texts the
// missed-detection log shows. The main window's handlers read their controls, call
// these, and write the results back.
#include "core/Channel.h"
#include "core/Crc8.h"
#include "core/SimState.h"

#include <QString>

namespace crc8 {

// Puts the CRC of the first `count` frame bytes at index count and a zero byte after
// it; returns the CRC. count is clamped to what the buffer can hold.
std::uint8_t AppendCRC(SimState &s, int count, const GenPolyFn &genPoly);

// The remainder over the received data bytes and CRC byte: 0 means the frame passes.
// No frame holds fewer than 0 or more than kMaxDataLength data bytes: such a length is
// refused with kNoFrame, which no remainder equals, and nothing is read.
inline constexpr std::uint32_t kNoFrame = 0x100;
std::uint32_t checkFrame(const SimState &s, int dataLength, const GenPolyFn &genPoly);

// One line of the missed-detection log, e.g.
// "E2E2635F,6162635F[abc],107H,随机差错4(bit),第5次计算。" The data text goes in as it is.
QString missRecord(const QString &received, const QString &sent, const QString &data,
                   int genPoly, ErrorKind kind, int errorBits, int sendCount);

// "漏检率: 20.000%" for 1 miss in 5 counted sends. With no counted send there is no
// rate to show, and the text says so instead of dividing by zero.
QString missRateText(int missCount, int sendCount);

// 1 to 8 printable ASCII characters, "!" to "~" (never a blank).
QString randomData(const RandomFn &rnd);

} // namespace crc8
