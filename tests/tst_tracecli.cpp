// `crc8-lab trace` as a user runs it: the table of bit steps, the readable trace and
// its refusals.
#include "tests/LabProgram.h"
#include <QTest>

namespace {

using Run = LabRun;

// Every test gets the finished run at once: the exit code and the two output streams, kept apart
// in out and err so that a table and a refusal can't be mistaken for each other.
Run lab(const QStringList &args) { return runLab(args); }

} // namespace

// Qt Test calls each slot once for every row its _data twin adds, so a new case is normally a new
// row and no new code. The tests share no state and each starts a run of its own, so their order
// doesn't matter.
class TestTraceCli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tsvRows_data();
    void tsvRows();
    void readableTrace();
    void badArguments_data();
    void badArguments();
};

// The row count is eight steps for each byte traced, the header left out: abc is 3 bytes and 24
// rows. With --data no CRC byte is added to the trace, while a frame is traced whole, its CRC
// included. An empty firstRow or lastNext means that the case doesn't check it.
void TestTraceCli::tsvRows_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("firstRow");
    QTest::addColumn<QString>("lastNext");
    // 61H enters a zero register: 0110 0001, no feedback until its 1 reaches the top.
    QTest::newRow("data abc") << QStringList{QStringLiteral("--data"), QStringLiteral("abc")} << 24
                              << QStringLiteral("0\t7\t61\t0\t0\tC2") << QStringLiteral("5F");
    // The code page turns 中 into D6 D0, as the main window does.
    QTest::newRow("Chinese data") << QStringList{QStringLiteral("--data"), QStringLiteral("中")} << 16
                                  << QStringLiteral("0\t7\tD6\t1\t1\tAB") << QString();
    // The frame is abc with its own CRC, 5F, so the register must end at 00. Spaces between the
    // bytes and lower-case digits are accepted too.
    QTest::newRow("undamaged frame") << QStringList{QStringLiteral("--frame"), QStringLiteral("61 62 63 5f")} << 32
                                     << QStringLiteral("0\t7\t61\t0\t0\tC2") << QStringLiteral("00");
    // 5E differs from 5F in its lowest bit. The register holds 5F before the last byte, 5F ^ 5E
    // leaves 01, seven shifts take that to 80, and the eighth feeds back to 07.
    QTest::newRow("damaged frame") << QStringList{QStringLiteral("--frame"), QStringLiteral("6162635E")} << 32
                                   << QString() << QStringLiteral("07");
    // The longest frame accepted: 168 * 8 = 1344 steps. FF shifted left is FE, and the feedback
    // makes it FE ^ 07 = F9.
    QTest::newRow("168 bytes") << QStringList{QStringLiteral("--frame"), QStringLiteral("FF").repeated(168)} << 1344
                               << QStringLiteral("0\t7\tFF\t1\t1\tF9") << QString();
}

void TestTraceCli::tsvRows()
{
    QFETCH(QStringList, args);
    QFETCH(int, rows);
    QFETCH(QString, firstRow);
    QFETCH(QString, lastNext);
    const Run r = lab(QStringList{QStringLiteral("trace"), QStringLiteral("--generator"), QStringLiteral("107"),
                                  QStringLiteral("--format"), QStringLiteral("tsv")} + args);
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.err.isEmpty());
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), rows + 1);
    QCOMPARE(lines.first(), QStringLiteral("byte\tbit\tregister\ttop\tfeedback\tnext"));
    if (!firstRow.isEmpty())
        QCOMPARE(lines.at(1), firstRow);
    // section from field 5 to the end takes in whatever follows the sixth column, so a surplus
    // column fails here as well.
    if (!lastNext.isEmpty())
        QCOMPARE(lines.last().section(u'\t', 5), lastNext);
    // Each row starts where the one before ended, except where a byte is folded in.
    for (int i = 2; i < lines.size(); ++i) {
        const QStringList prev = lines.at(i - 1).split(u'\t');
        const QStringList row = lines.at(i).split(u'\t');
        QCOMPARE(row.size(), 6);
        if (row.at(1) != u"7")
            QCOMPARE(row.at(2), prev.at(5));
        // The top column is the register's highest bit before the shift: 61H is below 80H and
        // gives 0, D6H gives 1.
        QCOMPARE(row.at(3), row.at(2).toInt(nullptr, 16) >= 0x80 ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

// The digits 1 and 2 are sent as characters, 31H and 32H. The dividend is therefore 00110001
// 00110010 with eight zeros appended, and its remainder 01110010 is the 72H of the CRC line. Only
// these pieces are looked for, so the layout around them may change.
void TestTraceCli::readableTrace()
{
    const Run r = lab({QStringLiteral("trace"), QStringLiteral("-g"), QStringLiteral("107"), QStringLiteral("--data"),
                       QStringLiteral("12")});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.out.contains(QStringLiteral("CRC = 72H")), qPrintable(r.out));
    QVERIFY(r.out.contains(QStringLiteral("M(x)*x^8")));
    QVERIFY(r.out.contains(QStringLiteral("100000111 ) 001100010011001000000000")));
    QVERIFY(r.out.contains(QStringLiteral("01110010   remainder")));
}

// Each row breaks one rule and keeps the others, so that its message can come from that rule
// alone.
void TestTraceCli::badArguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    const QString g = QStringLiteral("-g");
    const QString w = QStringLiteral("107");
    const QString data = QStringLiteral("--data");
    const QString frame = QStringLiteral("--frame");
    QTest::newRow("both") << QStringList{g, w, data, QStringLiteral("a"), frame, QStringLiteral("61")}
                          << QStringLiteral("trace needs either --data or --frame, not both");
    QTest::newRow("neither") << QStringList{g, w} << QStringLiteral("trace needs either --data or --frame, not neither");
    QTest::newRow("not hex") << QStringList{g, w, frame, QStringLiteral("61 6G")}
                             << QStringLiteral("--frame must be hex bytes such as 6162635F: 'G' is not a hex digit");
    QTest::newRow("half a byte") << QStringList{g, w, frame, QStringLiteral("616")}
                                 << QStringLiteral("--frame must be hex bytes such as 6162635F: an odd number of hex digits in a byte");
    QTest::newRow("169 bytes") << QStringList{g, w, frame, QStringLiteral("00").repeated(169)}
                               << QStringLiteral("--frame takes at most 168 bytes, not 169");
    // A lone space is a separator and not a wrong digit, so the complaint is about an empty frame.
    QTest::newRow("empty frame") << QStringList{g, w, frame, QStringLiteral(" ")}
                                 << QStringLiteral("--frame is empty: there is nothing to trace");
    // One byte fewer than --frame takes, because data and its CRC byte must fit the same limit:
    // 167 + 1 = 168.
    QTest::newRow("168 data bytes") << QStringList{g, w, data, QStringLiteral("x").repeated(168)}
                                    << QStringLiteral("--data takes at most 167 code-page bytes, not 168");
    // The option is given with an empty value, which must be told apart from the option being left
    // out, as in the row "neither".
    QTest::newRow("empty data") << QStringList{g, w, data, QString()}
                                << QStringLiteral("--data is empty: there is nothing to trace");
    // This row and the next stand just outside the range, one above 1FFH and one below 100H.
    QTest::newRow("word 200H") << QStringList{g, QStringLiteral("200"), data, QStringLiteral("a")}
                               << QStringLiteral("generator word must be 100H to 1FFH, not 200");
    QTest::newRow("word FFH") << QStringList{g, QStringLiteral("FF"), data, QStringLiteral("a")}
                              << QStringLiteral("generator word must be 100H to 1FFH, not FF");
    QTest::newRow("no word") << QStringList{data, QStringLiteral("a")} << QStringLiteral("trace needs --generator");
    QTest::newRow("format csv") << QStringList{g, w, data, QStringLiteral("a"), QStringLiteral("--format"), QStringLiteral("csv")}
                                << QStringLiteral("format must be text or tsv, not csv");
}

void TestTraceCli::badArguments()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const Run r = lab(QStringList{QStringLiteral("trace")} + args);
    QCOMPARE(r.exitCode, 2);
    QVERIFY(r.out.isEmpty());
    // The whole of err is compared, so a usage text or a second message after the first would
    // fail.
    QCOMPARE(r.err, QStringLiteral("crc8-lab: ") + message + u'\n');
}

// No window is opened, so the test runs without a display.
QTEST_GUILESS_MAIN(TestTraceCli)
#include "tst_tracecli.moc"
