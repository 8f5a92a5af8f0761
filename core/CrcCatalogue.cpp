/*
 * Holds a fixed table of named CRC models and searches it in two directions: findAlgorithm() goes
 * from a name to its entry, paramsGiving() from data and an observed CRC value to the models that
 * produce it. The second search tries the table first and then a grid of 8-bit models, dropping
 * from the grid whatever the table already lists. Returned entry pointers and the span refer to
 * the static table itself, so they stay valid for the whole run and callers must not free them.
 */
#include "core/CrcCatalogue.h"

#include <algorithm>
#include <cctype>

namespace crc8 {
namespace {

// Short forms for the two reflection columns, which keep each row of the table on one line.
constexpr bool R = true, N = false;

// name, {width, poly, init, refin, refout, xorout}, check, residue
constexpr CatalogueEntry kEntries[] = {
    {"CRC-3/GSM", {3, 0x3, 0x0, N, N, 0x7}, 0x4, 0x2},
    {"CRC-3/ROHC", {3, 0x3, 0x7, R, R, 0x0}, 0x6, 0x0},
    {"CRC-4/G-704", {4, 0x3, 0x0, R, R, 0x0}, 0x7, 0x0},
    {"CRC-4/INTERLAKEN", {4, 0x3, 0xF, N, N, 0xF}, 0xB, 0x2},
    {"CRC-5/EPC-C1G2", {5, 0x09, 0x09, N, N, 0x00}, 0x00, 0x00},
    {"CRC-5/G-704", {5, 0x15, 0x00, R, R, 0x00}, 0x07, 0x00},
    {"CRC-5/USB", {5, 0x05, 0x1F, R, R, 0x1F}, 0x19, 0x06},
    {"CRC-6/G-704", {6, 0x03, 0x00, R, R, 0x00}, 0x06, 0x00},
    {"CRC-7/MMC", {7, 0x09, 0x00, N, N, 0x00}, 0x75, 0x00},
    {"CRC-8/AUTOSAR", {8, 0x2F, 0xFF, N, N, 0xFF}, 0xDF, 0x42},
    {"CRC-8/BLUETOOTH", {8, 0xA7, 0x00, R, R, 0x00}, 0x26, 0x00},
    {"CRC-8/CDMA2000", {8, 0x9B, 0xFF, N, N, 0x00}, 0xDA, 0x00},
    {"CRC-8/DARC", {8, 0x39, 0x00, R, R, 0x00}, 0x15, 0x00},
    {"CRC-8/DVB-S2", {8, 0xD5, 0x00, N, N, 0x00}, 0xBC, 0x00},
    {"CRC-8/GSM-A", {8, 0x1D, 0x00, N, N, 0x00}, 0x37, 0x00},
    {"CRC-8/GSM-B", {8, 0x49, 0x00, N, N, 0xFF}, 0x94, 0x53},
    {"CRC-8/HITAG", {8, 0x1D, 0xFF, N, N, 0x00}, 0xB4, 0x00},
    {"CRC-8/I-432-1", {8, 0x07, 0x00, N, N, 0x55}, 0xA1, 0xAC},
    {"CRC-8/I-CODE", {8, 0x1D, 0xFD, N, N, 0x00}, 0x7E, 0x00},
    {"CRC-8/LTE", {8, 0x9B, 0x00, N, N, 0x00}, 0xEA, 0x00},
    {"CRC-8/MAXIM-DOW", {8, 0x31, 0x00, R, R, 0x00}, 0xA1, 0x00},
    {"CRC-8/MIFARE-MAD", {8, 0x1D, 0xC7, N, N, 0x00}, 0x99, 0x00},
    {"CRC-8/NRSC-5", {8, 0x31, 0xFF, N, N, 0x00}, 0xF7, 0x00},
    {"CRC-8/OPENSAFETY", {8, 0x2F, 0x00, N, N, 0x00}, 0x3E, 0x00},
    {"CRC-8/ROHC", {8, 0x07, 0xFF, R, R, 0x00}, 0xD0, 0x00},
    {"CRC-8/SAE-J1850", {8, 0x1D, 0xFF, N, N, 0xFF}, 0x4B, 0xC4},
    {"CRC-8/SMBUS", {8, 0x07, 0x00, N, N, 0x00}, 0xF4, 0x00},
    {"CRC-8/TECH-3250", {8, 0x1D, 0xFF, R, R, 0x00}, 0x97, 0x00},
    {"CRC-8/WCDMA", {8, 0x9B, 0x00, R, R, 0x00}, 0x25, 0x00},
    {"CRC-10/ATM", {10, 0x233, 0x000, N, N, 0x000}, 0x199, 0x000},
    {"CRC-11/FLEXRAY", {11, 0x385, 0x01A, N, N, 0x000}, 0x5A3, 0x000},
    {"CRC-12/DECT", {12, 0x80F, 0x000, N, N, 0x000}, 0xF5B, 0x000},
    {"CRC-12/UMTS", {12, 0x80F, 0x000, N, R, 0x000}, 0xDAF, 0x000},
    {"CRC-14/DARC", {14, 0x0805, 0x0000, R, R, 0x0000}, 0x082D, 0x0000},
    {"CRC-15/CAN", {15, 0x4599, 0x0000, N, N, 0x0000}, 0x059E, 0x0000},
    {"CRC-16/ARC", {16, 0x8005, 0x0000, R, R, 0x0000}, 0xBB3D, 0x0000},
    {"CRC-16/CDMA2000", {16, 0xC867, 0xFFFF, N, N, 0x0000}, 0x4C06, 0x0000},
    {"CRC-16/DECT-X", {16, 0x0589, 0x0000, N, N, 0x0000}, 0x007F, 0x0000},
    {"CRC-16/DNP", {16, 0x3D65, 0x0000, R, R, 0xFFFF}, 0xEA82, 0x66C5},
    {"CRC-16/GENIBUS", {16, 0x1021, 0xFFFF, N, N, 0xFFFF}, 0xD64E, 0x1D0F},
    {"CRC-16/IBM-3740", {16, 0x1021, 0xFFFF, N, N, 0x0000}, 0x29B1, 0x0000},
    {"CRC-16/IBM-SDLC", {16, 0x1021, 0xFFFF, R, R, 0xFFFF}, 0x906E, 0xF0B8},
    {"CRC-16/KERMIT", {16, 0x1021, 0x0000, R, R, 0x0000}, 0x2189, 0x0000},
    {"CRC-16/MAXIM-DOW", {16, 0x8005, 0x0000, R, R, 0xFFFF}, 0x44C2, 0xB001},
    {"CRC-16/MODBUS", {16, 0x8005, 0xFFFF, R, R, 0x0000}, 0x4B37, 0x0000},
    {"CRC-16/SPI-FUJITSU", {16, 0x1021, 0x1D0F, N, N, 0x0000}, 0xE5CC, 0x0000},
    {"CRC-16/T10-DIF", {16, 0x8BB7, 0x0000, N, N, 0x0000}, 0xD0DB, 0x0000},
    {"CRC-16/UMTS", {16, 0x8005, 0x0000, N, N, 0x0000}, 0xFEE8, 0x0000},
    {"CRC-16/USB", {16, 0x8005, 0xFFFF, R, R, 0xFFFF}, 0xB4C8, 0xB001},
    {"CRC-16/XMODEM", {16, 0x1021, 0x0000, N, N, 0x0000}, 0x31C3, 0x0000},
    {"CRC-17/CAN-FD", {17, 0x1685B, 0x00000, N, N, 0x00000}, 0x04F03, 0x00000},
    {"CRC-21/CAN-FD", {21, 0x102899, 0x000000, N, N, 0x000000}, 0x0ED841, 0x000000},
    {"CRC-24/BLE", {24, 0x00065B, 0x555555, R, R, 0x000000}, 0xC25A56, 0x000000},
    {"CRC-24/OPENPGP", {24, 0x864CFB, 0xB704CE, N, N, 0x000000}, 0x21CF02, 0x000000},
    {"CRC-30/CDMA", {30, 0x2030B9C7, 0x3FFFFFFF, N, N, 0x3FFFFFFF}, 0x04C34ABF, 0x34EFA55A},
    {"CRC-31/PHILIPS", {31, 0x04C11DB7, 0x7FFFFFFF, N, N, 0x7FFFFFFF}, 0x0CE9E46C, 0x4EAF26F1},
    {"CRC-32/AIXM", {32, 0x814141AB, 0x00000000, N, N, 0x00000000}, 0x3010BF7F, 0x00000000},
    {"CRC-32/AUTOSAR", {32, 0xF4ACFB13, 0xFFFFFFFF, R, R, 0xFFFFFFFF}, 0x1697D06A, 0x904CDDBF},
    {"CRC-32/BZIP2", {32, 0x04C11DB7, 0xFFFFFFFF, N, N, 0xFFFFFFFF}, 0xFC891918, 0xC704DD7B},
    {"CRC-32/CD-ROM-EDC", {32, 0x8001801B, 0x00000000, R, R, 0x00000000}, 0x6EC2EDC4, 0x00000000},
    {"CRC-32/CKSUM", {32, 0x04C11DB7, 0x00000000, N, N, 0xFFFFFFFF}, 0x765E7680, 0xC704DD7B},
    {"CRC-32/ISCSI", {32, 0x1EDC6F41, 0xFFFFFFFF, R, R, 0xFFFFFFFF}, 0xE3069283, 0xB798B438},
    {"CRC-32/ISO-HDLC", {32, 0x04C11DB7, 0xFFFFFFFF, R, R, 0xFFFFFFFF}, 0xCBF43926, 0xDEBB20E3},
    {"CRC-32/JAMCRC", {32, 0x04C11DB7, 0xFFFFFFFF, R, R, 0x00000000}, 0x340BC6D9, 0x00000000},
    {"CRC-32/MPEG-2", {32, 0x04C11DB7, 0xFFFFFFFF, N, N, 0x00000000}, 0x0376E6E7, 0x00000000},
    {"CRC-32/XFER", {32, 0x000000AF, 0x00000000, N, N, 0x00000000}, 0xBD0BE338, 0x00000000},
};

// Compares names without regard to letter case. The whole name has to match: crc-8/smbus finds
// CRC-8/SMBUS, while smbus alone does not.
bool sameName(std::string_view a, std::string_view b)
{
    // Sizes are compared first because std::equal reads as many characters from b as a has. The
    // casts are needed because toupper is undefined for negative char values other than EOF.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

} // namespace

std::span<const CatalogueEntry> crcCatalogue()
{
    return kEntries;
}

// Scans in table order and returns the first match, or null when no entry has the name, so the
// result must be tested before use.
const CatalogueEntry *findAlgorithm(std::string_view name)
{
    for (const auto &e : kEntries)
        if (sameName(e.name, name))
            return &e;
    return nullptr;
}

// Collects at most max models, catalogued ones first in table order, then unnamed ones by rising
// polynomial. When the limit cuts the list short, it is therefore the unnamed models with high
// polynomials that go missing. A max of 0 gives an empty list.
std::vector<ParamsMatch> paramsGiving(const std::uint8_t *data, std::size_t len, std::uint32_t value, std::size_t max)
{
    std::vector<ParamsMatch> found;
    // The cheap tests stand first, so a CRC is computed just for entries that can still count. A
    // value wider than the model's register is ruled out at once: F4H cannot come from a CRC of 3
    // to 7 bits.
    for (const auto &e : kEntries)
        if (found.size() < max && value <= widthMask(e.params.width) && TableCrc(e.params)(data, len) == value)
            found.push_back({e.params, &e});
    // The grid below holds 8-bit models, whose results end at FFH, so a larger value has no chance
    // there.
    if (value > 0xFF)
        return found;
    // The grid is 256 polynomials, reflection of input and output together or not at all, and two
    // choices each for the initial register and the final XOR: 2048 models in all. Models outside
    // it, such as one with final XOR 55H, can be found through the table alone.
    for (std::uint32_t poly = 0; poly < 0x100 && found.size() < max; ++poly)
        for (const bool reflected : {false, true})
            for (const std::uint32_t init : {0x00u, 0xFFu}) {
                // Built with no final XOR, so that one pass over the data serves both values of
                // xorout. For example, a plain result of 0BH matches the value F4H once FFH is
                // applied.
                const TableCrc crc({8, poly, init, reflected, reflected, 0});
                const std::uint32_t plain = crc(data, len);
                for (const std::uint32_t xorout : {0x00u, 0xFFu}) {
                    const CrcParams p{8, poly, init, reflected, reflected, xorout};
                    // The comparison takes in all six parameters. Polynomial 07H with everything
                    // else zero and unreflected is CRC-8/SMBUS, which the first pass has already
                    // reported under its name; without this test it would appear a second time
                    // without one.
                    const bool catalogued = std::any_of(std::begin(kEntries), std::end(kEntries),
                                                        [&p](const CatalogueEntry &e) { return e.params == p; });
                    // The limit is tested again here because the outer loop looks at it once per
                    // polynomial, and one polynomial can add up to four models: for each pairing
                    // of reflection and initial value at most one of the two final XORs fits. The
                    // null entry pointer marks a model that has no name in the table, so callers
                    // must check it before reading a name.
                    if ((plain ^ xorout) == value && !catalogued && found.size() < max)
                        found.push_back({p, nullptr});
                }
            }
    return found;
}

} // namespace crc8
