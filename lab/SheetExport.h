#pragma once
// A lesson sheet for a learning platform: N variants of every item as fixed questions
// with their answers, so the platform draws one per student.
//
//   const QByteArray xml = crc8::lab::moodleXml(sheet, 30);   // <quiz> ... </quiz>
//   const QString csv = crc8::lab::questionCsv(sheet, 30);    // item,kind,variant,question,answer
//
// Moodle XML: one category per item ($course$/top/<title>/Item N: <kind>), and in it one
// question per variant: crc, remainder and best_generator as short answers (every
// accepted spelling, and every word that ties the best, right), miss_probability as a
// numerical answer within the item's tolerance, the quiz kinds as multiple choice with
// the Predict page's choices, undetected as multiple choice between one error that
// passes and three that do not, and division as a short answer of its remainder row
// (a platform cannot mark a division row by row). Question texts are HTML in CDATA,
// every text escaped. Variant j is the variant of the student id "#j".
#include "core/Sheet.h"

#include <QByteArray>
#include <QString>

namespace crc8::lab {

inline constexpr int kMaxExportVariants = 1000;

QByteArray moodleXml(const Sheet &sheet, int variants);
QString questionCsv(const Sheet &sheet, int variants);

// The id of export variant j (from 1).
QString exportStudentId(int variant);

} // namespace crc8::lab
