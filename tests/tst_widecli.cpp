// crc8-lab's CRCs of every width as a user runs them: crc, catalogue, analyze --width,
// expected --width, and their refusals.
#include "tests/LabProgram.h"

#include <QTemporaryDir>
#include <QTest>

// Each test runs the program and compares its output with values fixed in the rows, or with a
// second run of the program. The tsv form is used nearly throughout, because its lines can be
// compared whole. The refusals are gathered in badParameters, where one check serves all the
// commands.
class TestWideCli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void crcOfEveryInput_data();
    void crcOfEveryInput();
    void catalogueAsTsv();
    void analyzeWidths_data();
    void analyzeWidths();
    void expectedWidths();
    void eightBitOutputsUnchanged();
    void badParameters_data();
    void badParameters();
};

// Most rows feed in the nine digits 123456789, the customary check input for CRCs, so the expected
// values are the published check values of the algorithms named.
void TestWideCli::crcOfEveryInput_data()
{
    QTest::addColumn<QString>("args");
    QTest::addColumn<QString>("crc");
    QTest::newRow("by name, text") << QStringLiteral("--algorithm CRC-32/ISO-HDLC --data 123456789") << QStringLiteral("CBF43926");
    QTest::newRow("name in lower case") << QStringLiteral("--algorithm crc-16/modbus --data 123456789") << QStringLiteral("4B37");
    // Without --refin, --refout and --xorout nothing is reflected and nothing is XORed in at the
    // end. Only the starting value is set here.
    QTest::newRow("by parameters") << QStringLiteral("--width 16 --poly 1021 --init FFFF --data 123456789") << QStringLiteral("29B1");
    // The same CRC as in the first row by another way: the parameters are spelt out, and the frame
    // is the nine digits as hex bytes. The 0x in front of a number and the H behind it must both
    // be accepted.
    QTest::newRow("reflected, final XOR") << QStringLiteral("--width 32 --poly 0x04C11DB7 --init FFFFFFFF --refin --refout "
                                                            "--xorout FFFFFFFFH --frame 313233343536373839")
                                          << QStringLiteral("CBF43926");
    // The polynomial is written without its x^8, so the link's word 107 becomes 07. The bytes are
    // abc, separated by commas, and give the 5F that the link appends to them.
    QTest::newRow("the link's CRC-8") << QStringLiteral("--width 8 --poly 07 --frame 61,62,63") << QStringLiteral("5F");
    // Five bits are at most 1F, so the CRC still fills two hex digits.
    QTest::newRow("width 5") << QStringLiteral("--algorithm CRC-5/USB --data 123456789") << QStringLiteral("19");
}

void TestWideCli::crcOfEveryInput()
{
    QFETCH(QString, args);
    QFETCH(QString, crc);
    const LabRun r = runLab(QStringList{QStringLiteral("crc")} + words(args) + QStringList{QStringLiteral("--format"), QStringLiteral("tsv")});
    QCOMPARE(r.exitCode, 0);
    // The tab in front makes this a check of the whole last column: a CRC with extra leading
    // digits would not match.
    QVERIFY2(r.out.endsWith(u'\t' + crc + u'\n'), qPrintable(r.out));

    // This part doesn't depend on the row and is repeated with each. The directory and its file
    // are removed when dir goes out of scope.
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("digits")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("123456789");
    // Closing writes the buffered bytes out. Without it the run could find an empty file.
    f.close();
    const LabRun file = runLab({QStringLiteral("crc"), QStringLiteral("--algorithm"), QStringLiteral("CRC-32/ISCSI"),
                                QStringLiteral("--file"), f.fileName()});
    QCOMPARE(file.exitCode, 0);
    // No --format is given, so this also fixes the first line of the default text output.
    QVERIFY(file.out.startsWith(QStringLiteral("CRC: E3069283\n")));
}

// Two entries are compared in full, one reflected and one not. The lines are searched for and not
// indexed, so the catalogue's order may change.
void TestWideCli::catalogueAsTsv()
{
    const LabRun r = runLab(words(QStringLiteral("catalogue --format tsv")));
    QCOMPARE(r.exitCode, 0);
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines[0], QStringLiteral("name\twidth\tpoly\tinit\trefin\trefout\txorout\tcheck\tresidue"));
    QVERIFY(lines.contains(QStringLiteral("CRC-32/ISO-HDLC\t32\t04C11DB7\tFFFFFFFF\ttrue\ttrue\tFFFFFFFF\tCBF43926\tDEBB20E3")));
    QVERIFY(lines.contains(QStringLiteral("CRC-8/SMBUS\t8\t07\t00\tfalse\tfalse\t00\tF4\t00")));

    const LabRun eight = runLab(words(QStringLiteral("catalogue --width 8 --format tsv")));
    QCOMPARE(eight.exitCode, 0);
    const QStringList rows = eight.out.split(u'\n', Qt::SkipEmptyParts).mid(1);
    // The count is exact: adding a CRC-8 to the catalogue means changing it here too.
    QCOMPARE(rows.size(), 20); // every CRC-8 the catalogue lists
    for (const auto &row : rows)
        QVERIFY(row.startsWith(QStringLiteral("CRC-8/")));
}

void TestWideCli::analyzeWidths_data()
{
    QTest::addColumn<QString>("args");
    QTest::addColumn<QStringList>("rows");
    // 1021 has a period of 32767 bits. Two errors that far apart cancel, so distance 4 holds only
    // while data and CRC fit in it: 32767 - 16 = 32751 data bits. The 12112 asked for lie well
    // within.
    QTest::newRow("CRC-16 1021") << QStringLiteral("--width 16 --generator 1021 --length-bits 12112")
                                 << QStringList{QStringLiteral("period\t32767"), QStringLiteral("hd2_data_bits\tany"),
                                                QStringLiteral("hd4_data_bits\t32751"), QStringLiteral("hd_at_length\t4")};
    // 40000 data bits reach past the period of 32767, so some pair of errors goes unseen and the
    // distance falls to 2.
    QTest::newRow("CRC-16 8005 past its period") << QStringLiteral("--width 16 --generator 8005 --length-bits 40000")
                                                 << QStringList{QStringLiteral("hd_at_length\t2")};
    // The same rule at width 8: the period of 07 is 127, and 127 - 8 = 119.
    QTest::newRow("width 8 as the CRC-8 analysis says") << QStringLiteral("--width 8 --generator 07")
                                                        << QStringList{QStringLiteral("hd4_data_bits\t119")};
    QTest::newRow("CRC-32 at Ethernet's length") << QStringLiteral("--width 32 --generator 04C11DB7 --length-bits 12112")
                                                 << QStringList{QStringLiteral("hd_at_length\t4")};
    // At short lengths the answer is a lower limit, and the sign in front of the 6 is part of the
    // row compared.
    QTest::newRow("CRC-32 short: six or more") << QStringLiteral("--width 32 --generator 04C11DB7 --length-bits 200")
                                               << QStringList{QStringLiteral("hd_at_length\t≥6")};
}

void TestWideCli::analyzeWidths()
{
    QFETCH(QString, args);
    QFETCH(QStringList, rows);
    const LabRun r = runLab(QStringList{QStringLiteral("analyze")} + words(args) + QStringList{QStringLiteral("--format"), QStringLiteral("tsv")});
    QCOMPARE(r.exitCode, 0);
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    // Only the rows listed must be there, others may stand beside them. contains compares whole
    // lines, so 119 would not be satisfied by 1190.
    for (const auto &row : rows)
        QVERIFY2(lines.contains(row), qPrintable(row + QStringLiteral(" in\n") + r.out));
}

void TestWideCli::expectedWidths()
{
    const LabRun r = runLab(words(QStringLiteral("expected --width 32 --generator 04C11DB7 --length-bits 2974 --format tsv")));
    QCOMPARE(r.exitCode, 0);
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    // One header, random errors of 1 to 12 bits, then bursts of 3 to 12 bits. A random row thus
    // stands at the index of its bit count, and a burst of b bits at 10 + b: the burst of 12 is
    // lines[22].
    QCOMPARE(lines.size(), 1 + 12 + 10);
    QCOMPARE(lines[0], QStringLiteral("kind\tbits\tnumerator\tdenominator\tprobability\texact"));
    QCOMPARE(lines[4], QStringLiteral("random\t4\t0\t1\t0\tyes"));      // distance 5 up to 2974 bits
    QVERIFY(lines[5].startsWith(QStringLiteral("random\t5\t")));        // 5 bits do pass there
    // The chance for 5 bits is given as an upper limit and marked so in the last column, while the
    // zero above it is exact.
    QVERIFY(lines[5].endsWith(QStringLiteral("\tbound")));
    QCOMPARE(lines[22], QStringLiteral("burst\t12\t0\t1\t0\tyes"));     // no burst within 32 bits passes

    // A 16-bit word is exact throughout: x+1 in 8005 halves every even chance.
    const LabRun s = runLab(words(QStringLiteral("expected --width 16 --generator 8005 --data-bytes 1500 --format tsv")));
    QCOMPARE(s.exitCode, 0);
    QVERIFY(!s.out.contains(QStringLiteral("bound")));
    // With its x^16 the word has four terms, so x+1 divides it and no odd number of errors can
    // pass: the chances for 1 and 3 bits are exactly zero.
    QVERIFY(s.out.contains(QStringLiteral("random\t1\t0\t1\t0\tyes\n")));
    QVERIFY(s.out.contains(QStringLiteral("random\t3\t0\t1\t0\tyes\n")));
}

void TestWideCli::eightBitOutputsUnchanged()
{
    // --width 8 reaches the same distances as the CRC-8 analysis; without --width the
    // CRC-8 commands print what they always printed.
    const LabRun plain = runLab(words(QStringLiteral("analyze -g 107 --format tsv")));
    const LabRun withLength = runLab(words(QStringLiteral("analyze -g 107 --format tsv --length-bits 200")));
    QCOMPARE(withLength.exitCode, 0);
    // The length adds one line at the end and must alter nothing before it. The distance is 2
    // because 200 data bits are more than the 119 at which distance 4 ends.
    QCOMPARE(withLength.out, plain.out + QStringLiteral("hd_at_length\t2\n"));
    const LabRun expected = runLab(words(QStringLiteral("expected -g 107 -d 3 --format tsv")));
    const LabRun wide = runLab(words(QStringLiteral("expected --width 8 -g 07 -d 3 --format tsv")));
    const QStringList a = expected.out.split(u'\n', Qt::SkipEmptyParts), b = wide.out.split(u'\n', Qt::SkipEmptyParts);
    // The sizes are compared first, since the loop below indexes both lists by the length of one.
    QCOMPARE(a.size(), b.size());
    // The headers are left out, because the wide table has one column more. In the other rows that
    // column must read yes.
    for (qsizetype i = 1; i < a.size(); ++i)
        QCOMPARE(b[i], a[i] + QStringLiteral("\tyes"));
}

void TestWideCli::badParameters_data()
{
    QTest::addColumn<QString>("args");
    QTest::addColumn<QString>("message");
    // The two ends of the range are tried through different commands, so crc and analyze must both
    // keep it and word it alike.
    QTest::newRow("width 2") << QStringLiteral("crc --width 2 --poly 1 --data a") << QStringLiteral("width must be 3 to 32, not 2");
    QTest::newRow("width 33") << QStringLiteral("analyze --width 33 -g 1") << QStringLiteral("width must be 3 to 32, not 33");
    // 107H needs nine bits. The highest term is implied by the width and must not be written.
    QTest::newRow("poly wider than the width") << QStringLiteral("crc --width 8 --poly 107 --data a")
                                               << QStringLiteral("poly 107 is wider than 8 bits");
    // The same rule, but the message names the value as this command's user knows it, generator
    // and not poly.
    QTest::newRow("generator with its top bit") << QStringLiteral("analyze --width 16 -g 11021")
                                                << QStringLiteral("generator 11021 is wider than 16 bits");
    QTest::newRow("poly not hex") << QStringLiteral("crc --width 8 --poly 0G --data a") << QStringLiteral("poly must be hex, not 0G");
    QTest::newRow("odd hex frame") << QStringLiteral("crc --algorithm CRC-8/SMBUS --frame ABC")
                                   << QStringLiteral("--frame must be hex bytes such as 6162635F: an odd number of hex digits in a byte");
    QTest::newRow("unknown algorithm") << QStringLiteral("crc --algorithm CRC-9/NOWHERE --data a")
                                       << QStringLiteral("unknown algorithm CRC-9/NOWHERE (see crc8-lab catalogue)");
    // Both describe the same polynomial, and still the pair is refused: the program doesn't look
    // whether they agree.
    QTest::newRow("name and parameters") << QStringLiteral("crc --algorithm CRC-8/SMBUS --width 8 --poly 7 --data a")
                                         << QStringLiteral("crc needs either --algorithm or --width with --poly, not both");
    QTest::newRow("no input") << QStringLiteral("crc --algorithm CRC-8/SMBUS")
                              << QStringLiteral("crc needs one of --data, --frame or --file");
    // The words after the colon are the system's own for a missing file, so this row depends on
    // the platform's wording.
    QTest::newRow("missing file") << QStringLiteral("crc --algorithm CRC-8/SMBUS --file /nonexistent/x")
                                  << QStringLiteral("cannot read /nonexistent/x: No such file or directory");
    // The limit leaves room for the CRC: 32736 + 32 = 32768 bits. The length itself isn't wrong
    // everywhere, as width 16 takes 40000 in analyzeWidths.
    QTest::newRow("wide length beyond reach") << QStringLiteral("analyze --width 32 -g 04C11DB7 --length-bits 40000")
                                              << QStringLiteral("length-bits must be 1 to 32736, not 40000");
    QTest::newRow("expected without a length") << QStringLiteral("expected --width 16 -g 1021")
                                               << QStringLiteral("expected --width needs either --data-bytes or --length-bits");
}

void TestWideCli::badParameters()
{
    QFETCH(QString, args);
    QFETCH(QString, message);
    const LabRun r = runLab(words(args));
    QCOMPARE(r.exitCode, 2);
    QCOMPARE(r.err, QStringLiteral("crc8-lab: ") + message + u'\n');
    // A refusal prints nothing to the standard output, so a script reading it never gets half a
    // table.
    QVERIFY(r.out.isEmpty());
}

QTEST_GUILESS_MAIN(TestWideCli)
#include "tst_widecli.moc"
