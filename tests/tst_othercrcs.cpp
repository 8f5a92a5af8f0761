// The "other CRCs" page of the lab, alone: the catalogue's CRC-8s over the main window's
// data, the value finder, the init/XOR explanation on the student's frame, and the widths
// side by side with progress and Cancel.
#include "core/CrcCatalogue.h"
#include "core/WideDistance.h"
#include "forms/lab/OtherCrcsPage.h"

#include <QChartView>
#include <QTest>

using namespace crc8;

namespace {

struct Fixture {
    LabSetting setting{0x107, QByteArrayLiteral("123456789"), {4, ErrorKind::Random}};
    LabLink link;
    OtherCrcsPage page;
    explicit Fixture(int payloadBytes = 64)
    {
        link.readSetting = [this] { return setting; };
        page.setLink(&link);
        page.setPayloadBytes(payloadBytes);
        page.resize(740, 560);
        page.show();
        page.refresh(setting);
    }
    void openWidths()
    {
        page.TabsOther->setCurrentWidget(page.TabWidths);
        page.refresh(setting);
    }
};

} // namespace

class TestOtherCrcs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyCrc8OfTheData();
    void valueFinder_data();
    void valueFinder();
    void initExplainedOnTheFrame();
    void widthsSideBySide();
    void cancelLeavesNoNumberBehind();
    void findParametersInCore();
};

void TestOtherCrcs::everyCrc8OfTheData()
{
    Fixture f;
    QTableWidget *t = f.page.TableCatalogue;
    QCOMPARE(t->rowCount(), 21); // this program, then the catalogue's 20 CRC-8s
    int marked = 0;
    for (int r = 0; r < t->rowCount(); ++r) {
        const QString name = t->item(r, 0)->text();
        if (const CatalogueEntry *e = findAlgorithm(name.toStdString()))
            QCOMPARE(t->item(r, 1)->text(), QString::fromStdString(hexOfWidth(e->check, 8)) + u'H'); // "123456789"
        if (t->item(r, 0)->font().bold()) {
            ++marked;
            QVERIFY(r == 0 || name == QStringLiteral("CRC-8/SMBUS"));
        }
    }
    QCOMPARE(marked, 2);
    QCOMPARE(t->item(0, 1)->text(), QStringLiteral("F4H"));
    // Each difference has its reason.
    for (int r = 1; r < t->rowCount(); ++r) {
        const QString name = t->item(r, 0)->text(), why = t->item(r, 2)->text();
        if (name == QStringLiteral("CRC-8/ROHC")) { // 07, init FF, reflected
            QVERIFY(why.contains(QStringLiteral("FFH")));
            QVERIFY(!why.contains(QStringLiteral("多项式")));
            QCOMPARE(why.count(u'\n'), 1); // one line for each difference
        }
        if (name == QStringLiteral("CRC-8/I-432-1")) // 07, final XOR 55
            QVERIFY(why.contains(QStringLiteral("55H")));
    }
}

void TestOtherCrcs::valueFinder_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("found");
    QTest::newRow("this program") << QStringLiteral("f4") << QStringLiteral("CRC-8/SMBUS");
    QTest::newRow("init FF, reflected") << QStringLiteral("0xD0") << QStringLiteral("CRC-8/ROHC");
    QTest::newRow("CRC-32") << QStringLiteral("CBF43926") << QStringLiteral("CRC-32/ISO-HDLC");
    QTest::newRow("CRC-16 with H") << QStringLiteral("29B1h") << QStringLiteral("CRC-16/IBM-3740");
    QTest::newRow("not hex") << QStringLiteral("xyz") << QStringLiteral("xyz");
}

void TestOtherCrcs::valueFinder()
{
    QFETCH(QString, typed);
    QFETCH(QString, found);
    Fixture f;
    f.page.EditValue->setText(typed);
    QVERIFY2(f.page.LabelFound->text().contains(found), qPrintable(f.page.LabelFound->text()));
}

void TestOtherCrcs::initExplainedOnTheFrame()
{
    Fixture f;
    f.setting.data = QByteArrayLiteral("abc");
    f.page.refresh(f.setting);
    const QString text = f.page.TextInit->toPlainText();
    QVERIFY(text.contains(QStringLiteral("61 62 63")));
    QVERIFY(text.contains(QStringLiteral("00 00 61 62 63")));
    QVERIFY(text.contains(QStringLiteral("5FH"))); // the main window's CRC of "abc"
}

void TestOtherCrcs::widthsSideBySide()
{
    Fixture f;
    f.openWidths();
    QTRY_VERIFY_WITH_TIMEOUT(!f.page.busy(), 60000);
    QTableWidget *t = f.page.TableWidths;
    QCOMPARE(t->rowCount(), 5);
    // Random 4 bits at 9 data bytes: CRC-8 107H and 1021H as core/ gives them; the
    // 32-bit words catch every 4-bit error there.
    const auto eight = wideMissTable(8, 0x07, 8 * 9 + 8);
    QCOMPARE(t->item(0, 1)->text(), QString::fromStdString(eight->random[4].p.significant(4)));
    QCOMPARE(t->item(0, 2)->text(), QStringLiteral("4"));
    QCOMPARE(t->item(3, 1)->text(), QStringLiteral("0"));
    QCOMPARE(t->item(3, 2)->text(), QStringLiteral("≥6"));
    QVERIFY(f.page.findChild<QChartView *>(QStringLiteral("ChartWidths"))->chart()->series().size() > 5);
    QVERIFY(!f.page.ButtonCancel->isVisible());
}

void TestOtherCrcs::cancelLeavesNoNumberBehind()
{
    Fixture f(1500);
    f.openWidths();
    QVERIFY(f.page.busy());
    QVERIFY(f.page.ButtonCancel->isVisible());
    QTest::mouseClick(f.page.ButtonCancel, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!f.page.busy(), 30000);
    QVERIFY(f.page.LabelWidthsStatus->text().contains(QStringLiteral("已取消")));
    // Whatever was not counted says so; nothing stands in for it.
    const QTableWidget *t = f.page.TableWidths;
    QCOMPARE(t->item(3, 3)->text(), QStringLiteral("未算出"));
}

void TestOtherCrcs::findParametersInCore()
{
    // Outside the catalogue: 31H with init FF and the final XOR is no named CRC-8 but
    // a calculator may offer it.
    const QByteArray data = QByteArrayLiteral("abc");
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(data.constData());
    const CrcParams p{8, 0x31, 0xFF, false, false, 0xFF};
    const auto found = paramsGiving(bytes, 3, TableCrc(p)(bytes, 3), 100);
    QVERIFY(std::any_of(found.begin(), found.end(), [&p](const ParamsMatch &m) { return m.params == p && !m.entry; }));
    for (const auto &m : found)
        QCOMPARE(TableCrc(m.params)(bytes, 3), TableCrc(p)(bytes, 3));
}

QTEST_MAIN(TestOtherCrcs)
#include "tst_othercrcs.moc"
