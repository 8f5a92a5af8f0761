// crc8-lab rank as a user runs it: the table it prints is the core's ranking, its text
// says where the cut falls among equal words, and it refuses bad arguments in one line.
#include "tests/LabProgram.h"
#include "core/Hex.h"
#include "core/Ranking.h"

#include <QFile>
#include <QtEndian>
#include <QTemporaryDir>
#include <QTest>

using namespace crc8;

namespace {

using Run = LabRun;

// Splits the typed command line into single arguments before the run. An argument that may itself
// hold a space, such as a temporary path, must not go through here; the plot test appends it to
// the list instead.
Run lab(const QString &args) { return runLab(words(args)); }

} // namespace

// Qt Test runs the slot whose name ends in _data first and then the slot of the same name once for
// each row it added. Each run starts from a command line and is judged by exit code, standard
// output and standard error, so a row needs no state from another.
class TestRankCli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tableIsTheCoreRanking_data();
    void tableIsTheCoreRanking();
    void textNamesTheCutAndThePresets();
    void badArguments_data();
    void badArguments();
    void plotComparesTheBestAndThePresets_data();
    void plotComparesTheBestAndThePresets();
};

void TestRankCli::tableIsTheCoreRanking_data()
{
    // Column names and types must match the QFETCH lines of the test exactly. In kind, 0 is random
    // and 1 is burst; in bits, 0 asks for the worst case over the error sizes.
    QTest::addColumn<QString>("args");
    QTest::addColumn<int>("dataBytes");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("rows");
    // Without --top the tsv table holds all 256 words.
    QTest::newRow("random 4 at 3 bytes") << QStringLiteral("-d 3 --errors 4") << 3 << 0 << 4 << 256;
    QTest::newRow("worst burst at 100 bytes, top 20") << QStringLiteral("--data-bytes 100 --kind burst --worst --top 20")
                                                      << 100 << 1 << 0 << 20;
    // No --errors and no --kind must mean the same as random with bits 0. The 300 asked for
    // exceeds the 256 words there are, so the table ends at 256 rows.
    QTest::newRow("worst random by default") << QStringLiteral("-d 167 --top 300") << 167 << 0 << 0 << 256;
}

void TestRankCli::tableIsTheCoreRanking()
{
    QFETCH(QString, args);
    QFETCH(int, dataBytes);
    QFETCH(int, kind);
    QFETCH(int, bits);
    QFETCH(int, rows);
    const Run r = lab(QStringLiteral("rank --format tsv ") + args);
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.err.isEmpty());
    // Skipping empty parts drops the piece after the last line break, so the count is the header
    // plus the rows.
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + rows);
    QCOMPARE(lines[0], QStringLiteral("rank\tword\thd\tnumerator\tdenominator\tprobability"));
    // The expected order comes from the core called in this process. The test therefore checks how
    // the program reads its arguments and prints, not whether the ranking itself is right.
    const auto ranking = rankWords(dataBytes, {kind == 0 ? ErrorKind::Random : ErrorKind::Burst, bits});
    for (int i = 0; i < rows; ++i) {
        const RankedWord &w = ranking[static_cast<std::size_t>(i)];
        // The word column has no trailing H, so chopped(1) turns 107H into 107. Numerator and
        // denominator are compared as decimal text, which keeps the check exact.
        QCOMPARE(lines[i + 1], QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6")
                                   .arg(w.rank)
                                   .arg(generatorText(w.word).chopped(1))
                                   .arg(w.distance)
                                   .arg(QString::fromStdString(toDecimal(w.miss.num)),
                                        QString::fromStdString(toDecimal(w.miss.den)),
                                        QString::fromStdString(significantText(w.miss))));
    }
    // A fixed value next to the computed ones. Three data bytes and a check byte make 32 bits,
    // which have 35960 patterns of 4 bits; 71/8990 is 284/35960 in lowest terms. The match starts
    // at the tab before the word, so it leaves the rank open.
    if (dataBytes == 3) // the same value `expected` prints for 107H
        QVERIFY(r.out.contains(QStringLiteral("\t107\t4\t71\t8990\t0.00789766407\n")));
}

void TestRankCli::textNamesTheCutAndThePresets()
{
    // Against 2-bit errors at 3 bytes 76 words catch everything at distance 4.
    const Run r = lab(QStringLiteral("rank -d 3 -e 2 --top 3"));
    // Three of the 76 equal words are printed, so 76 - 3 = 73 remain. Equal words share a rank,
    // which is why both presets stand at rank 1.
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.out.contains(QStringLiteral("    1  107H   4  0               0\n")));
    QVERIFY(r.out.contains(QStringLiteral("  ... and 73 more words share rank 1\n")));
    QVERIFY(r.out.contains(QStringLiteral("The presets: 107H rank 1, 131H rank 1 of 256.\n")));

    // Without --errors the ranking goes by the worst case, and the row ends with the error size
    // that gives it, here 4 bits. One word printed and one left over also checks the singular
    // wording.
    const Run worst = lab(QStringLiteral("rank -d 3 --top 1"));
    QVERIFY(worst.out.contains(QStringLiteral("    1  11BH   4  0.00439377086   79/17980         (4 bits)\n")));
    QVERIFY(worst.out.contains(QStringLiteral("  ... and 1 more word shares rank 1\n")));
}

void TestRankCli::badArguments_data()
{
    // The messages stand here without the program's name, which the test puts in front. Where a
    // value is refused, the message repeats it as typed.
    QTest::addColumn<QString>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("no length") << QStringLiteral("rank --worst") << QStringLiteral("rank needs --data-bytes");
    // The first length above the limit; 167 itself is accepted in the ranking test.
    QTest::newRow("length 168") << QStringLiteral("rank -d 168") << QStringLiteral("data bytes must be 1 to 167, not 168");
    QTest::newRow("length not a number") << QStringLiteral("rank -d three")
                                         << QStringLiteral("data bytes must be 1 to 167, not three");
    QTest::newRow("kind") << QStringLiteral("rank -d 3 --kind both") << QStringLiteral("kind must be random or burst, not both");
    QTest::newRow("random 13") << QStringLiteral("rank -d 3 --errors 13")
                               << QStringLiteral("random errors must be 1 to 12 bits, not 13");
    QTest::newRow("burst of 2") << QStringLiteral("rank -d 3 --kind burst --errors 2")
                                << QStringLiteral("burst errors must be 3 to 12 bits, not 2");
    // Not a number as a whole, so it is refused and quoted in full instead of being read as 1.
    QTest::newRow("a range") << QStringLiteral("rank -d 3 --errors 1-12")
                             << QStringLiteral("random errors must be 1 to 12 bits, not 1-12");
    QTest::newRow("errors and worst") << QStringLiteral("rank -d 3 --errors 4 --worst")
                                      << QStringLiteral("--errors and --worst exclude each other");
    QTest::newRow("top 0") << QStringLiteral("rank -d 3 --top 0") << QStringLiteral("top must be a whole number from 1, not 0");
    QTest::newRow("a word") << QStringLiteral("rank -d 3 -g 107") << QStringLiteral("Unknown option 'g'.");
    QTest::newRow("format") << QStringLiteral("rank -d 3 --format csv") << QStringLiteral("format must be text or tsv, not csv");
    QTest::newRow("option of experiment") << QStringLiteral("rank -d 3 --trials 5") << QStringLiteral("Unknown option 'trials'.");
    QTest::newRow("plot file") << QStringLiteral("rank -d 3 --plot words.jpg")
                               << QStringLiteral("the plot file must end in .png or .svg, not words.jpg");
    // The ending is valid here, so only the missing folder can be the reason.
    QTest::newRow("plot folder") << QStringLiteral("rank -d 3 --plot /no/such/folder/words.png")
                                 << QStringLiteral("the plot file cannot be written: there is no folder /no/such/folder");
}

void TestRankCli::badArguments()
{
    QFETCH(QString, args);
    QFETCH(QString, message);
    const Run r = lab(args);
    QCOMPARE(r.exitCode, 2);
    // The whole error text is compared, so a second line or a usage text would fail the test.
    QCOMPARE(r.err, QStringLiteral("crc8-lab: ") + message + QLatin1Char('\n'));
    // Nothing may be printed before the refusal. For the plot rows this means that the file name
    // is checked before the table goes out.
    QVERIFY(r.out.isEmpty());
}

// The chart of the two best words and the presets, over every length, as the lab
// window's comparison page draws it; the ranking is printed all the same.
void TestRankCli::plotComparesTheBestAndThePresets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("args");
    // The SVG checks below compute their two best words for random 2-bit errors, so they fit this
    // row's arguments. Another SVG row with a different model would need its own expectation.
    QTest::newRow("svg, 2-bit errors: 107H and 131H coincide") << QStringLiteral("w.svg") << QStringLiteral("--errors 2");
    QTest::newRow("png, the worst of bursts") << QStringLiteral("w.png") << QStringLiteral("--kind burst");
}

void TestRankCli::plotComparesTheBestAndThePresets()
{
    QFETCH(QString, name);
    QFETCH(QString, args);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // The path is added after the splitting, so a temporary folder with a space in its name stays
    // one argument.
    const Run r = runLab(words(QStringLiteral("rank -d 3 --top 2 --format tsv ") + args) << QStringLiteral("--plot")
                                                                                          << path);
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
    // The header and the two rows of --top 2: the plot does not replace the table.
    QCOMPARE(r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 3);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    if (name.endsWith(QStringLiteral(".png"))) {
        // The PNG header's width and height.
        QVERIFY(bytes.startsWith("\x89PNG\r\n\x1a\n") && bytes.size() > 24);
        // A PNG starts with 8 signature bytes, then 4 for the chunk length and 4 for its type, so
        // the width is at byte 16 and the height at byte 20, both big-endian. The size check above
        // keeps these reads inside the data.
        QCOMPARE(qFromBigEndian<quint32>(bytes.constData() + 16), 900u);
        QCOMPARE(qFromBigEndian<quint32>(bytes.constData() + 20), 900u);
        return;
    }
    const QString svg = QString::fromUtf8(bytes);
    const auto best = rankWords(3, {ErrorKind::Random, 2});
    // The > before the word ties the match to the start of an element's text. 107H may be one of
    // the two best already, and is then looked for twice.
    for (const QString &word : {generatorText(best[0].word), generatorText(best[1].word), QStringLiteral("107H")})
        QVERIFY2(svg.contains(QLatin1Char('>') + word), qPrintable(word));
    // The name after "same as" is left open, since it depends on which words come before 131H in
    // the chart.
    QVERIFY(svg.contains(QStringLiteral(">131H, same as ")));
}

// Creates no GUI application; the tests look only at text and files.
QTEST_GUILESS_MAIN(TestRankCli)
#include "tst_rankcli.moc"
