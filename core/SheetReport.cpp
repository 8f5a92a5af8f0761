/*
 * Reads, writes, extends and marks a student's report: the dated answers and hints given to one
 * sheet. A report comes from newReport() or loadReport(), grows through addAnswer() and addHint(),
 * and is stored by writeReport(). markReport() first ties it to its sheet by hash, title and seed,
 * then rebuilds the student's variant and checks the answer that counts for each item. The order
 * of the answer list matters, since it decides which answer is first or last. The readers report
 * bad input by throwing a Fault, which stays inside loadReport() and addAnswer().
 */
#include "core/SheetReport.h"

#include "core/JsonFields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace crc8 {
namespace {

using json::Fault;
using json::fail;

constexpr int kMaxAnswerEntries = 400; // positions or rows in one answer

// Any offset is folded into UTC: 2026-12-16T19:00:00+01:00 becomes 18:00 UTC. A text without an
// offset is taken as local time, as Qt does.
QDateTime readTime(const QJsonValue &v, const QString &path)
{
    const QString t = json::text(v, path, 40);
    const QDateTime time = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!time.isValid())
        fail(path, QStringLiteral("must be a date and time as 2026-12-16T18:00:00Z, not %1").arg(json::shownValue(v)));
    return time.toUTC();
}

QString timeText(const QDateTime &t) { return t.toUTC().toString(Qt::ISODateWithMs); }

// Checks only the general range 1..kMaxSheetItems, because no sheet is at hand here. An index past
// the sheet's own items is harmless to marking, which looks answers up by the variant's items.
int readIndex(const QJsonObject &o, const QString &path)
{
    return json::integer(json::required(o, u"index"_s, path), path + u".index"_s, 1, kMaxSheetItems);
}

// Strings, whole numbers and lists of them, as the answer notation has them.
QJsonValue readAnswer(const QJsonValue &v, const QString &path)
{
    // Only the form is checked, not whether it suits the item's kind; the value is returned
    // unchanged. Lists are flat: a null, a bool or another list inside one is refused, though null
    // alone is accepted as an answer.
    switch (v.type()) {
    case QJsonValue::String:
        json::text(v, path, kMaxAnswerLength);
        return v;
    case QJsonValue::Double:
        return v;
    case QJsonValue::Null:
        return v;
    case QJsonValue::Array: {
        const QJsonArray a = json::array(v, path, kMaxAnswerEntries);
        for (qsizetype i = 0; i < a.size(); ++i) {
            const QString p = path + QStringLiteral("[%1]").arg(i);
            if (a[i].isString())
                json::text(a[i], p, 200);
            else if (!a[i].isDouble())
                fail(p, QStringLiteral("must be a text or a number, not %1").arg(json::shownValue(a[i])));
        }
        return v;
    }
    case QJsonValue::Bool:
    case QJsonValue::Object:
    case QJsonValue::Undefined:
        break;
    }
    fail(path, QStringLiteral("must be a text, a number or a list, not %1").arg(json::shownValue(v)));
}

SheetReport readReport(const QJsonObject &o)
{
    json::checkFormat(o, u"crc8report"_s, kReportVersion);
    SheetReport r;
    const QJsonObject sheet = json::object(json::required(o, u"sheet"_s, {}), u"sheet"_s);
    r.title = json::text(json::required(sheet, u"title"_s, u"sheet"_s), u"sheet.title"_s, kMaxSheetTitle);
    r.seed = json::seed(json::required(sheet, u"seed"_s, u"sheet"_s), u"sheet.seed"_s);
    // Lowered before the pattern is tried, so upper-case digits pass and still equal the
    // lower-case sheetHash() later. The length cap sets the upper bound, the pattern the exact 64.
    r.sha256 = json::text(json::required(sheet, u"sha256"_s, u"sheet"_s), u"sheet.sha256"_s, 64).toLower();
    static const QRegularExpression hex(u"^[0-9a-f]{64}$"_s);
    if (!hex.match(r.sha256).hasMatch())
        fail(u"sheet.sha256"_s, u"must be 64 hex digits"_s);
    // The cap on the raw text is looser than that of an id; studentIdError() then decides, and the
    // normalized form is kept, as in newReport().
    r.student = json::text(json::required(o, u"student"_s, {}), u"student"_s, 4 * kMaxStudentIdLength);
    if (const QString why = studentIdError(r.student); !why.isEmpty())
        fail(u"student"_s, why);
    r.student = normalizedStudentId(r.student);
    const QJsonArray answers = json::array(json::required(o, u"answers"_s, {}), u"answers"_s, kMaxReportAnswers);
    for (qsizetype i = 0; i < answers.size(); ++i) {
        const QString path = QStringLiteral("answers[%1]").arg(i);
        const QJsonObject a = json::object(answers[i], path);
        ReportAnswer ra;
        ra.index = readIndex(a, path);
        ra.answer = readAnswer(json::required(a, u"answer"_s, path), path + u".answer"_s);
        ra.time = readTime(json::required(a, u"time"_s, path), path + u".time"_s);
        r.answers << ra;
    }
    // Hints may be missing from the file, unlike answers; the list then stays empty.
    if (o.contains(u"hints"_s)) {
        const QJsonArray hints = json::array(o.value(u"hints"_s), u"hints"_s, kMaxReportAnswers);
        for (qsizetype i = 0; i < hints.size(); ++i) {
            const QString path = QStringLiteral("hints[%1]").arg(i);
            const QJsonObject h = json::object(hints[i], path);
            ReportHint rh;
            rh.index = readIndex(h, path);
            rh.hint = json::integer(json::required(h, u"hint"_s, path), path + u".hint"_s, 1, kMaxItemHints);
            rh.time = readTime(json::required(h, u"time"_s, path), path + u".time"_s);
            r.hints << rh;
        }
    }
    return r;
}

} // namespace

// Normalizes the student id without checking it; markReport() does that check. sheetBytes must be
// the bytes sheet was loaded from, or the hash will not match at marking.
SheetReport newReport(const Sheet &sheet, const QByteArray &sheetBytes, const QString &student)
{
    SheetReport r;
    r.title = sheet.title;
    r.seed = sheet.seed;
    r.sha256 = sheetHash(sheetBytes);
    r.student = normalizedStudentId(student);
    return r;
}

std::optional<SheetReport> loadReport(const QByteArray &bytes, QString *error)
{
    try {
        return readReport(json::document(bytes, kMaxReportFileBytes, u"report"_s));
    } catch (const Fault &f) {
        if (error)
            *error = f.text;
        return std::nullopt;
    }
}

QByteArray saveReport(const SheetReport &report)
{
    QJsonArray answers;
    for (const ReportAnswer &a : report.answers)
        answers.append(QJsonObject{{u"index"_s, a.index}, {u"answer"_s, a.answer}, {u"time"_s, timeText(a.time)}});
    QJsonArray hints;
    for (const ReportHint &h : report.hints)
        hints.append(QJsonObject{{u"index"_s, h.index}, {u"hint"_s, h.hint}, {u"time"_s, timeText(h.time)}});
    // The cast keeps the seed's value, since seeds end at 2^53 - 1. QJsonObject sorts its keys, so
    // the file's order is not the one written here.
    const QJsonObject o{
        {u"format"_s, u"crc8report"_s},
        {u"version"_s, kReportVersion},
        {u"sheet"_s,
         QJsonObject{{u"title"_s, report.title}, {u"seed"_s, static_cast<qint64>(report.seed)}, {u"sha256"_s, report.sha256}}},
        {u"student"_s, report.student},
        {u"answers"_s, answers},
        {u"hints"_s, hints},
    };
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

// Appends and never replaces: earlier answers to the same item stay, as countedAnswer() may need
// them. Answers and hints share one limit, and a refused call leaves the report as it was.
bool addAnswer(SheetReport &report, int index, const QJsonValue &answer, const QDateTime &time)
{
    if (index < 1 || index > kMaxSheetItems || report.answers.size() + report.hints.size() >= kMaxReportAnswers)
        return false;
    try {
        readAnswer(answer, u"answer"_s);
    } catch (const Fault &) {
        return false;
    }
    report.answers << ReportAnswer{index, answer, time.toUTC()};
    return true;
}

// The hint number is held to 1..kMaxItemHints, not to the number of hints the item really has.
bool addHint(SheetReport &report, int index, int hint, const QDateTime &time)
{
    if (index < 1 || index > kMaxSheetItems || hint < 1 || hint > kMaxItemHints
        || report.answers.size() + report.hints.size() >= kMaxReportAnswers)
        return false;
    report.hints << ReportHint{index, hint, time.toUTC()};
    return true;
}

// Goes by position in the list, not by time. Undefined means no answer was given, which differs
// from a stored null.
QJsonValue lastAnswer(const SheetReport &report, int index)
{
    for (auto it = report.answers.crbegin(); it != report.answers.crend(); ++it)
        if (it->index == index)
            return it->answer;
    return QJsonValue(QJsonValue::Undefined);
}

// With feedback on, the first answer counts, because the student is told right or wrong after it;
// otherwise the last does. For "1A" then "2B" on one item, that is "1A" with feedback and "2B"
// without.
QJsonValue countedAnswer(const Sheet &sheet, const SheetReport &report, int index)
{
    if (!sheet.options.feedback)
        return lastAnswer(report, index);
    for (const ReportAnswer &a : report.answers)
        if (a.index == index)
            return a.answer;
    return QJsonValue(QJsonValue::Undefined);
}

bool writeReport(const QString &path, const SheetReport &report, QString *error)
{
    return saveFileSafely(path, saveReport(report), error);
}

// The hash covers the raw bytes, so even a change of spacing in the sheet file makes a mismatch.
QString reportSheetMismatch(const QByteArray &sheetBytes, const Sheet &sheet, const SheetReport &report)
{
    if (report.sha256 != sheetHash(sheetBytes))
        return u"a report of another sheet: its hash differs"_s;
    // The report carries its own copies of title and seed, which the hash does not cover.
    if (report.title != sheet.title || report.seed != sheet.seed)
        return u"a report of another sheet: its title or seed differs"_s;
    return {};
}

QList<MarkRow> markReport(const Sheet &sheet, const QByteArray &sheetBytes, const SheetReport &report, QString *error)
{
    // The id is checked here too, since a report made in memory has not been through loadReport().
    // On failure the list is empty and the reason is in *error; on success *error is left
    // untouched.
    QString why = reportSheetMismatch(sheetBytes, sheet, report);
    if (why.isEmpty())
        why = studentIdError(report.student);
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        return {};
    }
    // The report holds no numbers of the exercises; they are made again from the sheet and the
    // student id.
    const SheetVariant variant = makeVariant(sheet, report.student);
    QList<MarkRow> rows;
    // An unanswered item gets a row too, with checkAnswer() given Undefined.
    for (const VariantItem &item : variant.items)
        rows << MarkRow{variant.student, item.index, item.kind, item.quiz,
                        checkAnswer(sheet, item, countedAnswer(sheet, report, item.index))};
    return rows;
}

} // namespace crc8
