// crc8-lab hunt as a user runs it: the error it prints really passes, and its refusals.
#include "tests/LabProgram.h"
#include "core/Crc8.h"

#include <QTest>

namespace {

using Run = LabRun;

Run lab(const QStringList &args) { return runLab(args); }

// Whether the receiver passes an encoded frame of dataBytes bytes with these bits flipped.
bool passes(int word, int dataBytes, const QStringList &positions)
{
    // The content is arbitrary: whether an error passes depends only on the flipped bits and the
    // word, so 'a' serves as well as the data of any real frame.
    QByteArray frame(dataBytes + 1, 'a');
    const auto gen = [word] { return word; };
    // The CRC is taken over the data bytes alone and then stored in the last one. Over the whole
    // undamaged frame it comes out as 0, which the final line relies on.
    frame[dataBytes] = char(crc8::BlockCRC(reinterpret_cast<const std::uint8_t *>(frame.constData()), dataBytes, gen));
    for (const QString &p : positions) {
        const int bit = p.toInt();
        frame[bit / 8] = char(frame[bit / 8] ^ (0x80 >> (bit % 8)));
    }
    return crc8::BlockCRC(reinterpret_cast<const std::uint8_t *>(frame.constData()), int(frame.size()), gen) == 0;
}

} // namespace

// Each test starts the program through lab() and judges it by exit code, output and error text.
// The printed positions are replayed with BlockCRC in passes(), so the program's word is not taken
// for it.
class TestHuntCli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tsvRowPasses_data()
    {
        QTest::addColumn<QString>("args");
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("dataBytes");
        QTest::addColumn<QString>("expected"); // the row; positions checked on their own
        // In this 32-bit frame position p is the power 31 - p, so 23, 29, 30, 31 are x^8, x^2, x
        // and 1: G(x) itself at the very end.
        QTest::newRow("107H smallest") << QStringLiteral("-g 107 -d 3") << 0x107 << 3
                                       << QStringLiteral("4\t23,29,30,31\tx^8+x^2+x+1");
        // The frame has 136 bits, so 8 and 135 stand for x^127 and 1.
        QTest::newRow("107H beyond its period") << QStringLiteral("-g 107H -d 16") << 0x107 << 16
                                                << QStringLiteral("2\t8,135\tx^127+1");
        // An empty expected row skips the exact comparison. Cell count, number of positions, order
        // and the receiver's verdict are still checked.
        QTest::newRow("131H, 6 bits") << QStringLiteral("-g 131 -d 40 --bits 6") << 0x131 << 40 << QString();
        QTest::newRow("even word") << QStringLiteral("-g 1B0 -d 2") << 0x1B0 << 2 << QString();
        QTest::newRow("100H") << QStringLiteral("-g 100 -d 1") << 0x100 << 1 << QStringLiteral("1\t15\t1");
        // Dashes fill both cells when no error of the size exists, and the program still exits
        // with 0.
        QTest::newRow("none of 3 bits") << QStringLiteral("-g 107 -d 3 --bits 3") << 0x107 << 3
                                        << QStringLiteral("3\t-\t-");
    }
    void tsvRowPasses()
    {
        QFETCH(QString, args);
        QFETCH(int, word);
        QFETCH(int, dataBytes);
        QFETCH(QString, expected);
        const Run r = lab(QStringList{QStringLiteral("hunt"), QStringLiteral("--format"), QStringLiteral("tsv")} + words(args));
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.err.isEmpty());
        const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QStringLiteral("bits\tpositions\tpolynomial"));
        if (!expected.isEmpty())
            QCOMPARE(lines[1], expected);
        const QStringList cells = lines[1].split(u'\t');
        QCOMPARE(cells.size(), 3);
        // Nothing to replay in a row without an error; splitting the dash would give one bogus
        // position.
        if (cells[1] == u"-")
            return;
        const QStringList positions = cells[1].split(u',');
        QCOMPARE(positions.size(), cells[0].toInt());
        // Compared as numbers, since as text "135" would sort before "8". Strict order also rules
        // out a repeated position, which would undo its own flip.
        for (qsizetype i = 1; i < positions.size(); ++i)
            QVERIFY(positions[i - 1].toInt() < positions[i].toInt());
        QVERIFY(passes(word, dataBytes, positions));
    }

    void textSaysWhy_data()
    {
        QTest::addColumn<QString>("args");
        QTest::addColumn<QString>("line");
        QTest::newRow("found") << QStringLiteral("-g 107 -d 3")
                               << QStringLiteral("  flipped bit positions (0 = the first bit sent): 23, 29, 30, 31");
        // The error found is G(x) unshifted, hence the quotient 1.
        QTest::newRow("quotient") << QStringLiteral("-g 107 -d 3") << QStringLiteral("  E(x) = Q(x)*G(x), Q(x) = 1, remainder 0");
        // 106H has no constant term, so x divides it and the output needs this extra line.
        QTest::newRow("even word divides E(x)*x^8") << QStringLiteral("-g 106 -d 3")
                                                    << QStringLiteral("  x divides G(x): the receiver divides E(x)*x^8");
        QTest::newRow("odd with x+1") << QStringLiteral("-g 107 -d 3 --bits 5")
                                      << QStringLiteral("No undetected error of 5 bits exists: x+1 divides G(x)");
        // Only the start of the sentence is given, because the test looks for the text anywhere in
        // the output.
        QTest::newRow("below the distance") << QStringLiteral("-g 107 -d 3 --bits 2")
                                            << QStringLiteral("No undetected error of 2 bits exists: every error of fewer than 4 bits");
    }
    void textSaysWhy()
    {
        QFETCH(QString, args);
        QFETCH(QString, line);
        const Run r = lab(QStringList{QStringLiteral("hunt")} + words(args));
        // Finding that no such error exists is a valid answer, not a failure.
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.out.contains(line), qPrintable(r.out));
    }

    void badArguments_data()
    {
        QTest::addColumn<QString>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("no word") << QStringLiteral("hunt -d 3") << QStringLiteral("hunt needs --generator");
        QTest::newRow("no length") << QStringLiteral("hunt -g 107") << QStringLiteral("hunt needs --data-bytes");
        QTest::newRow("length 168") << QStringLiteral("hunt -g 107 -d 168") << QStringLiteral("data bytes must be 1 to 167, not 168");
        QTest::newRow("bits 0") << QStringLiteral("hunt -g 107 -d 3 --bits 0") << QStringLiteral("bits must be 1 to 16, not 0");
        QTest::newRow("bits 17") << QStringLiteral("hunt -g 107 -d 3 --bits 17") << QStringLiteral("bits must be 1 to 16, not 17");
        // The value is echoed as typed, so text that is no number gets the same message as a
        // number out of range.
        QTest::newRow("bits not a number") << QStringLiteral("hunt -g 107 -d 3 --bits four")
                                           << QStringLiteral("bits must be 1 to 16, not four");
        QTest::newRow("format csv") << QStringLiteral("hunt -g 107 -d 3 --format csv")
                                    << QStringLiteral("format must be text or tsv, not csv");
    }
    void badArguments()
    {
        QFETCH(QString, args);
        QFETCH(QString, message);
        const Run r = lab(words(args));
        // A refusal exits with 2, prints nothing on standard output, so a script reading the table
        // gets no partial one, and explains itself in exactly one line on standard error.
        QCOMPARE(r.exitCode, 2);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QCOMPARE(r.err.count(u'\n'), 1);
    }
};

QTEST_APPLESS_MAIN(TestHuntCli)
#include "tst_huntcli.moc"
