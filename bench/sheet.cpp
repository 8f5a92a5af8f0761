// Lesson sheets for a class: the variants of 40 students of a 20-item sheet, and the
// marks of 40 reports, each including every exact computation (hunts, exact chances,
// all 256 words ranked). Goal: under 1 s each on one core.
//
//   bench_sheet
//
// The sheet is the example (every kind) with the costly kinds stretched over every data
// length 1..167, so that hardly two students share a length. The ranking of all words
// is kept per length and model while the process runs; the marks are taken of a sheet
// with another seed, so their lengths are mostly new too.
// Prints figures only; nothing here passes or fails.
#include "bench/CpuTime.h"
#include "core/CodePage.h"
#include "core/SheetReport.h"

#include <QElapsedTimer>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

crc8::Sheet classSheet(std::uint64_t seed)
{
    crc8::Sheet s = crc8::exampleSheet();
    s.seed = seed;
    for (crc8::SheetItem &item : s.items)
        if (item.kind == crc8::SheetKind::Undetected || item.kind == crc8::SheetKind::MissProbability
            || item.kind == crc8::SheetKind::BestGenerator)
            item.dataBytes = {1, crc8::kMaxDataLength};
    s.items << crc8::defaultSheetItem(crc8::SheetKind::Quiz, crc8::QuizKind::RandomChance);
    return s;
}

QString student(int i) { return u"student %1"_s.arg(i); }

void report(const char *what, double wallMs, double cpuMs, int n)
{
    // The CPU figure is the one to hold against the goal: the machine may be shared.
    std::printf("  %-34s %8.1f ms wall  %8.1f ms cpu  (%5.1f ms cpu a student, %3.0f %% of 1 s)\n", what, wallMs, cpuMs,
                cpuMs / n, cpuMs / 10.0);
}

} // namespace

int main()
{
    constexpr int kStudents = 40;
    std::printf("Lesson sheet of 20 items, %d students\n", kStudents);

    const crc8::Sheet sheet = classSheet(1);
    QElapsedTimer t;
    double c0 = cpuSeconds();
    t.start();
    int items = 0;
    for (int i = 0; i < kStudents; ++i)
        items += int(crc8::makeVariant(sheet, student(i)).items.size());
    report("variants (answers computed)", double(t.nsecsElapsed()) / 1e6, (cpuSeconds() - c0) * 1e3, kStudents);

    // Reports of another sheet's students, answered with what a hurried student types.
    const crc8::Sheet marked = classSheet(2);
    const QByteArray sheetBytes = crc8::saveSheet(marked);
    QList<QByteArray> files;
    for (int i = 0; i < kStudents; ++i) {
        crc8::SheetReport r = crc8::newReport(marked, sheetBytes, student(i));
        for (int k = 1; k <= marked.items.size(); ++k)
            crc8::addAnswer(r, k, QJsonValue(u"1/256"_s), QDateTime::currentDateTimeUtc());
        files << crc8::saveReport(r);
    }
    c0 = cpuSeconds();
    t.start();
    double points = 0;
    for (const QByteArray &f : files) {
        const auto r = crc8::loadReport(f);
        for (const crc8::MarkRow &row : crc8::markReport(marked, sheetBytes, *r))
            points += row.check.points;
    }
    report("marks (read, variant, check)", double(t.nsecsElapsed()) / 1e6, (cpuSeconds() - c0) * 1e3, kStudents);
    std::printf("  (%d items drawn, %.0f points given)\n", items, points);
    return 0;
}
