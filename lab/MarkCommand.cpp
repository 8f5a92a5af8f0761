/*
 * Marks a batch of reports against one sheet and prints the points per item and per report.
 * markCommand reads the sheet once, then loads and marks the reports in argument order. One that
 * fails at any step is named on stderr and passed over, and the others still count. The collected
 * rows go to textTable for reading or to separatedTable for other programs, and the exit status
 * says whether any report was skipped.
 */
#include "lab/SheetCommand.h"

#include "core/SheetReport.h"
#include "lab/SheetTable.h"

#include <QRegularExpression>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace crc8::lab {
namespace {

// 2.00 becomes "2", 1.50 becomes "1.5" and 0.25 stays. The two fixed decimals are needed: in a
// bare "10" the pattern would strip the zero of the number itself.
QString pointsText(double p) { return QString::number(p, 'f', 2).remove(QRegularExpression(u"\\.?0+$"_s)); }

// A file name inside one line of a message.
QString oneLine(const QString &s)
{
    QString out = s;
    // Replaced one for one, so a newline or an escape character in a name can't split the message
    // or steer the terminal.
    for (QChar &c : out)
        if (c.category() == QChar::Other_Control)
            c = u'?';
    return out;
}

void skipped(const QString &path, const QString &why)
{
    // stdout is buffered, so it is flushed first to keep the two streams in order when both go to
    // the same place.
    std::fflush(stdout);
    std::fprintf(stderr, "crc8-lab: skipped %s: %s\n", oneLine(path).toUtf8().constData(), oneLine(why).toUtf8().constData());
}

struct Marked {
    QList<MarkRow> rows;
};

QString textTable(const Sheet &sheet, const QList<Marked> &reports)
{
    QList<QStringList> table{{u"student"_s, u"item"_s, u"kind"_s, u"answer"_s, u"right"_s, u"points"_s}};
    for (const Marked &m : reports) {
        double points = 0, outOf = 0;
        int right = 0;
        for (const MarkRow &r : m.rows) {
            QString answer = r.check.given.isEmpty() ? u"-"_s : r.check.given;
            // Keeps the column within 40 characters: 37 of the answer and three dots. The
            // separated table gives the answer whole.
            if (answer.size() > 40)
                answer = answer.left(37) + u"..."_s;
            table << QStringList{r.student, QString::number(r.index), sheetKindName(r.kind, r.quiz), answer,
                                 r.check.right ? u"yes"_s : u"no"_s,
                                 pointsText(r.check.points) + u'/' + pointsText(r.check.outOf)};
            points += r.check.points;
            outOf += r.check.outOf;
            right += r.check.right ? 1 : 0;
        }
        // In the total row the "right" column holds a count, not yes or no. The test guards
        // front(), which needs at least one row.
        if (!m.rows.isEmpty())
            table << QStringList{m.rows.front().student, u"total"_s, QString(), QString(), QString::number(right),
                                 pointsText(points) + u'/' + pointsText(outOf)};
    }
    // Six entries for six columns; a row with more cells would index past the end, so a new column
    // must be counted here too.
    QList<qsizetype> widths(6, 0);
    for (const QStringList &row : table)
        for (qsizetype i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], row[i].size());
    QString out = QStringLiteral("Marks for \"%1\": %2 report(s)\n\n").arg(sheet.title).arg(reports.size());
    for (const QStringList &row : table) {
        QString line;
        for (qsizetype i = 0; i < row.size(); ++i)
            line += row[i].leftJustified(widths[i] + 2);
        // Trimming drops the padding after the last cell.
        out += line.trimmed() + u'\n';
    }
    out += u"\nRight answers per item:\n"_s;
    for (int i = 0; i < sheet.items.size(); ++i) {
        int right = 0;
        // Relies on a report's rows being in the order of the sheet's items. For a report with
        // fewer rows, value(i) gives a default row instead of reading past the end.
        for (const Marked &m : reports)
            right += m.rows.value(i).check.right ? 1 : 0;
        out += QStringLiteral("  %1  %2 %3 of %4\n")
                   .arg(i + 1, 3)
                   .arg(sheetKindName(sheet.items[i].kind, sheet.items[i].quiz).leftJustified(18))
                   .arg(right)
                   .arg(reports.size());
    }
    return out;
}

QString separatedTable(const QList<Marked> &reports, QChar sep)
{
    QString out = csvRow({u"student"_s, u"index"_s, u"kind"_s, u"answer"_s, u"right"_s, u"points"_s}, sep);
    for (const Marked &m : reports) {
        double points = 0;
        int right = 0;
        for (const MarkRow &r : m.rows) {
            // Right is written as 1 or 0 and points without the maximum, so both columns stay
            // numeric.
            out += csvRow({r.student, QString::number(r.index), sheetKindName(r.kind, r.quiz), r.check.given,
                           r.check.right ? u"1"_s : u"0"_s, pointsText(r.check.points)},
                          sep);
            points += r.check.points;
            right += r.check.right ? 1 : 0;
        }
        if (!m.rows.isEmpty())
            out += csvRow({m.rows.front().student, u"total"_s, QString(), QString(), QString::number(right), pointsText(points)},
                          sep);
    }
    return out;
}

} // namespace

int markCommand(const Invocation &in)
{
    const QString format = parseFormat(in.value(options().format), {u"text"_s, u"csv"_s, u"tsv"_s});
    if (in.arguments.size() < 2)
        throw ArgumentError{u"mark needs a sheet and at least one report: crc8-lab mark SHEET REPORT..."_s};
    const QString sheetPath = in.arguments.front();
    QByteArray sheetBytes;
    // The raw bytes are kept beside the parsed sheet because markReport takes both.
    const std::optional<Sheet> sheet = readSheetFile(sheetPath, &sheetBytes);
    QString error;

    QList<Marked> marked;
    int skips = 0;
    // Argument 0 is the sheet; the reports start at 1.
    for (qsizetype i = 1; i < in.arguments.size(); ++i) {
        const QString &path = in.arguments[i];
        QByteArray bytes;
        std::optional<SheetReport> report;
        // Each step runs only if the one before it succeeded, and all of them write to the same
        // error text.
        if (readFileCapped(path, kMaxReportFileBytes, &bytes, &error))
            report = loadReport(bytes, &error);
        QList<MarkRow> rows;
        if (report)
            rows = markReport(*sheet, sheetBytes, *report, &error);
        // Empty rows are the one sign of failure for reading, loading and marking alike, so a
        // single test covers the three.
        if (rows.isEmpty()) {
            skipped(path, error);
            ++skips;
            continue;
        }
        marked << Marked{rows};
    }
    // Printed after the last report is handled. If every report was skipped, the table still comes
    // out with its header row.
    if (format == u"text"_s)
        print(textTable(*sheet, marked));
    else
        print(separatedTable(marked, format == u"csv"_s ? u',' : u'\t'));
    return skips > 0 ? kSomeSkipped : 0;
}

} // namespace crc8::lab
