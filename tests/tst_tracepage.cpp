// The trace page as a student uses it: stepping forward and back, the keys, a run that
// leaves the window responsive, and a send of the main window that starts it afresh.
#include "forms/lab/TracePage.h"

#include "core/CodePage.h"
#include "core/Crc8.h"
#include "core/Listing.h"

#include <QTest>

using namespace crc8;
using namespace Qt::StringLiterals;

namespace {

// Everything the page shows of one step.
struct Shown {
    int position;
    RegisterCircuit::State circuit;
    int markColumn, markRow;
    int line;
    QString note;
    int tableRow, tableColumn;
    QString step;
    bool operator==(const Shown &) const = default;
};

Shown shown(const TracePage &p)
{
    return {p.position(), p.Circuit->state(), p.Division->markColumn(), p.Division->markRow(),
            p.Listing->current(), p.Listing->note(),
            p.Table->currentRow(), p.Table->currentColumn(), p.LabelStep->text()};
}

SendOutcome sent(const QByteArray &received)
{
    SendOutcome o;
    o.encoded = o.checked = true;
    o.received = received;
    return o;
}

} // namespace

class TestTracePage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void forwardThenBackIsTheSameState();
    void everyViewShowsTheSameStep();
    void keysStepThePage_data();
    void keysStepThePage();
    void endShowsTheEnginesCrc();
    void sendRestartsTheTrace();
    void runDoesNotBlock();
    void emptyData();

private:
    TracePage *m_page = nullptr;
    LabLink m_link;
    LabSetting m_setting;
};

void TestTracePage::init()
{
    m_setting = {kGen107, toCodePage(u"CRC 校验"_s), {}};
    m_link.readSetting = [this] { return m_setting; };
    m_page = new TracePage;
    m_page->setLink(&m_link);
    m_page->resize(740, 560);
    m_page->show();
    m_page->refresh(m_setting);
}

void TestTracePage::cleanup()
{
    delete m_page;
    m_page = nullptr;
}

// Every position reached forwards looks the same when it is reached backwards.
void TestTracePage::forwardThenBackIsTheSameState()
{
    QList<Shown> forward{shown(*m_page)};
    while (m_page->position() < m_page->lastPosition()) {
        m_page->stepBit();
        forward.append(shown(*m_page));
    }
    QCOMPARE(forward.size(), m_page->lastPosition() + 1);
    for (qsizetype i = forward.size() - 1; i > 0; --i) {
        QCOMPARE(shown(*m_page), forward.at(i));
        m_page->stepBack();
    }
    QCOMPARE(shown(*m_page), forward.front());
    m_page->stepBack(); // before the start stays at the start
    QCOMPARE(m_page->position(), 0);
}

// At every position the circuit, the division's mark, the listing's values and the
// table's entry tell of the same step of the trace.
void TestTracePage::everyViewShowsTheSameStep()
{
    const Trace &t = m_page->trace();
    for (int pos = 0; pos <= m_page->lastPosition(); ++pos) {
        m_page->toStart();
        for (int i = 0; i < pos; ++i)
            m_page->stepBit();
        const TracePoint pt = pointAt(t, pos);
        const QString where = u"position %1"_s.arg(pos);
        QVERIFY2(m_page->Circuit->state().cells == pt.reg, qPrintable(where));
        QVERIFY2(m_page->Listing->note().startsWith(u"CRC = %1H"_s.arg(pt.reg, 2, 16, QChar(u'0')).toUpper()),
                 qPrintable(where));
        // The line lit is the one the step runs, read from the listing's own text.
        const QString lit = m_page->Listing->current() >= 0
            ? byteCrcListing().at(m_page->Listing->current()).trimmed() : QString();
        const QString run = pt.line == ListingLine::XorIn ? u"CRC ^= Ch;"_s
            : pt.line == ListingLine::Shift               ? u"CRC = (CRC << 1) ^ genPoly;"_s
            : pt.line == ListingLine::Plain               ? u"CRC <<= 1;"_s
                                                          : u"void ByteCRC(unsigned int &CRC, unsigned char Ch)"_s;
        QVERIFY2(lit == run, qPrintable(where + u": "_s + lit));
        if (pt.step >= 0) {
            QVERIFY2(m_page->Division->markColumn() == pt.step, qPrintable(where));
            QVERIFY2(m_page->Division->markRow() == divisionRow(t, pt.step), qPrintable(where));
            QVERIFY2(m_page->Circuit->state().feedback == (t.steps.at(pt.step).feedback ? 1 : 0), qPrintable(where));
        }
        if (pt.byteIndex >= 0) {
            const int index = t.perByte.at(pt.byteIndex).index;
            QVERIFY2(m_page->Table->currentRow() * 16 + m_page->Table->currentColumn() == index, qPrintable(where));
        }
    }
}

void TestTracePage::keysStepThePage_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("position");
    QTest::newRow("Right twice") << QStringList{u"Right"_s, u"Right"_s} << 2;
    QTest::newRow("Right, Left") << QStringList{u"Right"_s, u"Left"_s} << 0;
    QTest::newRow("Shift+Right: a byte") << QStringList{u"Shift+Right"_s} << 9;
    QTest::newRow("Right, Shift+Right: to the byte's end") << QStringList{u"Right"_s, u"Right"_s, u"Shift+Right"_s} << 9;
    QTest::newRow("Shift+Right twice") << QStringList{u"Shift+Right"_s, u"Shift+Right"_s} << 18;
    QTest::newRow("End") << QStringList{u"End"_s} << -1;
    QTest::newRow("End, Home") << QStringList{u"End"_s, u"Home"_s} << 0;
}

void TestTracePage::keysStepThePage()
{
    QFETCH(QStringList, keys);
    QFETCH(int, position);
    QVERIFY(QTest::qWaitForWindowExposed(m_page));
    m_page->activateWindow();
    for (const QString &k : keys) {
        const QKeyCombination key = QKeySequence(k)[0];
        QTest::keyClick(m_page->Division, key.key(), key.keyboardModifiers());
    }
    QCOMPARE(m_page->position(), position < 0 ? m_page->lastPosition() : position);
}

// The sender's last register is the CRC the engine appends; the table entry of each byte
// is the register at that byte's end.
void TestTracePage::endShowsTheEnginesCrc()
{
    const auto crc = BlockCRC(reinterpret_cast<const std::uint8_t *>(m_setting.data.constData()),
                              std::int32_t(m_setting.data.size()), [] { return kGen107; });
    while (m_page->position() < m_page->lastPosition()) {
        m_page->stepByte();
        const int r = m_page->Table->currentRow(), c = m_page->Table->currentColumn();
        QCOMPARE(m_page->Table->item(r, c)->text().toInt(nullptr, 16), int(m_page->Circuit->state().cells));
    }
    QCOMPARE(int(m_page->Circuit->state().cells), int(crc));
    QVERIFY(m_page->Listing->note().startsWith(u"CRC = %1H"_s.arg(crc, 2, 16, QChar(u'0')).toUpper()));
}

// A send starts the trace afresh; the receiver traces the frame as it arrived, damaged
// or not, before any send the frame the data would make.
void TestTracePage::sendRestartsTheTrace()
{
    m_page->RadioReceiver->setChecked(true);
    const QByteArray whole = m_page->trace().bytes;
    QCOMPARE(whole.size(), m_setting.data.size() + 1);
    QCOMPARE(m_page->trace().result(), std::uint8_t(0));

    m_page->stepByte();
    m_page->stepBit();
    QByteArray damaged = whole;
    damaged[2] = char(damaged[2] ^ 0x24);
    m_page->frameSent(sent(damaged));
    m_page->refresh(m_setting);
    QCOMPARE(m_page->position(), 0);
    QCOMPARE(m_page->trace().bytes, damaged);
    QVERIFY(m_page->trace().result() != 0);

    // The same frame again is still a new send.
    m_page->stepByte();
    m_page->frameSent(sent(damaged));
    m_page->refresh(m_setting);
    QCOMPARE(m_page->position(), 0);

    // Another word restarts it too; without a send, a refresh leaves it where it is.
    m_page->stepByte();
    m_page->refresh(m_setting);
    QCOMPARE(m_page->position(), 9);
    m_setting.generator = kGen131;
    m_page->refresh(m_setting);
    QCOMPARE(m_page->position(), 0);
    QCOMPARE(m_page->trace().generator, kGen131);
}

// A run at the fastest timed speed reaches the end over many ticks, drawing between them.
void TestTracePage::runDoesNotBlock()
{
    m_page->SliderSpeed->setValue(int(std::size(TracePage::kRates)) - 1);
    m_page->toggleRun();
    QVERIFY(m_page->running());
    QVERIFY(m_page->position() < m_page->lastPosition());
    QTRY_COMPARE(m_page->position(), m_page->lastPosition());
    QVERIFY(!m_page->running());

    m_page->SliderSpeed->setValue(m_page->SliderSpeed->maximum()); // to the end at once
    m_page->toStart();
    m_page->toggleRun();
    QCOMPARE(m_page->position(), m_page->lastPosition());
}

void TestTracePage::emptyData()
{
    m_setting.data.clear();
    m_page->refresh(m_setting);
    QVERIFY(!m_page->trace().isValid());
    m_page->stepBit();
    m_page->stepByte();
    m_page->toEnd();
    QCOMPARE(m_page->position(), 0);
    QVERIFY(!m_page->ButtonBit->isEnabled());
    QVERIFY(!m_page->LabelSource->text().isEmpty());
}

QTEST_MAIN(TestTracePage)
#include "tst_tracepage.moc"
