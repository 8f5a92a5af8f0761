/*
 * Copies data bytes into and out of the simulator's frame buffer, and builds a complete frame on
 * its own from plain bytes.
 */
#include "core/Frame.h"

#include "core/CodePage.h"
#include "core/Crc8.h"

#include <algorithm>
#include <cstring>

namespace crc8 {

int loadData(SimState &s, const QByteArray &data)
{
    const int n = static_cast<int>(std::min<qsizetype>(data.size(), kMaxDataLength));
    std::memcpy(s.FrameBuffer.data(), data.constData(), static_cast<std::size_t>(n));
    // At full length this zero lands at index kMaxDataLength, so the buffer must hold at least one
    // byte more than the longest data.
    s.FrameBuffer[static_cast<std::size_t>(n)] = 0;
    s.DataLength = n;
    s.FrameEncoded = false;
    return n;
}

QByteArray frameBytes(const SimState &s, int count)
{
    // A negative count gives an empty array, and one beyond the capacity stops at the buffer's
    // end.
    const int n = std::clamp(count, 0, SimState::kFrameCapacity);
    return QByteArray(reinterpret_cast<const char *>(s.FrameBuffer.data()), n);
}

QByteArray frameOf(const QByteArray &data, int generator)
{
    const auto crc = BlockCRC(reinterpret_cast<const std::uint8_t *>(data.constData()),
                              static_cast<std::int32_t>(data.size()), [generator] { return generator; });
    return data + QByteArray(1, static_cast<char>(crc));
}

} // namespace crc8
