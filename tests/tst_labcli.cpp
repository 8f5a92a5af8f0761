// crc8-lab as a user runs it: its outputs, its pictures and its refusals.
#include "tests/LabProgram.h"
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Run = LabRun;

// Gives the exit code and both output streams of one finished run. notUtf8() and failedWrites()
// start the program through QProcess themselves, because they need raw argument bytes, a chosen
// working folder or a redirected standard output.
Run lab(const QStringList &args) { return runLab(args); }

} // namespace

// Qt Test calls a slot once per row of the slot with the same name plus _data, so the two names
// must stay paired, and the strings in QFETCH must match the column names. The class has no
// members: each row starts its own process and makes its own scratch folder, so the order of tests
// does not matter.
class TestLabCli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void badArguments_data();
    void badArguments();
    void notUtf8_data();
    void notUtf8();
    void everyOptionOnlyOnce();
    void expectedAsTsv();
    void analyzeThePresets();
    void experimentTableIsReproducible();
    void plotPictures();
    void plotFolderCheckedFirst();
    void failedWrites_data();
    void failedWrites();
    void optionsAnywhere_data();
    void optionsAnywhere();
    void helpAndVersion();
};

void TestLabCli::badArguments_data()
{
    // A whole command line is one string here, which badArguments() splits with words().
    QTest::addColumn<QString>("args");
    QTest::addColumn<QString>("message");
    // A complete, valid command with a trailing space, so that a row can append the one option
    // under test and be refused for that alone.
    const QString exp = QStringLiteral("experiment -g 107 -d 3 -n 100 ");
    // Words are read as hexadecimal: 200 is the first value past 1FFH, and FFH in the next row is
    // the last one before 100H. The message quotes the word as it was typed, with or without its
    // H.
    QTest::newRow("word above 1FFH") << QStringLiteral("expected -g 200 -d 3")
                                      << QStringLiteral("generator word must be 100H to 1FFH, not 200");
    QTest::newRow("word below 100H") << QStringLiteral("analyze -g FFH")
                                      << QStringLiteral("generator word must be 100H to 1FFH, not FFH");
    QTest::newRow("word not hex") << QStringLiteral("analyze --generator 1x7")
                                   << QStringLiteral("generator word must be 100H to 1FFH, not 1x7");
    QTest::newRow("no word") << QStringLiteral("analyze") << QStringLiteral("analyze needs --generator");
    QTest::newRow("no data bytes") << QStringLiteral("expected -g 107") << QStringLiteral("expected needs --data-bytes");
    QTest::newRow("length 0") << QStringLiteral("expected -g 107 -d 0") << QStringLiteral("data bytes must be 1 to 167, not 0");
    // 167 is the largest accepted length, so 0 and 168 are the nearest values on either side of
    // the range.
    QTest::newRow("length 168") << QStringLiteral("experiment -g 107 --data-bytes 168")
                                << QStringLiteral("data bytes must be 1 to 167, not 168");
    QTest::newRow("zero trials") << QStringLiteral("experiment -g 107 -d 3 --trials 0")
                                 << QStringLiteral("trials must be 1 to 10^12, not 0");
    // The list of subcommands is compared as exact text, here and in the rows "no subcommand" and
    // "huge subcommand". A new subcommand must be added to all three, in the order the program
    // prints.
    QTest::newRow("unknown subcommand") << QStringLiteral("simulate -g 107")
                                        << QStringLiteral("unknown subcommand simulate (expected, analyze, experiment, trace, hunt, rank, sheet, mark, codes, crc or catalogue)");
    QTest::newRow("no subcommand") << QStringLiteral("-g 107")
                                   << QStringLiteral("missing subcommand: expected, analyze, experiment, trace, hunt, rank, sheet, mark, codes, crc or catalogue (see --help)");
    QTest::newRow("option of another subcommand") << QStringLiteral("analyze -g 107 --trials 5")
                                                  << QStringLiteral("Unknown option 'trials'.");
    // The formats depend on the subcommand: analyze refuses csv, while experiment accepts it in
    // experimentTableIsReproducible().
    QTest::newRow("format") << QStringLiteral("analyze -g 107 --format csv")
                            << QStringLiteral("format must be text or tsv, not csv");
    QTest::newRow("errors beyond 12") << exp + QStringLiteral("--errors 1-13")
                                      << QStringLiteral("errors must be a number or a range within 1-12, not 1-13");
    QTest::newRow("errors reversed") << exp + QStringLiteral("--errors 5-2")
                                     << QStringLiteral("errors must be a number or a range within 1-12, not 5-2");
    // 1-2 lies within 1-12 and so passes the check of the two rows above; it is refused because no
    // burst is shorter than 3 bits.
    QTest::newRow("bursts of 1-2 bits") << exp + QStringLiteral("--kind burst --errors 1-2")
                                        << QStringLiteral("burst errors span 3 to 12 bits; 1-2 has none");
    QTest::newRow("kind") << exp + QStringLiteral("--kind scattered")
                          << QStringLiteral("kind must be random, burst or both, not scattered");
    QTest::newRow("threads") << exp + QStringLiteral("--threads 0") << QStringLiteral("threads must be 1 to 256, not 0");
    // The -1 must be taken as the value of --seed. Read as an option of its own, it would give a
    // different message.
    QTest::newRow("seed") << exp + QStringLiteral("--seed -1")
                          << QStringLiteral("seed must be a whole number 0 to 2^64-1, not -1");
    QTest::newRow("plot file") << exp + QStringLiteral("--plot chart.jpg")
                               << QStringLiteral("the plot file must end in .png or .svg, not chart.jpg");
    // The joined form with nothing after the equals sign passes an empty value. The message puts
    // "an empty value" into words, since quoting it would leave the sentence without an end.
    QTest::newRow("empty word") << QStringLiteral("analyze --generator=")
                                << QStringLiteral("generator word must be 100H to 1FFH, not an empty value");
    QTest::newRow("empty length") << QStringLiteral("expected -g 107 --data-bytes=")
                                  << QStringLiteral("data bytes must be 1 to 167, not an empty value");
    QTest::newRow("empty format") << QStringLiteral("analyze -g 107 --format=")
                                  << QStringLiteral("format must be text or tsv, not an empty value");
    QTest::newRow("empty plot file") << exp + QStringLiteral("--plot=")
                                     << QStringLiteral("the plot file must end in .png or .svg, not an empty value");
    // Options ahead of the subcommand are judged by the subcommand that follows: --trials belongs
    // to experiment, so analyze refuses it wherever it stands.
    QTest::newRow("subcommand after an option of another")
        << QStringLiteral("--trials 5 analyze -g 107") << QStringLiteral("Unknown option 'trials'.");

    // An option given twice would quietly take one of its values.
    QTest::newRow("word twice") << QStringLiteral("trace -g 107 -g 131 --data abc")
                                << QStringLiteral("--generator is given more than once");
    // Long and short names count as one option, and so do joined and separate values. The message
    // uses the long name even where the short one was typed.
    QTest::newRow("word twice, long and short") << QStringLiteral("expected --generator=107 -d 3 -g 107")
                                                << QStringLiteral("--generator is given more than once");
    QTest::newRow("bits twice") << QStringLiteral("hunt -g 107 -d 3 --bits 4 --bits 5")
                                << QStringLiteral("--bits is given more than once");
    QTest::newRow("kind twice") << QStringLiteral("rank -d 3 --kind random --kind burst")
                                << QStringLiteral("--kind is given more than once");
    QTest::newRow("kind twice, experiment") << exp + QStringLiteral("--kind random --kind burst")
                                            << QStringLiteral("--kind is given more than once");
    // Two short flags in a single argument count as two uses.
    QTest::newRow("flag twice, run together") << exp + QStringLiteral("-qq")
                                              << QStringLiteral("--quiet is given more than once");
    // Uses before and after the subcommand's name are added together.
    QTest::newRow("flag twice, before the subcommand") << QStringLiteral("--worst rank -d 3 --worst")
                                                       << QStringLiteral("--worst is given more than once");
    // There is no subcommand either, but the repeated option is reported first.
    QTest::newRow("twice without a subcommand") << QStringLiteral("-d 3 -d 4")
                                                << QStringLiteral("--data-bytes is given more than once");

    // A value of any length is quoted by its ends, on one line.
    const QString huge(100000, u'A');
    // The expected form of a long value: its first 40 characters, three dots, its last 20 and the
    // full length. The 100000 characters stay below the 128 KiB that Linux commonly allows for one
    // argument, beyond which the program could not even be started.
    const QString cut = QString(40, u'A') + QStringLiteral("...") + QString(20, u'A')
                        + QStringLiteral(" (100000 characters)");
    QTest::newRow("huge word") << QStringLiteral("analyze -g ") + huge
                               << QStringLiteral("generator word must be 100H to 1FFH, not ") + cut;
    QTest::newRow("huge unknown option") << QStringLiteral("analyze -g 107 --") + huge
                                         << QStringLiteral("Unknown option '") + cut + QStringLiteral("'.");
    QTest::newRow("huge subcommand") << huge + QStringLiteral(" -g 107")
                                     << QStringLiteral("unknown subcommand ") + cut
                                            + QStringLiteral(" (expected, analyze, experiment, trace, hunt, rank, sheet, mark, codes, crc or catalogue)");
    QTest::newRow("huge second argument") << QStringLiteral("analyze -g 107 ") + huge
                                          << QStringLiteral("unexpected argument ") + cut;
    // A control character is shown as a four-character escape, and the limits of 40 and 20 apply
    // to the escaped text.
    const QString tab = QStringLiteral("\\x09");
    // 100 tabs and a 2 make 101 characters, counted before escaping. At the front ten escapes fill
    // the 40 places exactly; at the end four escapes and the 2 take 17 of 20, as a fifth escape
    // would need 21 and escapes are not split. The tabs do not stop the value from being read as
    // the number 2, so the burst check is the one that answers.
    QTest::newRow("huge burst range") << exp + QStringLiteral("--kind burst --errors=") + QString(100, u'\t') + u'2'
                                      << QStringLiteral("burst errors span 3 to 12 bits; ") + tab.repeated(10)
                                             + QStringLiteral("...") + tab.repeated(4)
                                             + QStringLiteral("2 (101 characters) has none");
    // This row and the one above need words() to leave line breaks and tabs inside an argument. If
    // it split there, the program would get a plain 1 and the message would differ.
    QTest::newRow("line break in a value") << QStringLiteral("analyze -g 1\n07")
                                           << QStringLiteral("generator word must be 100H to 1FFH, not 1\\x0A07");
}

void TestLabCli::badArguments()
{
    QFETCH(QString, args);
    QFETCH(QString, message);
    const Run r = lab(words(args));
    // Exit code 2 means refused arguments; failedWrites() expects 1 for output that could not be
    // written.
    QCOMPARE(r.exitCode, 2);
    // The whole of standard error is compared, so an extra line, such as a usage text, would fail
    // the row.
    QCOMPARE(r.err, QStringLiteral("crc8-lab: ") + message + QLatin1Char('\n'));
    QVERIFY(r.out.isEmpty());
}

// Bytes that are not UTF-8 cannot pass through QProcess's arguments: the shell's printf
// makes them.
void TestLabCli::notUtf8_data()
{
    // Shell text that notUtf8() appends to its exec command, not a list for words().
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("message");
    // The doubled backslashes leave \377\376 for printf, which turns these octal numbers into the
    // bytes FF and FE. The inner double quotes keep the result in one argument.
    const QString bad = QStringLiteral("\"$(printf 'ab\\377\\376')\"");
    QTest::newRow("data") << QStringLiteral("trace -g 107 --data ") + bad
                          << QStringLiteral("--data takes UTF-8 text, not ab\\xFF\\xFE");
    // When the value is joined to its option, the message quotes the whole argument, not just the
    // value. The next row shows the same for a group of short options.
    QTest::newRow("data joined") << QStringLiteral("trace -g 107 --data=") + bad
                                 << QStringLiteral("--data takes UTF-8 text, not --data=ab\\xFF\\xFE");
    QTest::newRow("short option joined") << QStringLiteral("analyze -qg") + bad
                                         << QStringLiteral("--generator takes UTF-8 text, not -qgab\\xFF\\xFE");
    QTest::newRow("plot file") << QStringLiteral("experiment -g 107 -d 3 -n 10 --plot ") + bad
                               << QStringLiteral("--plot takes UTF-8 text, not ab\\xFF\\xFE");
    // The bytes belong to no option here, so the message speaks of arguments in general.
    QTest::newRow("subcommand") << QStringLiteral("-g 107 ") + bad
                                << QStringLiteral("arguments must be UTF-8 text, not ab\\xFF\\xFE");
    // Octal 344 275 240 is E4 BD A0, one complete Chinese character, and the second 275 is a
    // continuation byte with nothing before it to continue. The message escapes all four bytes,
    // the valid character included.
    QTest::newRow("a lone continuation byte in Chinese")
        << QStringLiteral("trace -g 107 --data \"$(printf '\\344\\275\\240\\275')\"")
        << QStringLiteral("--data takes UTF-8 text, not \\xE4\\xBD\\xA0\\xBD");
}

void TestLabCli::notUtf8()
{
    QFETCH(QString, script);
    QFETCH(QString, message);
    QProcess p;
    // The argument after the script of sh -c becomes $0, so the program's path needs no quoting
    // inside the script. exec replaces the shell, which makes the exit code and the output checked
    // below the program's own.
    p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec \"$0\" ") + script,
                                        QStringLiteral(CRC8_LAB_PATH)});
    QVERIFY(p.waitForFinished(60000));
    // An exit code means something only after a normal exit, so a crash has to be ruled out first.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 2);
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()), QStringLiteral("crc8-lab: ") + message + u'\n');
    QVERIFY(p.readAllStandardOutput().isEmpty());
}

// The refusal of a repeated option is the shared parser's, so it holds for every option
// of every subcommand, as --help lists them (a value is refused only later).
void TestLabCli::everyOptionOnlyOnce()
{
    // Matches a line of the help text that begins an option: two spaces, perhaps a short name,
    // then the long name in group 1. Group 2 takes part only if a placeholder such as <word>
    // follows, which marks an option that needs a value.
    static const QRegularExpression optionLine(QStringLiteral("^  (?:-\\w, )?--([\\w-]+)( <)?"));
    const QStringList subcommands = {QStringLiteral("expected"), QStringLiteral("analyze"), QStringLiteral("experiment"),
                                     QStringLiteral("trace"), QStringLiteral("hunt"), QStringLiteral("rank")};
    int checked = 0;
    for (const QString &sub : subcommands) {
        const Run help = lab({sub, QStringLiteral("--help")});
        QCOMPARE(help.exitCode, 0);
        for (const QString &line : help.out.split(u'\n')) {
            const auto m = optionLine.match(line);
            // These names come from QCommandLineParser's own help and version options, which are
            // left out of the check.
            if (!m.hasMatch() || m.captured(1) == QStringLiteral("help") || m.captured(1) == QStringLiteral("version")
                || m.captured(1) == QStringLiteral("help-all"))
                continue;
            const QString option = QStringLiteral("--") + m.captured(1);
            // The value 1 is wrong for some options, --generator among them, and options the
            // subcommand requires may be missing as well. The expected message therefore also
            // fixes the order of checks: repetition is reported before either of these.
            const QStringList once = m.hasCaptured(2) ? QStringList{option, QStringLiteral("1")} : QStringList{option};
            const Run r = lab(QStringList{sub} + once + once);
            QCOMPARE(r.exitCode, 2);
            QCOMPARE(r.err, QStringLiteral("crc8-lab: %1 is given more than once\n").arg(option));
            ++checked;
        }
    }
    QVERIFY(checked >= 20); // the parse of --help found the options
}

void TestLabCli::expectedAsTsv()
{
    const Run r = lab(words(QStringLiteral("expected --generator 107 --data-bytes 3 --format tsv")));
    QCOMPARE(r.exitCode, 0);
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A heading, random errors of 1 to 12 bits and bursts of 3 to 12 bits. So random k stands at
    // index k and burst b at index b + 10: burst 9 is lines[19] and burst 12 is lines[22].
    QCOMPARE(lines.size(), 1 + 12 + 10);
    QCOMPARE(lines[0], QStringLiteral("kind\tbits\tnumerator\tdenominator\tprobability"));
    QCOMPARE(lines[1], QStringLiteral("random\t1\t0\t1\t0"));
    // Three data bytes and the CRC make 32 bits, which have 35960 choices of 4 positions. 284 of
    // them pass, and 284/35960 reduces to 71/8990.
    QCOMPARE(lines[4], QStringLiteral("random\t4\t71\t8990\t0.00789766407"));
    // A 9-bit burst has both ends flipped and 7 free bits between, 128 patterns, of which only
    // G(x) itself passes. At 12 bits there are 1024 patterns and 4 multiples of G(x), hence 1/256
    // below.
    QCOMPARE(lines[19], QStringLiteral("burst\t9\t1\t128\t0.0078125"));
    QCOMPARE(lines[22], QStringLiteral("burst\t12\t1\t256\t0.00390625"));

    // 100H is x^8, and the receiver divides the error times x^8, so the remainder is 0 whatever
    // was flipped.
    const Run all = lab(words(QStringLiteral("expected -g 100 -d 3 --format tsv")));
    QVERIFY(all.out.contains(QStringLiteral("random\t1\t1\t1\t1\n"))); // every damaged frame passes
}

void TestLabCli::analyzeThePresets()
{
    const Run a = lab(words(QStringLiteral("analyze --generator 107 --format tsv")));
    QCOMPARE(a.exitCode, 0);
    // The rows hang together: the period 127 is the least common multiple of the factor periods 1
    // and 127, 127 - 8 CRC bits leaves 119 data bits, and 119 bits hold 14 whole bytes. The line
    // break at the end of each string keeps a longer value from matching.
    for (const char *row : {"factors\t(x+1)(x^7+x^6+x^5+x^4+x^3+x^2+1)\n", "factor_periods\t1 127\n",
                            "divisible_by_x_plus_1\tyes\n", "period\t127\n", "check\tF4\n", "catalogue\tCRC-8/SMBUS\n",
                            "hd4_data_bits\t119\n", "hd4_data_bytes\t14\n"})
        QVERIFY2(a.out.contains(QLatin1String(row)), row);

    const Run b = lab(words(QStringLiteral("analyze --generator 131H")));
    QCOMPARE(b.exitCode, 0);
    QVERIFY(b.out.startsWith(QStringLiteral("Generator 131H = x^8+x^5+x^4+1\n"
                                            "Factors over GF(2): (x+1)(x^7+x^6+x^5+x^3+x^2+x+1)\n")));
    QVERIFY(b.out.contains(QStringLiteral("Check value (CRC of \"123456789\"): A2H")));
    QVERIFY(b.out.contains(QStringLiteral("Period: 127")));

    // The factor x has no period, shown as a dash, because x^e-1 has a constant term and x cannot
    // divide it. (x+1)^2 is x^2+1, with period 2, and x^2+x+1 divides x^3+1, with period 3.
    const Run c = lab(words(QStringLiteral("analyze -g 1B0 --format tsv"))); // x^4 (x+1)^2 (x^2+x+1)
    QCOMPARE(c.exitCode, 0);
    QVERIFY(c.out.contains(QStringLiteral("factor_periods\t- 2 3\n")));
    const Run d = lab(words(QStringLiteral("analyze -g 101"))); // (x+1)^8
    QVERIFY(d.out.contains(QStringLiteral("  (x+1)^8                        period 8\n")));
    QVERIFY(d.out.contains(QStringLiteral("Period: 8 (the least e with G dividing x^e-1); not primitive.")));
}

void TestLabCli::experimentTableIsReproducible()
{
    // The fixed seed is what makes two runs comparable. Without --kind the table holds both kinds,
    // random first.
    const QStringList args = words(QStringLiteral("experiment -g 107 -d 3 -n 20000 --errors 3-5 --seed 5 --threads 2 "
                                                  "--format csv"));
    const Run a = lab(args), b = lab(args);
    QCOMPARE(a.exitCode, 0);
    QCOMPARE(a.out, b.out);
    QVERIFY(a.err.isEmpty()); // no progress display off a terminal
    const QStringList lines = a.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A heading and three rows for each kind, 3 to 5 bits, so lines[1] is random 3 and lines[4] is
    // burst 3.
    QCOMPARE(lines.size(), 1 + 3 + 3);
    QCOMPARE(lines[0], QStringLiteral("kind,bits,trials,misses,observed,low,high,exact_numerator,exact_denominator,exact,"
                                      "inside"));
    QVERIFY(lines[1].startsWith(QStringLiteral("random,3,20000,0,0,0,"))); // x+1 catches 3 bits
    // x+1 does not explain this zero, since a 3-bit burst may flip just its two ends. It is caught
    // because its pattern has degree 2, and no multiple of a degree 8 word is that short.
    QVERIFY(lines[4].startsWith(QStringLiteral("burst,3,20000,0,0,0,")));
    // Eleven columns need ten commas, in the heading as well as in the rows.
    for (const auto &line : lines)
        QCOMPARE(line.count(QLatin1Char(',')), 10);
}

void TestLabCli::plotPictures()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString png = dir.filePath(QStringLiteral("miss.png"));
    // The capital letters check that the file name's ending is recognised in either case and still
    // selects SVG.
    const QString svg = dir.filePath(QStringLiteral("miss.SVG"));
    // The list ends with --plot, so each run just appends the file name as its value. A name added
    // as a list element does not go through words(), and spaces in the scratch path do no harm.
    const QStringList args = words(QStringLiteral("experiment -g 131 -d 20 -n 3000 --seed 1 --quiet --plot"));
    QCOMPARE(lab(args + QStringList{png}).exitCode, 0);
    QCOMPARE(lab(args + QStringList{svg}).exitCode, 0);
    QImage picture(png);
    // A picture that failed to load would have an empty size, so this also proves that the PNG can
    // be decoded.
    QCOMPARE(picture.size(), QSize(900, 600));
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains("<svg"));
    // The caption is found only while it is stored in the SVG as text, not as outlines. 21 bytes
    // are the 20 data bytes and one CRC byte.
    QVERIFY(text.contains("Generator 131H, frame 21 bytes (20 data bytes)"));

}

// A run may take minutes: a plot file that cannot be written is refused before it.
void TestLabCli::plotFolderCheckedFirst()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A folder whose name ends in .png passes the check of the ending and so reaches the check for
    // a folder.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken.png")));
    const QStringList args = words(QStringLiteral("experiment -g 131 -d 20 -n 3000 --seed 1 --quiet --plot"));
    const struct {
        QString path, message;
    } cases[] = {
        {dir.filePath(QStringLiteral("no/such/folder/miss.png")),
         QStringLiteral("the plot file cannot be written: there is no folder %1")
             .arg(dir.filePath(QStringLiteral("no/such/folder")))},
        {dir.filePath(QStringLiteral("taken.png")),
         QStringLiteral("the plot file %1 is a folder").arg(dir.filePath(QStringLiteral("taken.png")))},
    };
    for (const auto &c : cases) {
        const Run r = lab(args + QStringList{c.path});
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(r.err, QStringLiteral("crc8-lab: ") + c.message + u'\n');
        QVERIFY(r.out.isEmpty()); // nothing ran
    }
}

// A full disk: exit code 1, one line, and nothing left behind (the link still leads to
// the device, no temporary file stays in the folder).
void TestLabCli::failedWrites_data()
{
    QTest::addColumn<QString>("args");
    QTest::addColumn<QString>("target"); // linked to /dev/full in a scratch folder
    QTest::addColumn<QString>("message");
    // Unlike in badArguments_data() there is no trailing space, so the options added below start
    // with one.
    const QString exp = QStringLiteral("experiment -g 107 -d 3 -n 2000 --errors 3-4 --seed 2 --quiet");
    // The message column is compared as a beginning. For pictures it stops before the system's
    // reason, while the two rows for standard output include it.
    QTest::newRow("svg picture") << exp + QStringLiteral(" --plot x.svg") << QStringLiteral("x.svg")
                                 << QStringLiteral("crc8-lab: cannot write x.svg: ");
    QTest::newRow("png picture") << exp + QStringLiteral(" --plot x.png") << QStringLiteral("x.png")
                                 << QStringLiteral("crc8-lab: cannot write x.png: ");
    QTest::newRow("table on stdout") << QStringLiteral("expected -g 107 -d 3 --format tsv") << QString()
                                     << QStringLiteral("crc8-lab: cannot write the output: No space left on device");
    QTest::newRow("experiment on stdout") << exp + QStringLiteral(" --format csv") << QString()
                                          << QStringLiteral("crc8-lab: cannot write the output: No space left on device");
}

void TestLabCli::failedWrites()
{
    QFETCH(QString, args);
    QFETCH(QString, target);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // /dev/full accepts being opened but fails writes with "No space left on device", which
    // imitates a full disk.
    if (!target.isEmpty())
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), dir.filePath(target)));

    QProcess p;
    // The rows name the picture by a relative path, which must lead to the link in the scratch
    // folder.
    p.setWorkingDirectory(dir.path());
    // An empty target means that standard output itself is the full device. It must be set before
    // start(), and nothing can then be read back from it, which is why the results are checked
    // only for the picture rows.
    if (target.isEmpty())
        p.setStandardOutputFile(QStringLiteral("/dev/full"));
    p.start(QStringLiteral(CRC8_LAB_PATH), words(args));
    QVERIFY(p.waitForFinished(120000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    const QStringList err = QString::fromUtf8(p.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(err.size(), 1);
    QVERIFY2(err.constFirst().startsWith(message), qPrintable(err.constFirst()));

    // Hidden brings in temporary files whose names start with a dot. System is needed for the link
    // itself, because it leads to a device and QDir would otherwise leave it out.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             target.isEmpty() ? QStringList() : QStringList{target});
    if (!target.isEmpty()) {
        // Saving through a temporary file that is renamed over the target would turn the link into
        // an ordinary file.
        QCOMPARE(QFileInfo(dir.filePath(target)).symLinkTarget(), QStringLiteral("/dev/full"));
        QVERIFY(p.readAllStandardOutput().startsWith("Generator 107H")); // the results come first all the same
    }
    // With enough rights, a run could also have replaced the device behind the link, so it must
    // still exist and not be a regular file.
    QVERIFY(QFileInfo(QStringLiteral("/dev/full")).exists() && !QFileInfo(QStringLiteral("/dev/full")).isFile());
}

// Options before, between and after the subcommand's name mean the same.
void TestLabCli::optionsAnywhere_data()
{
    QTest::addColumn<QString>("usual");
    QTest::addColumn<QString>("moved");
    QTest::newRow("value option first") << QStringLiteral("analyze --generator 107 --format tsv")
                                        << QStringLiteral("--format tsv analyze --generator 107");
    QTest::newRow("short options first") << QStringLiteral("expected -g 131 -d 5")
                                         << QStringLiteral("-g 131 -d 5 expected");
    // Seed and thread count are fixed, so the two tables can be compared byte for byte. The
    // options also change places among themselves, not just around the subcommand.
    QTest::newRow("flag and joined value first")
        << QStringLiteral("experiment -g 107 -d 3 -n 500 --errors 2-3 --seed 9 --threads 1 --format csv -q")
        << QStringLiteral("-q --format=csv --seed 9 experiment -n 500 -g 107 --errors 2-3 -d 3 --threads 1");
}

void TestLabCli::optionsAnywhere()
{
    QFETCH(QString, usual);
    QFETCH(QString, moved);
    const Run a = lab(words(usual)), b = lab(words(moved));
    QCOMPARE(a.exitCode, 0);
    QCOMPARE(b.exitCode, 0);
    // Two empty outputs would be equal too, and would prove nothing.
    QVERIFY(!a.out.isEmpty());
    QCOMPARE(b.out, a.out);
    QCOMPARE(b.err, a.err);
}

void TestLabCli::helpAndVersion()
{
    // --version needs no subcommand, whereas other options without one are refused with exit code
    // 2.
    const Run v = lab({QStringLiteral("--version")});
    QCOMPARE(v.exitCode, 0);
    QVERIFY(v.out.startsWith(QStringLiteral("crc8-lab ")));
    // After a subcommand, --help lists that subcommand's options, which everyOptionOnlyOnce()
    // relies on.
    const Run h = lab({QStringLiteral("experiment"), QStringLiteral("--help")});
    QCOMPARE(h.exitCode, 0);
    QVERIFY(h.out.contains(QStringLiteral("--trials")));
    QVERIFY(h.out.contains(QStringLiteral("--plot")));
}

// Runs without a GUI application, so no display is needed; QImage can load the PNG without one.
QTEST_GUILESS_MAIN(TestLabCli)
#include "tst_labcli.moc"
