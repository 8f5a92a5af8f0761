// Whole sends as the main window runs them, several on one simulator state: the data
// field takes an edit, the data change loads it, and crc8::send encodes, damages,
// checks and records. The frame never exceeds the data limit, nothing past the frame
// is touched or read, an undamaged frame passes, the remainder is that of the damage
// alone, and a record is made exactly for a damaged frame that passed.
#include "FuzzSupport.h"
#include "core/CodePage.h"
#include "core/Frame.h"
#include "core/Hex.h"
#include "core/SendCycle.h"

#include <algorithm>
#include <bit>

using crc8::SimState;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    SimState s;
    QString field;
    int errorBits = 0;
    for (int sendCount = 1; sendCount <= 4 && in.remaining_bytes() > 0; ++sendCount) {
        // An edit of the field, a paste replacing a selection; a change loads the data.
        const auto from = in.ConsumeIntegralInRange<qsizetype>(0, field.size());
        const auto to = in.ConsumeIntegralInRange<qsizetype>(from, field.size());
        const QString pasted = fuzz::consumeText(in, in.ConsumeIntegralInRange<std::size_t>(0, 300));
        const QString fitted = crc8::clipInsertion(field, field.left(from) + pasted + field.mid(to), from + pasted.size());
        const QByteArray bytes = crc8::toCodePage(fitted);
        FUZZ_CHECK(bytes.size() <= crc8::kMaxDataLength);
        if (fitted != field) {
            field = fitted;
            FUZZ_CHECK(crc8::loadData(s, bytes) == bytes.size() && !s.FrameEncoded);
        }
        const int n = static_cast<int>(bytes.size());

        const int presets[] = {crc8::kGen107, crc8::kGen131};
        const int gen = in.ConsumeBool() ? presets[in.ConsumeBool()] : 0x100 | in.ConsumeIntegral<std::uint8_t>();
        const crc8::ErrorSetting error{in.ConsumeIntegralInRange<int>(0, 12),
                                       in.ConsumeBool() ? crc8::ErrorKind::Burst : crc8::ErrorKind::Random};
        int asked = 0;
        const crc8::SendInput input{bytes, field, error, [&] { ++asked; return gen; }, fuzz::scriptedRandom(in, 24),
                                    errorBits, sendCount};

        // The buffer past the frame holds whatever earlier sends left there.
        for (std::size_t i = static_cast<std::size_t>(n) + 2; i < s.FrameBuffer.size(); ++i)
            s.FrameBuffer[i] = static_cast<std::uint8_t>(0x5A + sendCount);
        const SimState before = s;
        const crc8::SendOutcome out = crc8::send(s, input);
        FUZZ_CHECK(std::equal(s.FrameBuffer.begin() + n + 2, s.FrameBuffer.end(), before.FrameBuffer.begin() + n + 2));
        FUZZ_CHECK(out.kind == (error.count == 1 || error.count == 2 ? crc8::ErrorKind::Random : error.kind));
        if (field.isEmpty()) {
            FUZZ_CHECK(!out.encoded && !out.channel.ran && !out.checked && out.record.isEmpty() && asked == 0);
            FUZZ_CHECK(out.errorBits == errorBits);
            continue;
        }

        // Sender: every byte of the text and its CRC, nothing more.
        const auto crc = crc8::referenceCrc(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                                            static_cast<std::size_t>(n), gen);
        FUZZ_CHECK(out.encoded && out.sent == bytes + char(crc) && out.crc == crc);
        FUZZ_CHECK(s.DataLength == n && s.FrameBuffer[static_cast<std::size_t>(n) + 1] == 0);

        // Channel: exactly the bits it reports, all inside the frame.
        FUZZ_CHECK(out.channel.ran == (error.count > 0) && out.received.size() == out.sent.size());
        QByteArray damage(n + 1, '\0');
        int flipped = 0;
        for (int i = 0; i <= n; ++i) {
            damage[i] = static_cast<char>(out.sent.at(i) ^ out.received.at(i));
            flipped += std::popcount(static_cast<unsigned>(static_cast<std::uint8_t>(damage.at(i))));
        }
        const bool burst = error.count >= 3 && error.kind == crc8::ErrorKind::Burst;
        FUZZ_CHECK(burst ? flipped >= 2 && flipped <= error.count : flipped == error.count);
        FUZZ_CHECK(out.errorBits == (error.count > 0 ? error.count : errorBits));

        // Receiver: the frame as sent leaves no remainder, so what is left is the damage's.
        FUZZ_CHECK(out.checked && out.generator == gen);
        FUZZ_CHECK(out.remainder == crc8::referenceCrc(reinterpret_cast<const std::uint8_t *>(damage.constData()),
                                                       static_cast<std::size_t>(n) + 1, gen));
        FUZZ_CHECK(out.passed == (out.remainder == 0) && (error.count > 0 || out.passed));

        // The log: a record exactly for a damaged frame that passed, with the text as typed.
        FUZZ_CHECK(out.missed == (out.passed && error.count > 0) && out.missed == !out.record.isEmpty());
        if (out.missed) {
            FUZZ_CHECK(out.record.startsWith(crc8::hexRun(out.received) + u',' + crc8::hexRun(out.sent) + u'[' + field + u"],"));
            FUZZ_CHECK(out.record.endsWith(QString::number(sendCount) + QStringLiteral("次计算。")));
        }
        // The panel is read once per byte encoded, once per byte checked, once for a record.
        FUZZ_CHECK(asked == n + (n + 1) + (out.missed ? 1 : 0));
        errorBits = out.errorBits;
    }
    return 0;
}
