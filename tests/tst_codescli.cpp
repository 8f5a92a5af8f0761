// crc8-lab codes as a user runs it: its rows are the core's exact chances, the three
// ways of naming the data agree, and bad arguments get one line and exit code 2.
#include "tests/LabProgram.h"
#include "core/CodeChances.h"

#include <QTest>

using namespace crc8::codes;

// Runs the lab program's codes command with whole command lines and checks its exit code, standard
// output and error text. The good runs are held either against chances computed here by the core
// library or against a second run that names the same data another way. The refusals come from a
// table of argument lines, each with a fragment its message must contain. No state passes from one
// test to the next, so they can run in any order.
class TestCodesCli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rowsAreTheCoresChances();
    void frameAndDataAgree();
    void badArguments_data();
    void badArguments();
};

// The expected lines are rebuilt from the core's numbers, so a change in column order, number
// format or code label shows up here as a text difference.
void TestCodesCli::rowsAreTheCoresChances()
{
    const LabRun r = runLab(words(QStringLiteral("codes --data ab --kind burst --codes sum8,crc16:8005 --format tsv")));
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.err.isEmpty());
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    // One header line, then ten burst lengths, 3 to 12, for each of the two codes.
    QCOMPARE(lines.size(), 1 + 2 * 10);
    QCOMPARE(lines[0], QStringLiteral("code\terrors\tnumerator\tdenominator\tprobability\texact"));
    const std::vector<std::uint8_t> data{0x61, 0x62};
    int row = 1;
    // The codes stand in the same order as in --codes, because row runs on through both blocks
    // without starting again.
    for (const Code &c : {sum8(), crc(16, 0x8005)}) {
        const ChanceTable t = chances(c, encode(c, data), DataModel::Actual);
        for (int k = kMinBurst; k <= kMaxFlips; ++k, ++row) {
            const Chance &x = t.burst[static_cast<std::size_t>(k)];
            // The closing "yes" is fixed text: every burst chance in this run has to be reported
            // as exact.
            QCOMPARE(lines[row], QStringLiteral("%1\t%2\t%3\t%4\t%5\tyes")
                                     .arg(c.family == Family::Crc ? QStringLiteral("crc16:8005") : QStringLiteral("sum8"))
                                     .arg(k)
                                     .arg(QString::fromStdString(x.num.get_str()), QString::fromStdString(x.den.get_str()),
                                          QString::fromStdString(x.text())));
        }
    }
}

void TestCodesCli::frameAndDataAgree()
{
    const LabRun data = runLab(words(QStringLiteral("codes --data abc --errors 4 --format tsv")));
    // 5F is the CRC-8 of "abc" under 107H, so this frame carries the same three data bytes as the
    // run above.
    const LabRun frame = runLab(words(QStringLiteral("codes --frame 6162635F --errors 4 --format tsv")));
    QCOMPARE(data.exitCode, 0);
    QCOMPARE(frame.out, data.out);
    // The frame has 24 + 8 = 32 bits, which gives C(32, 4) = 35960 sets of four flips; 71/8990 is
    // 284/35960 in lowest terms.
    QVERIFY(data.out.contains(QStringLiteral("crc8\t4\t71\t8990\t0.00789766407\tyes")));
    // A chance of zero is reduced as well, so it prints as 0/1 and not over the number of sets.
    QVERIFY(data.out.contains(QStringLiteral("crc32\t4\t0\t1\t0\tyes")));
    const LabRun random = runLab(words(QStringLiteral("codes --data-bytes 3 --random-data --errors 5 --format tsv")));
    QCOMPARE(random.exitCode, 0);
    // Only the last column is checked: at least one row must admit to being a bound.
    QVERIFY(random.out.contains(QStringLiteral("\tbound\n")));
}

void TestCodesCli::badArguments_data()
{
    QTest::addColumn<QString>("args");
    QTest::addColumn<QString>("message");
    // Giving no source and giving two, as in the next row, must lead to the same message.
    QTest::newRow("no data") << QStringLiteral("codes") << QStringLiteral("needs one of --data");
    QTest::newRow("two sources") << QStringLiteral("codes --data a --frame 6107") << QStringLiteral("needs one of --data");
    QTest::newRow("bytes alone") << QStringLiteral("codes --data a --data-bytes 3") << QStringLiteral("go together");
    QTest::newRow("too long") << QStringLiteral("codes --data-bytes 1501 --random-data") << QStringLiteral("1 to 1500");
    // The right last byte for "abc" is 5F, so 00 makes a well-formed frame that fails its check.
    QTest::newRow("bad frame crc") << QStringLiteral("codes --frame 61626300") << QStringLiteral("not in the CRC");
    QTest::newRow("bad hex") << QStringLiteral("codes --frame 6x") << QStringLiteral("hex digit");
    QTest::newRow("burst of 2") << QStringLiteral("codes --data a --kind burst --errors 2") << QStringLiteral("3 to 12");
    QTest::newRow("13 bits") << QStringLiteral("codes --data a --errors 13") << QStringLiteral("1 to 12");
    QTest::newRow("kind") << QStringLiteral("codes --data a --kind both") << QStringLiteral("random or burst");
    QTest::newRow("unknown code") << QStringLiteral("codes --data a --codes md5") << QStringLiteral("unknown code");
    QTest::newRow("twice") << QStringLiteral("codes --data a --codes sum8,sum8") << QStringLiteral("twice");
    // The word is read as hex, and 123456H needs 21 bits.
    QTest::newRow("wide word") << QStringLiteral("codes --data a --codes crc16:123456") << QStringLiteral("16 bits");
    QTest::newRow("word on a sum") << QStringLiteral("codes --data a --codes sum8:12") << QStringLiteral("takes no word");
    QTest::newRow("format") << QStringLiteral("codes --data a --format csv") << QStringLiteral("csv");
}

// A refusal must leave standard output empty, so that a script reading the table never takes an
// error for a row.
void TestCodesCli::badArguments()
{
    QFETCH(QString, args);
    QFETCH(QString, message);
    const LabRun r = runLab(words(args));
    QCOMPARE(r.exitCode, 2);
    QVERIFY(r.out.isEmpty());
    QCOMPARE(r.err.count(u'\n'), 1);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
}

QTEST_GUILESS_MAIN(TestCodesCli)
#include "tst_codescli.moc"
