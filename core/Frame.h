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

} // namespace crc8
