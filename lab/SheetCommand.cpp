/*
 * Turns one sheet command line into a new example file, a student's printed variant or a printed
 * export. sheetCommand picks the handler by the first argument; each handler takes its file from
 * the second, checks the command line, and only then reads or writes through readSheetFile or
 * saveFileSafely. A wrong command line leaves as ArgumentError, a file that fails as RunError, so
 * a result is printed only when the steps before it succeeded.
 */
#include "lab/SheetCommand.h"

#include "core/SheetVariant.h"
#include "lab/SheetExport.h"
#include "lab/SheetText.h"

#include <QFileInfo>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace crc8::lab {
namespace {

// Built on the first call and the same object ever after, so sheetOptions and the handlers'
// lookups go by one definition.
const QCommandLineOption &studentOption()
{
    static const QCommandLineOption o{u"student"_s, u"sheet variant: the student's name or number."_s, u"id"_s};
    return o;
}

const QCommandLineOption &answersOption()
{
    static const QCommandLineOption o{u"answers"_s, u"sheet variant: also the computed answers."_s};
    return o;
}

const QCommandLineOption &studentsOption()
{
    static const QCommandLineOption o{u"students"_s, u"sheet export: variants of every item, 1 to 1000."_s, u"count"_s};
    return o;
}

// The verb itself is argument 0, so the file is argument 1: "sheet new" alone has one argument and
// is refused, with the usage shown in the message.
QString needFile(const Invocation &in, const QString &usage)
{
    if (in.arguments.size() < 2)
        throw ArgumentError{QStringLiteral("sheet %1 needs a file: %2").arg(in.arguments.value(0), usage)};
    return in.arguments.at(1);
}

int newSheet(const Invocation &in)
{
    const QString path = needFile(in, u"crc8-lab sheet new FILE"_s);
    // The example is no reason to lose a sheet a teacher has made.
    if (QFileInfo::exists(path))
        throw ArgumentError{QStringLiteral("%1 exists already; give a new file name").arg(path)};
    checkWritableTarget(path, u"the sheet"_s);
    QString error;
    if (!saveFileSafely(path, saveSheet(exampleSheet()), &error))
        throw RunError{error};
    return 0;
}

QString variantText(const Sheet &sheet, const SheetVariant &v, bool withAnswers)
{
    QString out = QStringLiteral("Lesson sheet: %1\nStudent: %2\n").arg(sheet.title, v.student);
    if (!sheet.instructions.isEmpty())
        out += u'\n' + sheet.instructions + u'\n';
    for (const VariantItem &item : v.items) {
        // The variant's index counts from 1, the list from 0: index 3 is sheet.items[2].
        const SheetItem &s = sheet.items[item.index - 1];
        out += QStringLiteral("\n%1. %2\n   %3\n").arg(item.index).arg(itemHeading(s), itemPrompt(s, item));
        if (item.kind == SheetKind::Quiz) {
            QStringList choices;
            for (int i = 0; i < int(item.question.choices.size()); ++i)
                choices << quizAnswerText(item.question, i);
            out += u"   Choices: "_s + choices.join(u" | "_s) + u'\n';
        }
        if (withAnswers) {
            if (item.kind == SheetKind::Division)
                out += u"   Answer, row by row:\n     "_s + divisionRows(item.division).join(u"\n     "_s) + u'\n';
            else
                out += u"   Answer: "_s + item.answerText + u'\n';
        }
    }
    return out;
}

int showVariant(const Invocation &in)
{
    const QString path = needFile(in, u"crc8-lab sheet variant SHEET --student ID"_s);
    // The shared format option is read only when the user set it, because the default depends on
    // the verb: text here, moodle in exportSheet.
    const QString format = parseFormat(in.isSet(options().format) ? in.value(options().format) : u"text"_s,
                                       {u"text"_s, u"json"_s});
    const QString student = in.required(studentOption());
    if (const QString why = studentIdError(student); !why.isEmpty())
        throw ArgumentError{why};
    const Sheet sheet = readSheetFile(path);
    const SheetVariant v = makeVariant(sheet, student);
    const bool answers = in.isSet(answersOption());
    if (format == u"json"_s)
        print(QString::fromUtf8(QJsonDocument(variantJson(v, answers)).toJson(QJsonDocument::Indented)));
    else
        print(variantText(sheet, v, answers));
    return 0;
}

int exportSheet(const Invocation &in)
{
    const QString path = needFile(in, u"crc8-lab sheet export SHEET --students N"_s);
    const QString format = parseFormat(in.isSet(options().format) ? in.value(options().format) : u"moodle"_s,
                                       {u"moodle"_s, u"csv"_s});
    bool ok = false;
    const QString count = in.required(studentsOption());
    // toInt reports failure for words and for numbers too large for an int, so abc, 0 and 1001 all
    // end in the same message; blanks around the number are allowed.
    const int n = count.trimmed().toInt(&ok);
    if (!ok || n < 1 || n > kMaxExportVariants)
        throw ArgumentError{QStringLiteral("students must be 1 to %1, not %2").arg(kMaxExportVariants).arg(shown(count))};
    const Sheet sheet = readSheetFile(path);
    print(format == u"csv"_s ? questionCsv(sheet, n) : QString::fromUtf8(moodleXml(sheet, n)));
    return 0;
}

} // namespace

Sheet readSheetFile(const QString &path, QByteArray *bytes)
{
    QByteArray read;
    QString error;
    // The crc8:: is needed: inside crc8::lab the plain name would find this very function, which
    // takes other parameters.
    const auto sheet = crc8::readSheetFile(path, &read, &error);
    if (!sheet)
        throw RunError{QStringLiteral("the sheet %1: %2").arg(path, error)};
    // Set only on success; a throw above leaves the caller's bytes as they were.
    if (bytes)
        *bytes = read;
    return *sheet;
}

QList<QCommandLineOption> sheetOptions()
{
    return {options().format, studentOption(), answersOption(), studentsOption()};
}

int sheetCommand(const Invocation &in)
{
    // value(0) gives an empty string when there are no arguments, so a bare "sheet" reaches the
    // first of the two messages below.
    const QString verb = in.arguments.value(0);
    if (verb == u"new"_s)
        return newSheet(in);
    if (verb == u"variant"_s)
        return showVariant(in);
    if (verb == u"export"_s)
        return exportSheet(in);
    throw ArgumentError{verb.isEmpty() ? u"sheet needs new, variant or export"_s
                                       : QStringLiteral("sheet takes new, variant or export, not %1").arg(verb)};
}

} // namespace crc8::lab
