#pragma once
// The English words of a lesson sheet's items, as crc8-lab prints and exports them: what
// an item asks of a student with the numbers of a variant, and a quiz choice as a reader
// sees it. (The windows write their own, translated.)
//
//   const crc8::VariantItem v = crc8::makeVariantItem(sheet, 1, u"Ada 7"_s);
//   print(crc8::lab::itemPrompt(sheet.items[0], v));
//   // "Compute the CRC byte of the data bytes 61 62 (hex) with the generator 107H = x^8+x^2+x+1.
//   //  Answer with two hex digits."
#include "core/SheetVariant.h"

namespace crc8::lab {

// The question with its numbers, plain text, one paragraph.
QString itemPrompt(const SheetItem &item, const VariantItem &v);

// A quiz choice as a reader sees it: "yes", "14 data bytes", "1/128 (0.0078125)".
QString quizChoiceText(const QuizQuestion &q, int choice);

// "crc", "odd_error", ... and the points: "crc, 1 point".
QString itemHeading(const SheetItem &item);

} // namespace crc8::lab
