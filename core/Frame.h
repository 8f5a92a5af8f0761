#pragma once
// Moving the data text in and out of the frame buffer.
#include "core/SimState.h"

#include <QByteArray>

namespace crc8 {

// Copies the code-page bytes of the data into FrameBuffer followed by a zero byte and
// sets DataLength; the buffer holds no frame until the next encoding. Bytes beyond
// kMaxDataLength are not taken. Returns DataLength.
int loadData(SimState &s, const QByteArray &data);

// The first count bytes of the frame buffer (count is clamped to the buffer).
QByteArray frameBytes(const SimState &s, int count);

// The frame the sender makes of `data` with `generator` (100H..1FFH): the data bytes
// followed by their CRC byte, without touching a simulator state.
//   crc8::frameOf("abc", 0x107) == QByteArray("abc\x5F")
QByteArray frameOf(const QByteArray &data, int generator);

} // namespace crc8
