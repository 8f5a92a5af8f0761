#pragma once
// Named CRC algorithms from the public catalogue of parametrised CRCs: every CRC-8 it
// lists, the common CRC-16 and CRC-32 of real links and files, and a few of other widths.
// Each row carries the catalogue's check value (the CRC of "123456789") and residue as
// published; a test recomputes both for every row.
//
//   const crc8::CatalogueEntry *e = crc8::findAlgorithm("crc-32/iso-hdlc");
//   // e->params.poly == 0x04C11DB7, e->check == 0xCBF43926
#include "core/CrcModel.h"

#include <span>
#include <string_view>
#include <vector>

namespace crc8 {

struct CatalogueEntry {
    const char *name;
    CrcParams params;
    std::uint32_t check;
    std::uint32_t residue;
};

// In order of width, then name.
std::span<const CatalogueEntry> crcCatalogue();

// By name, upper or lower case alike; nullptr when the catalogue has no such name.
const CatalogueEntry *findAlgorithm(std::string_view name);

// Parameters that give `value` as the CRC of `data`: the catalogue's algorithms first
// (of every width the value fits in), then 8-bit parameter sets outside the catalogue
// that calculators offer (any poly; init 00 or FF; no reflection or both; final XOR 00
// or FF). At most `max` of them; entry is null for a set outside the catalogue.
struct ParamsMatch {
    CrcParams params;
    const CatalogueEntry *entry = nullptr;
};
std::vector<ParamsMatch> paramsGiving(const std::uint8_t *data, std::size_t len, std::uint32_t value,
                                      std::size_t max = 12);

} // namespace crc8
