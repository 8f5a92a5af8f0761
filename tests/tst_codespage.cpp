// The lab page "Parity, checksum, CRC" fed through a LabLink as the lab feeds it, and
// the main window's send with chosen flips that its "fool it" uses.
#include "ScriptedRandom.h"
#include "TestSupport.h"

#include "core/CodeSearch.h"
#include "core/SendCycle.h"
#include "forms/Unit1.h"
#include "forms/lab/CodesPage.h"

#include <QTest>

using namespace crc8;
using namespace crc8::codes;

class TestCodesPage : public QObject
{
    Q_OBJECT
    LabSetting m_setting;
    LabLink m_link;
    std::vector<std::vector<int>> m_sentDamaged;

    void waitForResults(CodesPage &page)
    {
        page.refresh(m_setting);
        QTRY_VERIFY_WITH_TIMEOUT(!page.busy() && page.computed().data == m_setting.data, 20000);
        page.refresh(m_setting);
    }

private Q_SLOTS:
    void init()
    {
        m_setting = {0x107, QByteArray("abc"), {4, ErrorKind::Random}};
        m_sentDamaged.clear();
        m_link = {};
        m_link.readSetting = [this] { return m_setting; };
        m_link.sendDamaged = [this](const std::vector<int> &p) { m_sentDamaged.push_back(p); };
    }

    // The table holds the core's chances for the main window's setting, the best marked;
    // a burst setting switches the columns to bursts.
    void tableShowsTheSetting()
    {
        CodesPage page;
        page.setLink(&m_link);
        waitForResults(page);
        QCOMPARE(page.TableChances->rowCount(), 7);
        const auto *crc8Row = page.TableChances->item(4, 1);
        QCOMPARE(crc8Row->text(), QStringLiteral("0.007898")); // 71/8990
        QVERIFY(page.TableChances->item(6, 1)->font().bold()); // crc32 misses no 4-bit error here
        QVERIFY(!page.TableChances->item(4, 1)->font().bold());
        QVERIFY(page.LabelSetting->text().contains(QStringLiteral("107H")));

        m_setting.error = {9, ErrorKind::Burst};
        page.refresh(m_setting);
        QCOMPARE(page.TableChances->item(4, 1)->text(), QStringLiteral("0.007812")); // 1/128
        m_setting.error = {0, ErrorKind::Random};
        page.refresh(m_setting);
        QCOMPARE(page.TableChances->item(4, 1)->text(), QStringLiteral("—"));
    }

    // Each code's error passes it, and the button hands that error to the main window.
    void foolItSendsTheError()
    {
        CodesPage page;
        page.setLink(&m_link);
        waitForResults(page);
        const auto &c = page.computed();
        QCOMPARE(c.fool[1], smallestMiss(sum8(), encode(sum8(), std::vector<std::uint8_t>{'a', 'b', 'c'})));
        QCOMPARE(page.TableFool->item(1, 0)->text(), QStringLiteral("2"));
        page.TableFool->selectRow(1);
        QVERIFY(page.ButtonSendFool->isEnabled());
        page.ButtonSendFool->click();
        QCOMPARE(m_sentDamaged.size(), std::size_t(1));
        QCOMPARE(m_sentDamaged[0], c.fool[1]);
        page.TableFool->selectRow(6); // crc32: nothing of up to 4 bits
        QVERIFY(!page.ButtonSendFool->isEnabled());
    }

    // Sends count per setting: parity catches every odd number of flips and no even
    // one, the CRC-8 row is the link's own verdict, and a new setting starts afresh.
    void countsWhileSending()
    {
        CodesPage page;
        page.setLink(&m_link);
        SimState state;
        const auto sendWith = [&](ErrorSetting e) {
            static std::mt19937 rng(1);
            const SendOutcome out = send(state, {QByteArray("abc"), QStringLiteral("abc"), e, [] { return kGen107; },
                                                 [](int n) { return n <= 0 ? 0 : int(rng() % unsigned(n)); }, 0, 0});
            page.frameSent(out);
            return out;
        };
        int linkCaught = 0;
        for (int i = 0; i < 200; ++i)
            linkCaught += sendWith({3, ErrorKind::Random}).passed ? 0 : 1;
        const auto &t = page.tally();
        QCOMPARE(t.counts()[0], (CodeCount{200, 200}));
        QCOMPARE(t.counts()[4], (CodeCount{200, std::uint64_t(linkCaught)}));
        QCOMPARE(t.counts()[6], (CodeCount{200, 200}));
        sendWith({2, ErrorKind::Random});
        QCOMPARE(t.counts()[0], (CodeCount{1, 0}));
        page.ButtonResetCountsClick();
        QCOMPARE(t.counts()[0], (CodeCount{0, 0}));

        // One data byte: parity's codeword has 9 bits, too few for 12 flips; it counts
        // nothing while the others go on.
        CodeTally one(7);
        one.add(QByteArray("a"), kGen107, 12, ErrorKind::Random, false);
        QCOMPARE(one.counts()[0], (CodeCount{0, 0}));
        QCOMPARE(one.counts()[1].sent, 1u);
    }

    // The main window sends with the flips given: G(x) itself on "abc" passes, shown as
    // a send shows it, but no record, no count and no frameSent.
    void mainWindowSendsChosenFlips()
    {
        TForm1 *w = startMainWindow();
        w->Edit1->setText(QStringLiteral("abc"));
        int sent = 0;
        QObject::connect(w, &TForm1::frameSent, w, [&sent] { ++sent; });
        const int misses = w->MissCount, errorBits = w->ErrorBits;
        const QString log = w->Memo1->toPlainText();
        w->sendWithFlips({0, 6, 7, 8});
        QCOMPARE(w->Edit2->text(), QStringLiteral("6162635F"));
        QCOMPARE(w->Edit5->text(), QStringLiteral("E2E2635F"));
        QCOMPARE(w->Label14->text(), QStringLiteral("ok!"));
        QCOMPARE(w->MissCount, misses);
        QCOMPARE(w->ErrorBits, errorBits);
        QCOMPARE(w->Memo1->toPlainText(), log);
        QCOMPARE(sent, 0);
        w->sendWithFlips({1, 9});
        QCOMPARE(w->Label14->text(), QStringLiteral("error!"));
        delete w;
    }
};

QTEST_MAIN(TestCodesPage)
#include "tst_codespage.moc"
