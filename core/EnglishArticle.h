#pragma once
// English writes "an" before a number whose spoken form starts with a vowel sound:
// "an 8-bit frame", "an 88-bit frame", "a 16-bit frame". Chinese has no article, so a
// window picks between two translations of one text with this.
//
//   const QString s = crc8::takesAn(bits) ? tr("帧长 %1 位", "an") : tr("帧长 %1 位");
#include <cstdint>

namespace crc8 {

// Whether n read aloud starts with "eight", "eleven" or "eighteen": 8, 11, 18, 80-89,
// 800-899, 8000-8999, 11000-11999, 18000-18999, 80000-89999, ...
bool takesAn(std::uint64_t n);

} // namespace crc8
