// The comparison page of the lab, alone: its table and ranking against core/, the words
// a student types, and its exports.
#include "chart/CompareCharts.h"
#include "core/Hex.h"
#include "core/MissTally.h"
#include "core/Ranking.h"
#include "forms/lab/ComparePage.h"

#include <QFile>
#include <QImage>
#include <QAbstractSeries>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace crc8;

namespace {

// A page on its own with the setting a main window would give it: word 131H, three data bytes and
// 4 random errors. The members' order matters: page is declared last, so it is destroyed first,
// while the link it points to and the setting still exist. The error setting takes the count first
// and the kind second, the reverse of RankBy.
struct Fixture {
    LabSetting setting{0x131, QByteArrayLiteral("abc"), {4, ErrorKind::Random}};
    LabLink link;
    ComparePage page;
    Fixture()
    {
        // The function keeps a pointer to this fixture, so a fixture must not be copied or moved.
        // It reads the setting when called, so later changes to the member are seen.
        link.readSetting = [this] { return setting; };
        page.setLink(&link);
        page.resize(740, 560);
        // Starts the computation and returns while the page is still busy. Tests that read the
        // tables must wait for settled() first.
        page.refresh(setting);
    }
    // Meant for QTRY_VERIFY, which keeps the event loop running between its attempts so that the
    // page can take its result.
    bool settled() { return !page.busy() && page.ranking().rowCount() > 0; }
};

// The models in the order of the table's rows, so that index m belongs to row 3 + m. With the
// limit of 12 bits this gives 12 random, 10 burst and 2 worst-case models, 24 in all. A change to
// the page's row order has to be made here too.
std::vector<RankBy> tableModels()
{
    std::vector<RankBy> m;
    for (int k = 1; k <= kMaxErrorBits; ++k)
        m.push_back({ErrorKind::Random, k});
    // Bursts start at 3 bits, the smallest size the ranking accepts for them.
    for (int n = 3; n <= kMaxErrorBits; ++n)
        m.push_back({ErrorKind::Burst, n});
    // Zero bits stands for the worst case over the sizes of that kind.
    m.push_back({ErrorKind::Random, 0});
    m.push_back({ErrorKind::Burst, 0});
    return m;
}

} // namespace

// Most tests build a fresh Fixture, wait until it has settled and then read the page's widgets
// directly, comparing them with values computed from the core. The last test needs no page and
// looks at the chart function alone.
class TestRankPage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tableAgreesWithCore();
    void rankingShowsTopTenAndThePresets();
    void typedWords();
    void exports_data();
    void exports();
    void exportWhileComputingWaitsForIt();
    void coincidingCurvesAreNamed_data();
    void coincidingCurvesAreNamed();
};

// The main window's word first, then the other preset; its error setting is the model.
void TestRankPage::tableAgreesWithCore()
{
    Fixture f;
    QTRY_VERIFY(f.settled());
    QCOMPARE(f.page.words(), (std::vector<int>{0x131, 0x107}));
    QCOMPARE(f.page.model(), (RankBy{ErrorKind::Random, 4}));
    QTableWidget *t = f.page.TableCompare;
    QCOMPARE(t->columnCount(), 2);
    const auto models = tableModels();
    // Three rows come before the models; distance is the first and period the second.
    QCOMPARE(t->rowCount(), 3 + int(models.size()));
    for (int c = 0; c < 2; ++c) {
        const int word = f.page.words()[std::size_t(c)];
        QCOMPARE(t->horizontalHeaderItem(c)->text(), generatorText(word));
        // The 3 is the length of the fixture's data, abc.
        const MissTable exact = missProbabilities(word, 3);
        QCOMPARE(t->item(0, c)->text(), QString::number(hammingDistance(exact)));
        QCOMPARE(t->item(1, c)->text(), QStringLiteral("127"));
        for (std::size_t m = 0; m < models.size(); ++m) {
            const Fraction p = rankValue(exact, models[m]);
            QTableWidgetItem *item = t->item(3 + int(m), c);
            // The cell is rounded to four significant digits and the tooltip holds the exact
            // fraction, so a wrong value that rounds alike still shows up in the second check.
            QCOMPARE(item->text(), QString::fromStdString(significantText(p, 4)));
            QCOMPARE(item->toolTip(), fractionText(p));
            // Marked where it is strictly the lower of the two.
            const Fraction other = rankValue(missProbabilities(f.page.words()[std::size_t(1 - c)], 3), models[m]);
            // The fractions are compared exactly, not as rounded text. On a tie neither column is
            // bold: 2-bit errors at this length are all caught by both words, so both cells hold
            // 0.
            QVERIFY2(item->font().bold() == (compare(p, other) < 0),
                     qPrintable(t->verticalHeaderItem(3 + int(m))->text() + u' ' + generatorText(word)));
        }
    }
    QVERIFY(!t->item(0, 0)->font().bold()); // the same distance: no best
}

void TestRankPage::rankingShowsTopTenAndThePresets()
{
    Fixture f;
    QTRY_VERIFY(f.settled());
    const auto ranking = rankWords(3, {ErrorKind::Random, 4});
    const RankingModel &t = f.page.ranking();
    // Reads the live model at each call, so the same function shows the new ranking after the
    // model is changed below.
    const auto text = [&t](int row, int column) { return t.index(row, column).data().toString(); };
    for (int r = 0; r < 10; ++r) {
        QCOMPARE(text(r, 0), QString::number(ranking[std::size_t(r)].rank));
        QCOMPARE(text(r, 1), generatorText(ranking[std::size_t(r)].word));
        QCOMPARE(text(r, 4), fractionText(ranking[std::size_t(r)].miss));
    }
    // The presets stand below the top ten at this length, after a gap row.
    QStringList below;
    // Rows 0 to 9 are the top ten and row 10 is the gap, so the presets start at row 11.
    for (int r = 11; r < t.rowCount(); ++r)
        below << text(r, 1) + u':' + text(r, 0);
    QStringList expected;
    // The position is found from the element's address, which needs w to be a reference into the
    // vector; a copy would break it. Position and not rank decides, since words with equal ranks
    // can fall on both sides of the cut.
    for (const auto &w : ranking)
        if ((w.word == 0x107 || w.word == 0x131) && &w - ranking.data() >= 10)
            expected << generatorText(w.word) + u':' + QString::number(w.rank);
    // If both presets reached the top ten, the next line would compare two empty lists and prove
    // nothing.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(below, expected);

    // Another model ranks again without a new computation.
    f.page.ComboModel->setCurrentIndex(f.page.ComboModel->findData(200 + 9));
    QCOMPARE(text(0, 1), generatorText(rankWords(3, {ErrorKind::Burst, 9})[0].word));
}

void TestRankPage::typedWords()
{
    Fixture f;
    QTRY_VERIFY(f.settled());
    // Words are read as hexadecimal, with or without 0x and in either case.
    f.page.ComboWord3->setCurrentText(QStringLiteral("1d5"));
    f.page.ComboWord4->setCurrentText(QStringLiteral("0x200"));
    // Setting the text from code does not send this signal, so it is sent by hand. It comes from
    // the fourth box alone, yet the word in the third must be taken too.
    Q_EMIT f.page.ComboWord4->lineEdit()->editingFinished();
    // 200H needs ten bits while the words have nine, 100H to 1FFH. It is left out and named in the
    // status, and the valid word beside it still counts.
    QCOMPARE(f.page.words(), (std::vector<int>{0x131, 0x107, 0x1D5}));
    QVERIFY(f.page.LabelStatus->text().contains(QStringLiteral("0x200")));
    // The word list changes at once, but the table gets its third column only when the new
    // computation is done, so both conditions are waited for.
    QTRY_VERIFY(!f.page.busy() && f.page.TableCompare->columnCount() == 3);
    QCOMPARE(f.page.TableCompare->horizontalHeaderItem(2)->text(), QStringLiteral("1D5H"));

    f.setting.data.clear(); // no data: curves stay, the table says why it is empty
    f.page.refresh(f.setting);
    QTRY_VERIFY(!f.page.busy());
    QCOMPARE(f.page.TableCompare->rowCount(), 0);
    QVERIFY(!f.page.LabelTable->text().isEmpty());
}

void TestRankPage::exports_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("png") << QStringLiteral("c.png");
    QTest::newRow("svg") << QStringLiteral("c.svg");
    QTest::newRow("csv") << QStringLiteral("c.csv");
    // The ending is a valid one, so the failure must come from the folder.
    QTest::newRow("missing folder") << QStringLiteral("no/such/folder/c.png");
}

void TestRankPage::exports()
{
    QFETCH(QString, name);
    Fixture f;
    QTRY_VERIFY(f.settled());
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    const bool ok = f.page.exportTo(path);
    // The prefix no/ marks the row that has to fail; a new failing row needs it too.
    QCOMPARE(ok, !name.startsWith(QStringLiteral("no/")));
    QCOMPARE(QFile::exists(path), ok);
    if (!ok) {
        // A failed export leaves no file and names the full path in the status.
        QVERIFY(f.page.LabelStatus->text().contains(path));
        return;
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    if (name.endsWith(QStringLiteral("png"))) {
        QCOMPARE(QImage::fromData(bytes).size(), QSize(900, 900));
    } else if (name.endsWith(QStringLiteral("svg"))) {
        QVERIFY(bytes.contains("<svg"));
    } else {
        const QList<QByteArray> lines = bytes.trimmed().split('\n');
        // A header and 167 lengths for each of the two words, 335 lines. Trimming first removes
        // the last line break, which would otherwise add an empty line.
        QCOMPARE(lines.size(), 1 + 2 * 167);
        QCOMPARE(lines[0], QByteArrayLiteral("model,data_bytes,word,hd,numerator,denominator,probability"));
        // Rows are grouped by word with the lengths rising, and 131H comes first. So lines[3] is
        // 131H at 3 data bytes, and random[4] is its chance of missing 4 random errors.
        const MissTable t = missProbabilities(0x131, 3);
        const Fraction p = t.random[4];
        QCOMPARE(QString::fromUtf8(lines[3]), QStringLiteral("random 4,3,131,%1,%2,%3,%4")
                                                  .arg(hammingDistance(t))
                                                  .arg(QString::fromStdString(toDecimal(p.num)),
                                                       QString::fromStdString(toDecimal(p.den)),
                                                       QString::fromStdString(significantText(p))));
    }
}

// Until the page has taken its result it is busy, and an export in that time has every
// word's numbers, not none.
void TestRankPage::exportWhileComputingWaitsForIt()
{
    Fixture f;
    // No event has been handled since the constructor, so the result cannot have been taken yet.
    // Waiting for settled() here would remove the case being tested.
    QVERIFY(f.page.busy());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("c.csv"));
    QVERIFY(f.page.exportTo(path));
    // The export itself waits for the result and leaves the page idle.
    QVERIFY(!f.page.busy());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().trimmed().split('\n').size(), 1 + 2 * 167);

    // A page closed in the middle of a computation cancels it and ends.
    auto *closed = new ComparePage;
    closed->refresh(f.setting);
    QVERIFY(closed->busy());
    // The check is that this returns without a hang or a crash.
    delete closed;
}

void TestRankPage::coincidingCurvesAreNamed_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<QStringList>("names");
    // Both words have period 127: every 2-bit error passes alike.
    QTest::newRow("2 bits: the same curve") << 2 << QStringList{QStringLiteral("107H"), QStringLiteral("131H, same as 107H")};
    // Both words at 4 bits have curves of their own, so no name is joined to another.
    QTest::newRow("4 bits: two curves") << 4 << QStringList{QStringLiteral("107H"), QStringLiteral("131H")};
}

void TestRankPage::coincidingCurvesAreNamed()
{
    QFETCH(int, bits);
    QFETCH(QStringList, names);
    const MissCurve a = missCurve(0x107), b = missCurve(0x131);
    const RankBy by{ErrorKind::Random, bits};
    // The variable hides the namespace of the same name, but a name before :: is looked up only
    // among namespaces and types, so chart::CompareChartTexts below still works. 107H is passed
    // first, so 131H is the one named as the same.
    const auto chart = chart::missByLength({&a, &b}, by);
    QStringList shown; // the names the words' series carry into the legend
    // Several series may carry one name, so each name is taken once, in the order of the chart.
    // The series for the zero row is left out since it stands for no word.
    for (QAbstractSeries *series : chart->series())
        if (!shown.contains(series->name()) && series->name() != chart::CompareChartTexts().zeroRow)
            shown << series->name();
    QVERIFY2(shown == names, qPrintable(shown.join(u'|')));
}

// The page is a widget, so this program needs a full QApplication.
QTEST_MAIN(TestRankPage)
#include "tst_rankpage.moc"
