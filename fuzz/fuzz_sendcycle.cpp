// Whole sends as the main window runs them, several on one simulator state: the data
// field takes a text, the sender encodes it, a channel step damages the frame, the
// receiver checks it, and a pass after damage becomes a log record. The frame never
// exceeds the data limit, every byte the channel and the receiver touch was sent, an
// undamaged frame passes, and the remainder is that of the damage alone.
#include "FuzzSupport.h"
#include "core/Channel.h"
#include "core/CodePage.h"
#include "core/Frame.h"
#include "core/Hex.h"
#include "core/SendCycle.h"

#include <algorithm>

using crc8::SimState;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    SimState s;
    QString field;
    int sendCount = 0;
    for (int send = 0; send < 4 && in.remaining_bytes() > 0; ++send) {
        // An edit of the field: a paste at the cursor, replacing a selection.
        const auto from = in.ConsumeIntegralInRange<qsizetype>(0, field.size());
        const auto to = in.ConsumeIntegralInRange<qsizetype>(from, field.size());
        const QString pasted = fuzz::consumeText(in, in.ConsumeIntegralInRange<std::size_t>(0, 300));
        const QString edited = field.left(from) + pasted + field.mid(to);
        field = crc8::clipInsertion(field, edited, from + pasted.size());
        const QByteArray bytes = crc8::toCodePage(field);
        const int dataLength = static_cast<int>(bytes.size()); // what the window counts
        FUZZ_CHECK(dataLength <= crc8::kMaxDataLength);

        const int presets[] = {crc8::kGen107, crc8::kGen131};
        const int gen = in.ConsumeBool() ? presets[in.ConsumeBool()] : 0x100 | in.ConsumeIntegral<std::uint8_t>();
        const int errors = in.ConsumeIntegralInRange<int>(0, 12);
        const auto kind = in.ConsumeBool() ? crc8::ErrorKind::Burst : crc8::ErrorKind::Random;
        const crc8::RandomFn rnd = fuzz::scriptedRandom(in, 24);
        if (field.isEmpty())
            continue; // the sender stops: no frame, no step, no check

        // The buffer past the frame holds whatever earlier sends left there.
        for (std::size_t i = static_cast<std::size_t>(dataLength) + 2; i < s.FrameBuffer.size(); ++i)
            s.FrameBuffer[i] = static_cast<std::uint8_t>(0x5A + send);
        const SimState idle = s;

        // Sender: every byte of the text goes into the frame.
        const int n = crc8::loadData(s, bytes);
        FUZZ_CHECK(n == dataLength && s.DataLength == n);
        int asked = 0;
        const crc8::GenPolyFn panel = [&] { ++asked; return gen; };
        const std::uint8_t crc = crc8::AppendCRC(s, n, panel);
        FUZZ_CHECK(asked == n && crc == crc8::referenceCrc(s.FrameBuffer.data(), static_cast<std::size_t>(n), gen));
        FUZZ_CHECK(crc8::frameBytes(s, n) == bytes && s.FrameBuffer[static_cast<std::size_t>(n) + 1] == 0);
        const QByteArray sent = crc8::frameBytes(s, n + 1);

        // Channel: a step of the chosen kind on the frame the window measures.
        const int L = dataLength + 1;
        crc8::ChannelResult step;
        if (errors == 1)
            step = crc8::singleError(s, L, rnd);
        else if (errors == 2)
            step = crc8::doubleError(s, L, rnd);
        else if (errors >= 3)
            step = crc8::multiError(s, L, errors, kind, rnd);
        FUZZ_CHECK(step.ran == (errors > 0));
        const QByteArray received = crc8::frameBytes(s, L);
        FUZZ_CHECK(s.FrameBuffer[static_cast<std::size_t>(L)] == 0);
        FUZZ_CHECK(std::equal(s.FrameBuffer.begin() + L + 1, s.FrameBuffer.end(), idle.FrameBuffer.begin() + L + 1));

        // Receiver: reads the frame it was sent, no byte more; the remainder is that of
        // the damage pattern, since the frame as sent leaves none.
        asked = 0;
        const std::uint32_t remainder = crc8::checkFrame(s, dataLength, panel);
        FUZZ_CHECK(asked == L);
        QByteArray damage(L, '\0');
        for (int i = 0; i < L; ++i)
            damage[i] = static_cast<char>(sent.at(i) ^ received.at(i));
        FUZZ_CHECK(remainder == crc8::referenceCrc(reinterpret_cast<const std::uint8_t *>(damage.constData()),
                                                   static_cast<std::size_t>(L), gen));
        FUZZ_CHECK(errors > 0 || (remainder == 0 && received == sent));

        ++sendCount;
        if (remainder == 0 && errors > 0) {
            const QString record = crc8::missRecord(crc8::hexRun(received), crc8::hexRun(sent), field, gen, kind,
                                                    step.errorBits, sendCount);
            FUZZ_CHECK(record.startsWith(crc8::hexRun(received) + u',' + crc8::hexRun(sent) + u'[' + field + u"],"));
            FUZZ_CHECK(record.endsWith(QString::number(sendCount) + QStringLiteral("次计算。")));
        }
        FUZZ_CHECK(crc8::missRateText(sendCount, sendCount).endsWith(u"100.000%"));
    }
    return 0;
}
