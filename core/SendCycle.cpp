#include "core/SendCycle.h"

#include "core/CodePage.h"

#include <algorithm>

namespace crc8 {

std::uint8_t AppendCRC(SimState &s, int count, const GenPolyFn &genPoly)
{
    const int n = std::clamp(count, 0, SimState::kFrameCapacity - 2);
    const auto crc = static_cast<std::uint8_t>(BlockCRC(s.FrameBuffer.data(), n, genPoly));
    s.FrameBuffer[static_cast<std::size_t>(n)] = crc;
    s.FrameBuffer[static_cast<std::size_t>(n) + 1] = 0;
    return crc;
}

std::uint32_t checkFrame(const SimState &s, int dataLength, const GenPolyFn &genPoly)
{
    if (dataLength < 0 || dataLength > kMaxDataLength)
        return kNoFrame;
    return BlockCRC(s.FrameBuffer.data(), dataLength + 1, genPoly);
}

QString missRecord(const QString &received, const QString &sent, const QString &data,
                   int genPoly, ErrorKind kind, int errorBits, int sendCount)
{
    // Built by pieces, not by a format string: the data text is the user's and may hold '%'.
    const QString kindText = kind == ErrorKind::Burst ? QStringLiteral("突发差错") : QStringLiteral("随机差错");
    return received + u',' + sent + u'[' + data + u']' + u','
        + QStringLiteral("%1H").arg(genPoly, 3, 16, QLatin1Char('0')).toUpper() + u',' + kindText
        + QString::number(errorBits) + QStringLiteral("(bit),第") + QString::number(sendCount)
        + QStringLiteral("次计算。");
}

QString missRateText(int missCount, int sendCount)
{
    if (sendCount <= 0)
        return QStringLiteral("漏检率: 未计数");
    const double rate = static_cast<double>(static_cast<unsigned>(missCount)) * 100.0
        / static_cast<double>(static_cast<unsigned>(sendCount));
    return QStringLiteral("漏检率: ") + QString::asprintf("%5.3f", rate) + u'%';
}

QString randomData(const RandomFn &rnd)
{
    const int n = rnd(8) + 1;
    QString text;
    for (int i = 0; i < n; ++i)
        text += QChar(static_cast<char16_t>(rnd(94) + 33));
    return text;
}

} // namespace crc8
