// crc8-lab sheet and mark as a teacher runs them: the example sheet, a student's
// variant in the fixed JSON form, a class marked with bad reports among good ones, and
// the Moodle export read back with an XML reader, its answers checked by this test's
// own bit-wise CRC.
#include "tests/LabProgram.h"
#include "core/Sheet.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <bit>

using namespace Qt::StringLiterals;

namespace {

// The title holds the characters that JSON, XML and a category path treat specially. The weights
// add up to 4, which the marking test expects as the full total.
const char kSheetJson[] = R"({
  "format": "crc8sheet", "version": 1, "title": "Class <7> & \"friends\"/CRC", "seed": 5, "options": {"feedback": false},
  "items": [
    {"kind": "crc", "generators": "any_odd", "data_bytes": {"min": 1, "max": 4}, "weight": 2},
    {"kind": "x_plus_1", "generators": "any_odd", "data_bytes": {"min": 1, "max": 4}},
    {"kind": "undetected", "generators": ["107", "131"], "data_bytes": {"min": 1, "max": 3}, "bits": {"min": 2, "max": 4}}
  ]})";

// The remainder of bytes(x) * x^8 modulo G, one bit at a time.
int bitCrc(const QByteArray &bytes, int gen)
{
    unsigned r = 0;
    // One loop covers the data bits and the eight zeros after them that multiply by x^8.
    for (int i = 0; i < 8 * int(bytes.size()) + 8; ++i) {
        // Takes the top bit of each byte first, and 0 once i is past the data.
        const unsigned bit = i < 8 * bytes.size() ? (std::uint8_t(bytes[i / 8]) >> (7 - i % 8)) & 1 : 0;
        r = (r << 1) | bit;
        if (r & 0x100)
            r ^= unsigned(gen);
    }
    return int(r);
}

// Two upper-case hex digits, the form in which the program prints a CRC; the tests compare the
// texts directly.
QString crcText(const QByteArray &data, int gen) { return QString::number(bitCrc(data, gen), 16).toUpper().rightJustified(2, u'0'); }

// An error passes when the frame it damages (here an all-zero frame, a valid one) leaves 0.
bool passes(const QList<int> &positionsFrom1, int gen, int frameBytes)
{
    QByteArray e(frameBytes, '\0');
    // Position 1 is the top bit of byte 0, and position 10 is 0x40 in byte 1. The XOR makes a
    // position named twice cancel itself.
    for (const int p : positionsFrom1)
        e[(p - 1) / 8] = char(e[(p - 1) / 8] ^ (0x80 >> ((p - 1) % 8)));
    return bitCrc(e, gen) == 0;
}

// The text of the HTML the export puts in CDATA.
QString plainText(QString html)
{
    // Tags go before the entities are decoded; the other way round, a decoded < in the text would
    // be taken for the start of a tag.
    html.remove(QRegularExpression(u"<[^>]*>"_s));
    // &amp; comes last, so that &amp;lt; ends as &lt; and is not decoded a second time.
    return html.replace(u"&lt;"_s, u"<"_s).replace(u"&gt;"_s, u">"_s).replace(u"&quot;"_s, u"\""_s).replace(u"&amp;"_s, u"&"_s);
}

// A temporary folder with the test sheet in it. The folder is deleted together with the object, so
// a Files must live as long as its paths are in use.
class Files
{
public:
    Files() { m_sheet = write(u"class.crc8sheet"_s, QByteArray(kSheetJson)); }
    QString sheet() const { return m_sheet; }
    QString write(const QString &name, const QByteArray &bytes) const
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        // Compares the byte count as well, so a short write does not pass for a good file. The
        // file is closed on return, before the program under test opens it.
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    // Gives a name in the folder without creating the file.
    QString path(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QString m_sheet;
};

QJsonObject variant(const QString &sheet, const QString &student)
{
    const LabRun r = runLab({u"sheet"_s, u"variant"_s, sheet, u"--student"_s, student, u"--answers"_s, u"--format"_s, u"json"_s});
    // Only warns. Output that is not JSON gives an empty object, and the checks of the calling
    // test then fail on the missing fields.
    if (r.exitCode != 0)
        qWarning("%s", qPrintable(r.err));
    return QJsonDocument::fromJson(r.out.toUtf8()).object();
}

// A report whose answers this test works out (right) or spoils (wrong).
QByteArray report(const QString &student, bool right, const QByteArray &sheetBytes)
{
    QJsonArray answers;
    // The numbers come from the program's own variant. The temporary Files lives until variant()
    // has returned, so the sheet is there while the program runs.
    for (const auto &v : variant(Files().sheet(), student).value(u"items"_s).toArray()) {
        const QJsonObject item = v.toObject();
        const int gen = item.value(u"generator"_s).toString().toInt(nullptr, 16);
        QJsonValue a;
        if (item.value(u"kind"_s) == u"crc"_s)
            a = QString::number(bitCrc(QByteArray::fromHex(item.value(u"data"_s).toString().toLatin1()), gen) ^ (right ? 0 : 1), 16)
                    .toUpper()
                    .rightJustified(2, u'0');
        else if (item.value(u"kind"_s) == u"x_plus_1"_s)
            a = (std::popcount(unsigned(gen)) % 2 == 0) == right ? u"yes"_s : u"no"_s;
        else
            a = right ? item.value(u"answer"_s) : QJsonArray{1};
        // The points and right fields are claims a student could have typed in. They are the same
        // for right and wrong answers, so marking by them would show up in the totals.
        answers.append(QJsonObject{{u"index"_s, item.value(u"index"_s)}, {u"answer"_s, a},
                                   {u"time"_s, u"2026-12-16T18:00:00Z"_s}, {u"points"_s, 100}, {u"right"_s, true}});
    }
    // The hash is taken of the bytes passed in, while the answers belong to the usual sheet. A
    // caller passing other bytes gets a report with good answers that is tied to another sheet.
    const QJsonObject o{{u"format"_s, u"crc8report"_s},
                        {u"version"_s, 1},
                        {u"sheet"_s, QJsonObject{{u"title"_s, u"Class <7> & \"friends\"/CRC"_s}, {u"seed"_s, 5},
                                                 {u"sha256"_s, QString::fromLatin1(QCryptographicHash::hash(
                                                                   sheetBytes, QCryptographicHash::Sha256).toHex())}}},
                        {u"student"_s, student},
                        {u"answers"_s, answers}};
    return QJsonDocument(o).toJson();
}

} // namespace

// Each slot makes its own Files, so no test sees what another wrote. The program is judged by its
// exit code, its output and its error text.
class TestSheetCli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newSheetHasEveryKindAndKeepsAnOldOne()
    {
        const Files files;
        const QString path = files.path(u"example.crc8sheet"_s);
        QCOMPARE(runLab({u"sheet"_s, u"new"_s, path}).exitCode, 0);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QString error;
        const auto sheet = crc8::loadSheet(bytes, &error);
        QVERIFY2(sheet, qPrintable(error));
        QStringList kinds;
        for (const auto &item : sheet->items)
            kinds << crc8::sheetKindName(item.kind, item.quiz);
        for (const QString &k : {u"crc"_s, u"remainder"_s, u"division"_s, u"undetected"_s, u"miss_probability"_s,
                                 u"best_generator"_s, u"odd_error"_s, u"expected_misses"_s})
            QVERIFY2(kinds.contains(k), qPrintable(k));

        // A second run on the same path must refuse with exit code 2 and leave the file as it was,
        // so a teacher's edited sheet is not lost.
        const LabRun again = runLab({u"sheet"_s, u"new"_s, path});
        QCOMPARE(again.exitCode, 2);
        QVERIFY(again.err.contains(u"exists"_s));
        // Opened again so that the bytes are read from the start; after readAll() the position is
        // at the end.
        f.close();
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes);
    }

    void variantJsonIsFixedAndRepeatable()
    {
        const Files files;
        const QJsonObject ada = variant(files.sheet(), u"Ada"_s);
        QCOMPARE(ada.value(u"student"_s).toString(), u"Ada"_s);
        const QJsonArray items = ada.value(u"items"_s).toArray();
        QCOMPARE(items.size(), 3);
        const QJsonObject crc = items[0].toObject();
        QCOMPARE(crc.value(u"index"_s).toInt(), 1);
        QCOMPARE(crc.value(u"kind"_s).toString(), u"crc"_s);
        // Three hex digits beginning with 1: a 9-bit word with its x^8 term.
        QVERIFY(QRegularExpression(u"^1[0-9A-F]{2}$"_s).match(crc.value(u"generator"_s).toString()).hasMatch());
        const QByteArray data = QByteArray::fromHex(crc.value(u"data"_s).toString().toLatin1());
        QCOMPARE(data.size(), crc.value(u"data_bytes"_s).toInt());
        // Worked out from the printed data and generator alone, so the output must be enough to
        // solve the item.
        QCOMPARE(crc.value(u"answer"_s).toString(), crcText(data, crc.value(u"generator"_s).toString().toInt(nullptr, 16)));
        const QJsonObject hunt = items[2].toObject();
        QList<int> positions;
        for (const auto &p : hunt.value(u"answer"_s).toArray())
            positions << p.toInt();
        QCOMPARE(positions.size(), hunt.value(u"bits"_s).toInt());
        // Any set of the right size that passes is accepted, not one fixed answer. The 1 added is
        // the check byte.
        QVERIFY(passes(positions, hunt.value(u"generator"_s).toString().toInt(nullptr, 16), hunt.value(u"data_bytes"_s).toInt() + 1));

        QCOMPARE(variant(files.sheet(), u"Ada"_s), ada);
        // Compares the items only, since the student's name would make the whole objects differ
        // anyway.
        QVERIFY(variant(files.sheet(), u"Bob"_s).value(u"items"_s) != ada.value(u"items"_s));
    }

    void markSkipsBadReportsAndMarksTheRest()
    {
        const Files files;
        const QByteArray sheetBytes(kSheetJson);
        const QString good = files.write(u"ada.crc8report"_s, report(u"Ada"_s, true, sheetBytes));
        const QString claims = files.write(u"eve.crc8report"_s, report(u"Eve"_s, false, sheetBytes));
        // The added space changes the hash but not the answers, so this report may be refused only
        // for belonging to another sheet.
        const QString other = files.write(u"other.crc8report"_s, report(u"Max"_s, true, sheetBytes + ' '));
        const QString broken = files.write(u"broken.crc8report"_s, report(u"Kim"_s, true, sheetBytes).left(100));
        const QString huge = files.path(u"huge.crc8report"_s);
        {
            // 100 << 20 is 104857600 bytes. The inner block closes the file before the program
            // looks at it.
            QFile f(huge);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(100 << 20)); // sparse: nothing written
        }
        // The bad reports stand between the good ones, so a run that stopped at the first bad one
        // would lose Eve's lines. The errors are expected in the order of the arguments.
        const LabRun r = runLab({u"mark"_s, files.sheet(), good, other, broken, huge, claims, u"--format"_s, u"tsv"_s});
        QCOMPARE(r.exitCode, 3);
        const QStringList err = r.err.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(err.size(), 3);
        QVERIFY2(err[0].contains(u"other.crc8report"_s) && err[0].contains(u"another sheet"_s), qPrintable(err[0]));
        QVERIFY2(err[1].contains(u"broken.crc8report"_s) && err[1].contains(u"not JSON"_s), qPrintable(err[1]));
        QVERIFY2(err[2].contains(u"huge.crc8report"_s) && err[2].contains(u"too large"_s), qPrintable(err[2]));

        const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.value(0), u"student\tindex\tkind\tanswer\tright\tpoints"_s);
        // A header, then three item lines and a total for each of two students: 9 lines.
        QCOMPARE(lines.size(), 1 + 2 * 4);
        // Three items right and 4 points, from the weights 2, 1 and 1.
        QCOMPARE(lines[4], u"Ada\ttotal\t\t\t3\t4"_s);
        QCOMPARE(lines[8], u"Eve\ttotal\t\t\t0\t0"_s);
        for (int i = 1; i <= 3; ++i) {
            QVERIFY2(lines[i].startsWith(u"Ada\t%1\t"_s.arg(i)) && lines[i].split(u'\t').value(4) == u"1"_s, qPrintable(lines[i]));
            QVERIFY2(lines[4 + i].endsWith(u"\t0\t0"_s), qPrintable(lines[4 + i]));
        }
    }

    void moodleExportParsesWithRightAnswers()
    {
        const Files files;
        const LabRun r = runLab({u"sheet"_s, u"export"_s, files.sheet(), u"--students"_s, u"4"_s, u"--format"_s, u"moodle"_s});
        QCOMPARE(r.exitCode, 0);
        QXmlStreamReader xml(r.out);
        int categories = 0;
        QMap<QString, int> types;
        // Filled in as the elements go by and checked at the end tag of the question, when its
        // text and its right answer are both known.
        QString type, questionText, rightAnswer;
        while (!xml.atEnd()) {
            xml.readNext();
            // A category is written as a question too, but has no numbers to check.
            if (xml.isEndElement() && xml.name() == u"question"_s && type != u"category"_s) {
                // The question's numbers, read from its text, against the answer marked right.
                const auto gen = QRegularExpression(u"\\b(1[0-9A-F]{2})H\\b"_s).match(questionText);
                QVERIFY2(gen.hasMatch(), qPrintable(questionText));
                const int word = gen.captured(1).toInt(nullptr, 16);
                if (type == u"shortanswer"_s) {
                    const auto data = QRegularExpression(u"data bytes ([0-9A-F ]+) \\(hex\\)"_s).match(questionText);
                    QVERIFY2(data.hasMatch(), qPrintable(questionText));
                    // fromHex() skips the spaces between the bytes.
                    QCOMPARE(rightAnswer, crcText(QByteArray::fromHex(data.captured(1).toLatin1()), word));
                } else if (questionText.startsWith(u"Does x+1"_s)) {
                    QCOMPARE(rightAnswer, std::popcount(unsigned(word)) % 2 == 0 ? u"yes"_s : u"no"_s);
                } else {
                    const auto bytes = QRegularExpression(u"and (\\d+) data byte"_s).match(questionText);
                    QVERIFY2(bytes.hasMatch(), qPrintable(questionText));
                    QList<int> positions;
                    // The positions are one text such as "1, 5", counted from 1 as passes()
                    // expects.
                    for (const QString &p : rightAnswer.split(u", "_s))
                        positions << p.toInt();
                    QVERIFY2(passes(positions, word, bytes.captured(1).toInt() + 1), qPrintable(rightAnswer));
                }
                ++types[type];
                // Emptied so that the next question can take its own answer; the branch below
                // stores one only while this is empty.
                rightAnswer.clear();
            }
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"question"_s) {
                type = xml.attributes().value(u"type"_s).toString();
                categories += type == u"category"_s ? 1 : 0;
            } else if (xml.name() == u"category"_s) {
                // Steps into the child element that holds the text.
                xml.readNextStartElement();
                const QString category = xml.readElementText();
                // The slash in the title is doubled, because a single one separates the levels of
                // a category path.
                QVERIFY2(category.startsWith(u"$course$/top/Class <7> & \"friends\"//CRC/Item "_s), qPrintable(category));
            } else if (xml.name() == u"questiontext"_s) {
                xml.readNextStartElement();
                // Of several answers worth 100 the first one is kept.
                questionText = plainText(xml.readElementText());
            } else if (xml.name() == u"answer"_s && xml.attributes().value(u"fraction"_s) == u"100"_s && rightAnswer.isEmpty()) {
                xml.readNextStartElement();
                rightAnswer = plainText(xml.readElementText());
            }
        }
        // The loop also ends at a parse error, so this tells a complete document from a broken
        // one.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(categories, 3);
        // With 4 variants the crc item gives 4 short answers, and the other two items give 8
        // multiple-choice questions.
        QCOMPARE(types.value(u"shortanswer"_s), 4);
        QCOMPARE(types.value(u"multichoice"_s), 8);
    }

    void csvExportHasOneRowPerVariant()
    {
        const Files files;
        const LabRun r = runLab({u"sheet"_s, u"export"_s, files.sheet(), u"--students"_s, u"5"_s, u"--format"_s, u"csv"_s});
        QCOMPARE(r.exitCode, 0);
        const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.value(0), u"item,kind,variant,question,answer"_s);
        // A header and 3 items times 5 variants, 16 lines. The count also fails if a field
        // contains a line break.
        QCOMPARE(lines.size(), 1 + 3 * 5);
    }

    void refusals_data()
    {
        // Exit code 2 goes with a command line that is wrong in itself, 1 with a sheet file that
        // cannot be found.
        QTest::addColumn<QString>("args"); // SHEET stands for the test's sheet
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("no verb") << u"sheet"_s << 2 << u"sheet needs new, variant or export"_s;
        QTest::newRow("unknown verb") << u"sheet print SHEET"_s << 2 << u"sheet takes new, variant or export, not print"_s;
        QTest::newRow("no student") << u"sheet variant SHEET"_s << 2 << u"sheet needs --student"_s;
        QTest::newRow("bad format") << u"sheet variant SHEET --student A --format xml"_s << 2 << u"format must be"_s;
        QTest::newRow("no students") << u"sheet export SHEET --students 0"_s << 2 << u"students must be 1 to 1000"_s;
        QTest::newRow("no such sheet") << u"sheet variant nowhere.crc8sheet --student A"_s << 1
                                       << u"the sheet nowhere.crc8sheet: no such file"_s;
        QTest::newRow("no reports") << u"mark SHEET"_s << 2 << u"mark needs a sheet and at least one report"_s;
        QTest::newRow("too many arguments") << u"sheet new a b"_s << 2 << u"unexpected argument b"_s;
    }
    void refusals()
    {
        QFETCH(QString, args);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        const Files files;
        QStringList a = words(args);
        // The path goes in after the line is split into words, so a temporary folder with a space
        // in its name stays one argument.
        a.replaceInStrings(u"SHEET"_s, files.sheet());
        const LabRun r = runLab(a);
        QCOMPARE(r.exitCode, exitCode);
        // Checks the start of the message only, so the program may add a hint after it.
        QVERIFY2(r.err.startsWith(u"crc8-lab: "_s + message), qPrintable(r.err));
    }
};

// Needs no display. The include after it supplies the generated code for the Q_OBJECT class above.
QTEST_GUILESS_MAIN(TestSheetCli)
#include "tst_sheetcli.moc"
