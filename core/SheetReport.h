#pragma once
// A student's report on a lesson sheet (.crc8report, JSON, docs/crc8report.schema.json):
// who, which sheet (title, seed, the SHA-256 of the sheet file's bytes), every answer
// with its time, and the hints taken. The student's program writes it after every
// answer with QSaveFile, so a crash loses at most the answer being typed; the teacher's
// marks are computed from the sheet, the student's variant and the answers, never read
// from the report.
//
//   crc8::SheetReport r = crc8::newReport(sheet, sheetBytes, u"Ada 7"_s);
//   crc8::addAnswer(r, 1, QJsonValue(u"5F"_s), QDateTime::currentDateTimeUtc());
//   QString error;
//   crc8::writeReport(path, r, &error);          // false and a reason when it failed
//   const QList<crc8::MarkRow> marks = crc8::markReport(sheet, sheetBytes, r, &error);
//
// A report comes from another machine: loadReport() checks every field it uses (type,
// range, size) and names the first bad one; fields it does not know are kept out of the
// way (a later version may add some). An index is checked against the sheet when
// marking, not when loading.
#include "core/Sheet.h"
#include "core/SheetVariant.h"

#include <QDateTime>
#include <QJsonValue>

#include <optional>

namespace crc8 {

inline constexpr int kReportVersion = 1;
inline constexpr qsizetype kMaxReportFileBytes = 4 << 20; // read no more than this
inline constexpr int kMaxReportAnswers = 10000;
inline constexpr int kMaxAnswerLength = 4000; // characters of one answer's text

struct ReportAnswer {
    int index = 0;     // the item, from 1
    QJsonValue answer; // in the answer notation of core/SheetVariant.h
    QDateTime time;    // UTC
    friend bool operator==(const ReportAnswer &, const ReportAnswer &) = default;
};

struct ReportHint {
    int index = 0; // the item, from 1
    int hint = 0;  // which of its hints, from 1
    QDateTime time;
    friend bool operator==(const ReportHint &, const ReportHint &) = default;
};

struct SheetReport {
    // The sheet's identity.
    QString title;
    std::uint64_t seed = 0;
    QString sha256; // 64 lower-case hex digits
    QString student;
    // In the order given. An item answered again counts with its last answer, unless
    // the sheet gives feedback: then the feedback showed the answer, and the first counts
    // (countedAnswer()).
    QList<ReportAnswer> answers;
    QList<ReportHint> hints;

    friend bool operator==(const SheetReport &, const SheetReport &) = default;
};

// A new, empty report of a student on a sheet whose file holds sheetBytes.
SheetReport newReport(const Sheet &sheet, const QByteArray &sheetBytes, const QString &student);

// The report in a file's bytes, or nothing with the first fault in *error.
std::optional<SheetReport> loadReport(const QByteArray &bytes, QString *error = nullptr);
// UTF-8 JSON; loadReport(saveReport(r)) == r (times to the millisecond).
QByteArray saveReport(const SheetReport &report);

// Appends an answer or a hint taken; returns false (nothing added) for an index below 1,
// an answer too long, or a report already holding kMaxReportAnswers entries.
bool addAnswer(SheetReport &report, int index, const QJsonValue &answer, const QDateTime &time);
bool addHint(SheetReport &report, int index, int hint, const QDateTime &time);

// The last answer given to an item (Undefined when none).
QJsonValue lastAnswer(const SheetReport &report, int index);
// The answer that is marked: the first when the sheet gives feedback, else the last.
QJsonValue countedAnswer(const Sheet &sheet, const SheetReport &report, int index);

// Writes the report with QSaveFile: the old file stays whole until the new one is
// complete. False with a one-line reason.
bool writeReport(const QString &path, const SheetReport &report, QString *error = nullptr);

// Whether the report is on this sheet: the hash of sheetBytes, then the title and seed.
// Empty when it is, else the reason ("another sheet: its hash differs").
QString reportSheetMismatch(const QByteArray &sheetBytes, const Sheet &sheet, const SheetReport &report);

// One row of the marks: the student's counted answer to one item, checked.
struct MarkRow {
    QString student;
    int index = 0;
    SheetKind kind = SheetKind::Crc;
    QuizKind quiz = QuizKind::XPlus1;
    AnswerCheck check;
};

// Every item of the sheet for the report's student, in item order (an item not answered
// is a row with verdict Missing); answers to items the sheet lacks are left out. Empty
// with *error when the report is not on this sheet (reportSheetMismatch) or its student
// id is unusable.
QList<MarkRow> markReport(const Sheet &sheet, const QByteArray &sheetBytes, const SheetReport &report,
                          QString *error = nullptr);

} // namespace crc8
