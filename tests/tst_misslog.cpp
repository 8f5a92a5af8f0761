// The compact missed-detection log: every record reads back exactly as missRecord
// writes it, in order, with the data text stored once for a run of records.
#include "core/Hex.h"
#include "core/MissLog.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
const QString header = u"校验失败记录"_s;

struct Fields {
    QByteArray received, sent;
    QString data;
    int generator;
    crc8::ErrorKind kind;
    int errorBits, sendCount;
};

QString expected(const Fields &f)
{
    return crc8::missRecord(crc8::hexRun(f.received), crc8::hexRun(f.sent), f.data, f.generator, f.kind,
                            f.errorBits, f.sendCount);
}

void append(crc8::MissLog &log, const Fields &f)
{
    log.append(f.received, f.sent, f.data, f.generator, f.kind, f.errorBits, f.sendCount);
}

QByteArray frame(const char *bytes) { return QByteArray::fromHex(bytes); }
} // namespace

Q_DECLARE_METATYPE(Fields)

class TestMissLog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rendersAsMissRecord_data()
    {
        using crc8::ErrorKind;
        QTest::addColumn<Fields>("fields");
        const auto random = ErrorKind::Random, burst = ErrorKind::Burst;
        QTest::newRow("worked example") << Fields{frame("E2E2635F"), frame("6162635F"), u"abc"_s, 0x107, random, 4, 5};
        QTest::newRow("burst, CRC byte damaged")
            << Fields{frame("616263A0"), frame("6162635F"), u"abc"_s, 0x131, burst, 7, 12};
        QTest::newRow("data with format and list characters")
            << Fields{frame("25732C5B5D00"), frame("25732C5B5D01"), u"%s,[]\\"_s, 0x100, random, 1, 0};
        QTest::newRow("Chinese data") << Fields{frame("D7D0C0"), frame("D6D0C0"), u"中"_s, 0x1FF, random, 2, 999999};
        QTest::newRow("undamaged frame") << Fields{frame("6100"), frame("6100"), u"a"_s, 0x100, random, 2, 1};
        QTest::newRow("negative count") << Fields{frame("6200"), frame("6100"), u"a"_s, 0x100, random, 2, INT_MIN};
        QTest::newRow("frames of unequal length")
            << Fields{frame("61620000"), frame("616200"), u"ab"_s, 0x107, random, 3, 4};
        QTest::newRow("generator beyond 16 bits")
            << Fields{frame("6200"), frame("6100"), u"a"_s, 0x12345, random, 2, 4};
        QTest::newRow("bit count beyond a byte") << Fields{frame("6200"), frame("6100"), u"a"_s, 0x100, burst, 300, 4};
        QTest::newRow("empty frames") << Fields{{}, {}, QString(), 0x100, random, 0, 0};
    }

    void rendersAsMissRecord()
    {
        QFETCH(Fields, fields);
        crc8::MissLog log(header);
        append(log, fields);
        append(log, fields); // a second record, sharing the first one's text
        QCOMPARE(log.recordCount(), 2);
        QCOMPARE(log.record(0), expected(fields));
        QCOMPARE(log.line(2), expected(fields));
        QCOMPARE(log.text(), header + u'\n' + expected(fields) + u'\n' + expected(fields));
    }

    // Records come back in the order they went in, whole or in any run of lines, and
    // consecutive records of one data text and sent frame store them once.
    void keepsOrderAndSharesText()
    {
        crc8::MissLog log(header);
        QList<Fields> all;
        const QByteArray abc = frame("6162635F"), xyz = frame("78797A10");
        for (int i = 0; i < 40; ++i) {
            const bool second = i >= 20 && i < 30;
            Fields f{second ? xyz : abc, second ? xyz : abc, second ? u"xyz"_s : u"abc"_s,
                     i % 3 ? 0x107 : 0x131, i % 2 ? crc8::ErrorKind::Burst : crc8::ErrorKind::Random, 1 + i % 12, i};
            f.received[i % 4] = static_cast<char>(f.received[i % 4] ^ (1 << (i % 8)));
            if (i % 5 == 0)
                f.received[(i + 1) % 4] = static_cast<char>(f.received[(i + 1) % 4] ^ 0xFF);
            append(log, f);
            all << f;
        }
        QCOMPARE(log.sharedTexts(), 3); // abc, xyz, abc again

        QStringList lines{header};
        for (const Fields &f : all)
            lines << expected(f);
        QCOMPARE(log.lineCount(), lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i)
            QCOMPARE(log.line(i), lines[i]);
        QCOMPARE(log.text(), lines.join(u'\n'));
        QCOMPARE(log.text(0, 1), header);
        QCOMPARE(log.text(7, 25), lines.mid(7, 18).join(u'\n'));
        QCOMPARE(log.text(40, 41), lines.last());
        QCOMPARE(log.text(5, 5), QString());

        log.clear();
        QCOMPARE(log.text(), header);
        QCOMPARE(log.sharedTexts(), 0);
    }

    // A copy keeps what the log held when it was made, whatever either appends or clears.
    void copiesAreSnapshots()
    {
        const Fields a{frame("E2E2635F"), frame("6162635F"), u"abc"_s, 0x107, crc8::ErrorKind::Random, 4, 1};
        Fields b = a;
        b.sendCount = 2;
        Fields c = a;
        c.received = frame("6162E35F");
        c.sendCount = 3;

        crc8::MissLog log(header);
        append(log, a);
        const crc8::MissLog before = log;
        append(log, b);
        crc8::MissLog branch = before;
        append(branch, c); // appends where `log` already did: must not see b
        QCOMPARE(before.text(), header + u'\n' + expected(a));
        QCOMPARE(branch.text(), header + u'\n' + expected(a) + u'\n' + expected(c));
        QCOMPARE(log.text(), header + u'\n' + expected(a) + u'\n' + expected(b));

        log.clear();
        QCOMPARE(before.recordCount(), 1);
        QCOMPARE(branch.record(1), expected(c));
    }
};

QTEST_APPLESS_MAIN(TestMissLog)
#include "tst_misslog.moc"
