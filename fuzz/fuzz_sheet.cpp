// Lesson sheets and reports from other machines: whatever the bytes, loading ends in a
// sheet (or report) or one message; what loads saves and loads back to the same thing
// and the same bytes; and on a small sheet every item's computed answer checks right,
// while every answer a report holds is checked without harm.
//
// The first byte picks the format (even: a sheet, odd: a report); the rest is the file.
#include "FuzzSupport.h"
#include "core/SheetReport.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

void fuzzSheet(const QByteArray &bytes)
{
    QString error;
    const auto sheet = crc8::loadSheet(bytes, &error);
    FUZZ_CHECK(sheet.has_value() == error.isEmpty());
    if (!sheet)
        return;
    FUZZ_CHECK(crc8::validateSheet(*sheet).isEmpty());
    const QByteArray saved = crc8::saveSheet(*sheet);
    const auto again = crc8::loadSheet(saved);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(crc8::saveSheet(*again) == saved);
    if (sheet->items.size() > 4)
        return;
    const crc8::SheetVariant v = crc8::makeVariant(*sheet, u"fuzz"_s);
    FUZZ_CHECK(v.items.size() == sheet->items.size());
    for (const crc8::VariantItem &item : v.items)
        FUZZ_CHECK(crc8::checkAnswer(*sheet, item, item.answer).right);
}

void fuzzReport(const QByteArray &bytes)
{
    QString error;
    const auto report = crc8::loadReport(bytes, &error);
    FUZZ_CHECK(report.has_value() == error.isEmpty());
    if (!report)
        return;
    const QByteArray saved = crc8::saveReport(*report);
    const auto again = crc8::loadReport(saved);
    FUZZ_CHECK(again.has_value() && *again == *report);
    FUZZ_CHECK(crc8::saveReport(*again) == saved);

    // Every answer against every kind of item, on a sheet made once.
    static const crc8::Sheet sheet = crc8::exampleSheet();
    static const crc8::SheetVariant variant = crc8::makeVariant(sheet, u"fuzz"_s);
    for (const crc8::ReportAnswer &a : report->answers)
        for (const crc8::VariantItem &item : variant.items) {
            const crc8::AnswerCheck c = crc8::checkAnswer(sheet, item, a.answer);
            FUZZ_CHECK(c.points >= 0 && c.points <= c.outOf);
        }
    const auto marks = crc8::markReport(sheet, crc8::saveSheet(sheet), *report);
    FUZZ_CHECK(marks.isEmpty() || marks.size() == sheet.items.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    if (data[0] % 2 == 0)
        fuzzSheet(bytes);
    else
        fuzzReport(bytes);
    return 0;
}
