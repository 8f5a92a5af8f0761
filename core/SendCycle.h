#pragma once
// One send: the sender encodes the data into the shared frame, the channel damages it
// as the error setting says, the receiver checks it, and a damaged frame that passed
// becomes a record of the missed-detection log. Everything a display or a log needs
// comes back in one SendOutcome; nothing is read back from the screen.
//
//   crc8::SendOutcome out = crc8::send(crc8::simulatorState(),
//       {crc8::toCodePage(u"abc"_s), u"abc"_s, {4, crc8::ErrorKind::Random},
//        [] { return crc8::kGen107; }, crc8::random});
//   if (out.missed) log(out.record);
#include "core/Channel.h"
#include "core/Crc8.h"
#include "core/SimState.h"

#include <QByteArray>
#include <QString>

namespace crc8 {

struct ErrorSetting {
    int count = 0;                      // bits to damage: 0 (none) or 1..12
    ErrorKind kind = ErrorKind::Random; // for 3..12 bits; 1 and 2 bits are always random
};

struct SendInput {
    QByteArray data;     // the data text's code-page bytes
    QString dataText;    // the data text as typed: the log record shows it unaltered
    ErrorSetting error;
    GenPolyFn genPoly;   // asked once per byte processed, and once more for a record
    RandomFn random;     // the channel's draws
    int errorBits = 0;   // ErrorBits before the send, kept when no channel step runs
    int sendCount = 0;   // the number the record carries
};

struct SendOutcome {
    bool encoded = false;      // false for empty data: nothing was encoded
    QByteArray sent;           // data bytes and CRC byte, as sent
    std::uint8_t crc = 0;
    ChannelResult channel;     // whether a channel step ran, what it damaged and named
    QByteArray received;       // the frame as it left the channel
    bool checked = false;      // the receiver found a frame to check
    std::uint32_t remainder = 0;
    bool passed = false;       // checked with remainder 0
    bool missed = false;       // passed although the channel damaged it
    int generator = 0;         // the word in effect at the check (and in the record)
    ErrorKind kind = ErrorKind::Random; // in effect after the send: 1- and 2-bit steps choose random
    int errorBits = 0;         // ErrorBits after the send
    int sendCount = 0;
    QString dataText;
    QString record;            // the log line of a missed detection, else empty
};

// The whole send on the frame of `s`. With empty data nothing is encoded, and the
// channel and the receiver run only on a frame encoded since the data was last loaded.
SendOutcome send(SimState &s, const SendInput &in);

// The steps of send() one by one, for callers that run one step alone. Each adds its
// part to `out` and says whether it ran; one that does not run leaves `out` alone,
// except that a 1- or 2-bit channel step chooses random errors even without a frame.
bool encodeStep(SimState &s, const SendInput &in, SendOutcome &out);
bool channelStep(SimState &s, const SendInput &in, SendOutcome &out);
bool checkStep(const SimState &s, const SendInput &in, SendOutcome &out);
// A passing frame with an error count above 0 is a missed detection: fills the record
// from `out` (frames, kind, ErrorBits) and `in` (data text, generator, send count).
bool recordStep(const SendInput &in, SendOutcome &out);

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
// The words follow the installed translation (context "crc8"), the fields and their
// order stay: "E2E2635F,6162635F[abc],107H,random error 4 (bit), check no. 5." Without
// a translation, as in the Chinese interface, the line is the Chinese one above.
QString missRecord(const QString &received, const QString &sent, const QString &data,
                   int genPoly, ErrorKind kind, int errorBits, int sendCount);
// missRecord in pieces, for writing many records that share all but the received frame
// and the count:
//   missRecord(r, s, d, g, k, b, n) == r + missRecordMiddle(s, d, g, k, b)
//                                      + QString::number(n) + missRecordEnd(k)
QString missRecordMiddle(const QString &sent, const QString &data, int genPoly, ErrorKind kind,
                         int errorBits);
QString missRecordEnd(ErrorKind kind);

// "漏检率: 20.000%" for 1 miss in 5 counted sends. With no counted send there is no
// rate to show, and the text says so instead of dividing by zero. Like the record,
// the text follows the installed translation (context "crc8").
QString missRateText(int missCount, int sendCount);

// 1 to 8 printable ASCII characters, "!" to "~" (never a blank).
QString randomData(const RandomFn &rnd);

} // namespace crc8
