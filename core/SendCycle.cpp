/*
 * Runs one transmission on the shared frame: encode, damage, check, and write a record when the
 * frame passes with an error count above 0. send() calls the four steps in that order; they share
 * the bytes in FrameBuffer and fill one SendOutcome. FrameEncoded links them: encodeStep() sets
 * it, and the channel and check steps stop without it. The record text is put together from pieces
 * around the two numbers of a translated pattern.
 */
#include "core/SendCycle.h"

#include "core/CodePage.h"
#include "core/Frame.h"
#include "core/Hex.h"

#include <QCoreApplication>

#include <algorithm>

namespace crc8 {

SendOutcome send(SimState &s, const SendInput &in)
{
    SendOutcome out;
    out.kind = in.error.kind;
    out.errorBits = in.errorBits;
    out.sendCount = in.sendCount;
    out.dataText = in.dataText;
    encodeStep(s, in, out);
    channelStep(s, in, out);
    // recordStep() looks only at the error count and takes the pass for granted, so it may run
    // only after a check that passed.
    if (checkStep(s, in, out) && out.passed)
        recordStep(in, out);
    return out;
}

bool encodeStep(SimState &s, const SendInput &in, SendOutcome &out)
{
    if (in.data.isEmpty())
        return false;
    const int n = loadData(s, in.data);
    out.crc = AppendCRC(s, n, in.genPoly);
    s.FrameEncoded = true;
    out.encoded = true;
    // Copied now because the channel changes the frame itself. received starts equal, which is
    // right when no channel step follows.
    out.sent = frameBytes(s, n + 1);
    out.received = out.sent;
    return true;
}

bool channelStep(SimState &s, const SendInput &in, SendOutcome &out)
{
    const int n = in.error.count;
    // Set ahead of the guard, so the kind changes even when the step then refuses to run.
    if (n == 1 || n == 2)
        out.kind = ErrorKind::Random;
    if (!s.FrameEncoded || n < 1 || n > 12)
        return false;
    const int L = s.DataLength + 1;
    ChannelResult r = n == 1 ? singleError(s, L, in.random)
        : n == 2             ? doubleError(s, L, in.random)
                             : multiError(s, L, n, in.error.kind, in.random);
    if (!r.ran)
        return false;
    out.errorBits = r.errorBits;
    out.channel = std::move(r);
    out.received = frameBytes(s, L);
    return true;
}

bool checkStep(const SimState &s, const SendInput &in, SendOutcome &out)
{
    if (!s.FrameEncoded)
        return false;
    int word = 0;
    // The lambda notes each word it hands on, so word ends as the one used for the last byte. It
    // stays 0 if the length is refused; the remainder is then kNoFrame and passed stays false.
    out.remainder = checkFrame(s, s.DataLength, [&] { return word = in.genPoly(); });
    out.received = frameBytes(s, s.DataLength + 1);
    out.generator = word;
    out.checked = true;
    out.passed = out.remainder == 0;
    out.missed = false; // until the record step finds otherwise
    out.record.clear();
    return true;
}

bool recordStep(const SendInput &in, SendOutcome &out)
{
    if (in.error.count == 0)
        return false; // nothing was damaged, so passing is right
    out.missed = true;
    out.generator = in.genPoly();
    out.sendCount = in.sendCount;
    out.dataText = in.dataText;
    out.record = missRecord(hexRun(out.received), hexRun(out.sent), in.dataText, out.generator,
                            out.kind, out.errorBits, in.sendCount);
    return true;
}

std::uint8_t AppendCRC(SimState &s, int count, const GenPolyFn &genPoly)
{
    // Two places are kept free, for the CRC at n and the zero at n + 1.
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

namespace {

// The part of a record after the generator word: the error kind and bit count (%1),
// then the count (%2). The Chinese form is the log's own; a translation must keep both
// numbers, the bit count first, or the Chinese form is used.
QString recordTail(ErrorKind kind)
{
    const char *source = kind == ErrorKind::Burst ? QT_TRANSLATE_NOOP("crc8", "突发差错%1(bit),第%2次计算。")
                                                  : QT_TRANSLATE_NOOP("crc8", "随机差错%1(bit),第%2次计算。");
    const QString translated = QCoreApplication::translate("crc8", source);
    const qsizetype bits = translated.indexOf(QLatin1String("%1"));
    const qsizetype count = translated.indexOf(QLatin1String("%2"));
    // Refuses a missing %2, one ahead of %1, and a second %2, which would stay in the record as
    // plain text.
    if (bits < 0 || count < bits + 2 || translated.indexOf(QLatin1String("%2"), count + 2) >= 0)
        return QString::fromUtf8(source);
    return translated;
}

} // namespace

QString missRecord(const QString &received, const QString &sent, const QString &data,
                   int genPoly, ErrorKind kind, int errorBits, int sendCount)
{
    return received + missRecordMiddle(sent, data, genPoly, kind, errorBits) + QString::number(sendCount)
        + missRecordEnd(kind);
}

QString missRecordMiddle(const QString &sent, const QString &data, int genPoly, ErrorKind kind,
                         int errorBits)
{
    // Built by pieces, not by a format string: the data text is the user's and may hold '%'.
    const QString tail = recordTail(kind);
    const qsizetype bits = tail.indexOf(QLatin1String("%1"));
    const qsizetype count = tail.indexOf(QLatin1String("%2"));
    // In the Chinese random pattern %1 is at 4 and %2 at 13, so mid(6, 7) takes the seven
    // characters between them.
    return u',' + sent + u'[' + data + u']' + u','
        + generatorText(genPoly) + u',' + tail.left(bits)
        + QString::number(errorBits) + tail.mid(bits + 2, count - bits - 2);
}

QString missRecordEnd(ErrorKind kind)
{
    const QString tail = recordTail(kind);
    return tail.mid(tail.indexOf(QLatin1String("%2")) + 2);
}

QString missRateText(int missCount, int sendCount)
{
    if (sendCount <= 0)
        return QCoreApplication::translate("crc8", "漏检率: 未计数");
    const double rate = static_cast<double>(static_cast<unsigned>(missCount)) * 100.0
        / static_cast<double>(static_cast<unsigned>(sendCount));
    return QCoreApplication::translate("crc8", "漏检率: %1%").arg(QString::asprintf("%5.3f", rate));
}

QString randomData(const RandomFn &rnd)
{
    // The length is drawn first, then one number per character: draws 1, 0, 93 give two
    // characters, "!" (33) and "~" (126).
    const int n = rnd(8) + 1;
    QString text;
    for (int i = 0; i < n; ++i)
        text += QChar(static_cast<char16_t>(rnd(94) + 33));
    return text;
}

} // namespace crc8
