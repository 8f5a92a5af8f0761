// The CRC engine against its bit-wise reference, for every generator word, plus the
// properties the simulator relies on: data followed by its CRC leaves 0, the CRC is
// linear, and the generator is asked exactly once per byte.
#include "FuzzSupport.h"
#include "core/Crc8.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const int gen = 0x100 | in.ConsumeIntegral<std::uint8_t>();
    std::vector<std::uint8_t> a = in.ConsumeBytes<std::uint8_t>(in.remaining_bytes() / 2);
    std::vector<std::uint8_t> b = in.ConsumeRemainingBytes<std::uint8_t>();
    b.resize(a.size());

    int asked = 0;
    const crc8::GenPolyFn g = [&] { ++asked; return gen; };
    const auto len = static_cast<std::int32_t>(a.size());
    const std::uint32_t crc = crc8::BlockCRC(a.data(), len, g);
    FUZZ_CHECK(crc <= 0xFF);
    FUZZ_CHECK(asked == len);
    FUZZ_CHECK(crc == crc8::referenceCrc(a.data(), a.size(), gen));

    // The receiver's view: the frame with its own CRC byte leaves no remainder.
    std::vector<std::uint8_t> frame = a;
    frame.push_back(static_cast<std::uint8_t>(crc));
    FUZZ_CHECK(crc8::BlockCRC(frame.data(), len + 1, g) == 0);

    // No initial value and no final XOR: CRC(a ^ b) = CRC(a) ^ CRC(b). This is why a
    // damaged frame passes exactly when the damage pattern itself has CRC 0.
    std::vector<std::uint8_t> x(a.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        x[i] = a[i] ^ b[i];
    FUZZ_CHECK(crc8::BlockCRC(x.data(), len, g) == (crc ^ crc8::BlockCRC(b.data(), len, g)));

    // Nothing to do for an empty or negative length, and the panel is not read.
    asked = 0;
    FUZZ_CHECK(crc8::BlockCRC(a.data(), 0, g) == 0 && crc8::BlockCRC(a.data(), -len - 1, g) == 0 && asked == 0);
    return 0;
}
