// The compact missed-detection log: every record reads back exactly as missRecord
// writes it, in order, with the data text stored once for a run of records, in the
// language installed when it is read; and it writes itself out a little at a time.
#include "core/Hex.h"
#include "core/MissLog.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <optional>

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

// The log's texts in English, as the translation file has them, while it lives.
class English : public QTranslator
{
public:
    English() { QCoreApplication::installTranslator(this); }
    ~English() override { QCoreApplication::removeTranslator(this); }
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "crc8") != 0)
            return {};
        const QString text = QString::fromUtf8(source);
        if (text == u"校验失败记录"_s)
            return u"Failed checks"_s;
        if (text == u"随机差错%1(bit),第%2次计算。"_s)
            return u"random error %1 (bit), check no. %2."_s;
        if (text == u"突发差错%1(bit),第%2次计算。"_s)
            return u"burst error %1 (bit), check no. %2."_s;
        return {};
    }
};

// A device that takes `room` bytes and refuses the rest, as a full disk does.
class FullAfter : public QBuffer
{
public:
    explicit FullAfter(qint64 room)
        : m_room(room)
    {
    }

protected:
    qint64 writeData(const char *data, qint64 length) override
    {
        const qint64 taken = std::min(length, m_room - size());
        return taken <= 0 ? -1 : QBuffer::writeData(data, taken);
    }

private:
    qint64 m_room;
};

// Records of every kind: long data, Chinese data, burst errors, a frame of the wrong
// length (kept outside the compact form) and runs sharing one data text.
crc8::MissLog mixedLog(int records)
{
    crc8::MissLog log;
    const QByteArray longSent(168, '\x64');
    for (int i = 0; i < records; ++i) {
        QByteArray received = longSent;
        received[i % 168] = static_cast<char>(received[i % 168] ^ 0x21);
        const auto kind = i % 3 ? crc8::ErrorKind::Random : crc8::ErrorKind::Burst;
        if (i % 50 == 7)
            log.append(frame("D7D0C0"), frame("D6D0C0"), u"中,[x]"_s, 0x1FF, kind, 2, i);
        else if (i % 97 == 5)
            log.append(frame("61620000"), frame("616200"), u"ab"_s, 0x107, kind, 3, i);
        else
            log.append(received, longSent, QString(167, u'd'), 0x100, kind, 1 + i % 12, i * 7919);
    }
    return log;
}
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
        // What a record is explained from reads back as well, in the compact form or not.
        for (qsizetype i : {0, 1}) {
            const crc8::MissLog::Frames f = log.frames(i);
            QCOMPARE(f.sent, fields.sent);
            QCOMPARE(f.received, fields.received);
            QCOMPARE(f.generator, fields.generator);
        }
        QVERIFY(log.frames(2).sent.isEmpty());
        QVERIFY(log.frames(-1).received.isEmpty());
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

        // Records keep their number in the whole run across clears; copies keep theirs.
        QCOMPARE(log.dropped(), 2u);
        append(log, c);
        log.clear();
        QCOMPARE(log.dropped(), 3u);
        QCOMPARE(before.dropped(), 0u);
    }

    // The same log reads in whatever language is installed when it is read: the words
    // change, the fields and their order stay, and without a translation every byte
    // is the Chinese original.
    void followsTheLanguage_data()
    {
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("english");
        QTest::newRow("random")
            << Fields{frame("E2E2635F"), frame("6162635F"), u"abc"_s, 0x107, crc8::ErrorKind::Random, 4, 24876}
            << u"E2E2635F,6162635F[abc],107H,随机差错4(bit),第24876次计算。"_s
            << u"E2E2635F,6162635F[abc],107H,random error 4 (bit), check no. 24876."_s;
        QTest::newRow("burst, data like a format")
            << Fields{frame("25F32C5B"), frame("25732C5B"), u"%1%2"_s, 0x131, crc8::ErrorKind::Burst, 12, 0}
            << u"25F32C5B,25732C5B[%1%2],131H,突发差错12(bit),第0次计算。"_s
            << u"25F32C5B,25732C5B[%1%2],131H,burst error 12 (bit), check no. 0."_s;
        QTest::newRow("outside the compact form")
            << Fields{frame("61620000"), frame("616200"), u"ab"_s, 0x107, crc8::ErrorKind::Burst, 3, 4}
            << u"61620000,616200[ab],107H,突发差错3(bit),第4次计算。"_s
            << u"61620000,616200[ab],107H,burst error 3 (bit), check no. 4."_s;
    }

    void followsTheLanguage()
    {
        QFETCH(Fields, fields);
        QFETCH(QString, chinese);
        QFETCH(QString, english);
        crc8::MissLog log;
        append(log, fields);
        crc8::MissLog ownHeader(u"Log"_s);
        append(ownHeader, fields);
        QCOMPARE(log.text(), u"校验失败记录\n"_s + chinese);
        QCOMPARE(expected(fields), chinese);
        {
            const English english_;
            QCOMPARE(log.text(), u"Failed checks\n"_s + english);
            QCOMPARE(log.line(1), english);
            QCOMPARE(expected(fields), english);
            QCOMPARE(ownHeader.line(0), u"Log"_s); // a header of its own stays as given
            QCOMPARE(log.utf8Size(), log.text().toUtf8().size());
        }
        QCOMPARE(log.text(), u"校验失败记录\n"_s + chinese);
        QCOMPARE(log.utf8Size(), log.text().toUtf8().size());
    }

    // Written out in pieces, the log is its text, a newline after every line, in UTF-8;
    // its size is known beforehand without making the text.
    void writesItsText()
    {
        for (bool inEnglish : {false, true}) {
            std::optional<English> english;
            if (inEnglish)
                english.emplace();
            const crc8::MissLog log = mixedLog(1000);
            const QByteArray whole = (log.text() + u'\n').toUtf8();
            QBuffer out;
            QVERIFY(out.open(QIODevice::WriteOnly));
            QVERIFY(log.write(out));
            QCOMPARE(out.data(), whole);
            QCOMPARE(log.utf8Size() + 1, whole.size());
        }
        crc8::MissLog empty;
        QBuffer out;
        QVERIFY(out.open(QIODevice::WriteOnly));
        QVERIFY(empty.write(out));
        QCOMPARE(out.data(), QByteArray("校验失败记录\n"));
    }

    // A device that stops taking the text, early or late, is reported, never a success.
    void writeReportsAFullDevice_data()
    {
        QTest::addColumn<qint64>("room");
        QTest::addColumn<int>("records");
        QTest::newRow("nothing fits") << qint64{0} << 10;
        QTest::newRow("the header fits") << qint64{19} << 10;
        QTest::newRow("all but the last byte") << mixedLog(600).utf8Size() << 600;
    }

    void writeReportsAFullDevice()
    {
        QFETCH(qint64, room);
        QFETCH(int, records);
        FullAfter device(room);
        QVERIFY(device.open(QIODevice::WriteOnly));
        QVERIFY(!mixedLog(records).write(device));
    }

    // Progress is told after every piece, up to the last line; false stops the writing.
    void writeReportsProgress()
    {
        const crc8::MissLog log = mixedLog(600);
        QList<qsizetype> heard;
        QBuffer out;
        QVERIFY(out.open(QIODevice::WriteOnly));
        QVERIFY(log.write(out, [&](qsizetype lines) {
            heard << lines;
            return true;
        }));
        QCOMPARE(heard, (QList<qsizetype>{256, 512, 601}));

        QBuffer stopped;
        QVERIFY(stopped.open(QIODevice::WriteOnly));
        QVERIFY(!log.write(stopped, [](qsizetype) { return false; }));
        QCOMPARE(stopped.data(), (log.text(0, 256) + u'\n').toUtf8());
    }
};

QTEST_GUILESS_MAIN(TestMissLog)
#include "tst_misslog.moc"
