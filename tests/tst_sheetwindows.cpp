// The lesson-sheet windows: a student's answers reach the report at once and a reopened
// sheet goes on with it, what gives answers away is covered while the sheet is open,
// the editor's sheet survives saving and opening, and the class table marks a folder.
#include "TestSupport.h"

#include "core/SheetReport.h"
#include "forms/ClassTable.h"
#include "forms/Lab.h"
#include "forms/SheetStudent.h"
#include "forms/Startup.h"
#include "forms/lab/SheetPage.h"

#include <QDir>
#include <QFile>
#include <QSortFilterProxyModel>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using crc8::SheetKind;

namespace {
// The link's CRC, worked bit by bit here rather than taken from the code under test.
int crcOf(const QByteArray &data, int generator)
{
    int crc = 0;
    for (const char byte : data) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80) ? ((crc << 1) ^ generator) & 0xFF : (crc << 1) & 0xFF;
    }
    return crc;
}

crc8::Sheet twoItemSheet(bool hide, bool feedback)
{
    crc8::Sheet sheet;
    sheet.title = u"Week 3"_s;
    sheet.seed = 42;
    sheet.options.hideGiveaways = hide;
    sheet.options.feedback = feedback;
    crc8::SheetItem crc = crc8::defaultSheetItem(SheetKind::Crc);
    crc.generators = {0x107};
    crc.dataBytes = {2, 2};
    crc.weight = 2;
    crc.hints = {u"XOR the generator in under every leading 1"_s};
    sheet.items = {crc, crc8::defaultSheetItem(SheetKind::MissProbability)};
    return sheet;
}

QString writeSheet(const QDir &dir, const crc8::Sheet &sheet, const QString &name = u"week3.crc8sheet"_s)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(crc8::saveSheet(sheet)) < 0)
        return QString();
    return path;
}

crc8::SheetReport readReport(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return crc8::loadReport(file.readAll()).value_or(crc8::SheetReport{});
}

QString hex2(int v) { return u"%1"_s.arg(v, 2, 16, QChar(u'0')).toUpper(); }
} // namespace

class TestSheetWindows : public QObject
{
    Q_OBJECT

    std::unique_ptr<TForm1> main;
    std::unique_ptr<TFormLab> lab;
    SheetPage *page = nullptr;

    SheetStudent *open(const QString &path, const QString &student)
    {
        SheetStudent *w = page->openForStudent(path, student);
        if (w)
            w->chooseReportPath = [](const QString &) { return QString(); };
        return w;
    }

private Q_SLOTS:
    void init()
    {
        main.reset(startMainWindow());
        lab = std::make_unique<TFormLab>(nullptr);
        linkLab(lab.get(), main.get());
        page = lab->page<SheetPage>();
        QVERIFY(page);
    }

    void cleanup()
    {
        lab.reset();
        main.reset();
    }

    // Every answer is in the report file as soon as it is given, in the report's
    // notation, with the verdict shown when the sheet gives feedback.
    void answerWritesReport_data()
    {
        QTest::addColumn<QString>("typed");   // "crc" stands for the right CRC
        QTest::addColumn<bool>("feedback");
        QTest::addColumn<QString>("says");    // in the feedback line
        QTest::newRow("right") << u"crc"_s << true << u"对了"_s;
        QTest::newRow("wrong") << u"wrong"_s << true << u"不对"_s;
        QTest::newRow("not hex") << u"zz"_s << true << u"看不懂"_s;
        QTest::newRow("no feedback") << u"crc"_s << false << QString();
    }

    void answerWritesReport()
    {
        QFETCH(QString, typed);
        QFETCH(bool, feedback);
        QFETCH(QString, says);
        QTemporaryDir dir;
        const QString sheetPath = writeSheet(QDir(dir.path()), twoItemSheet(false, feedback));
        SheetStudent *w = open(sheetPath, u"Ada 7"_s);
        QVERIFY(w);
        QCOMPARE(w->reportPath(), QDir(dir.path()).filePath(u"week3-Ada_7.crc8report"_s));
        QVERIFY(QFile::exists(w->reportPath())); // written on opening: the place is known to work

        const crc8::VariantItem &item = w->variant().items[0];
        const int crc = crcOf(item.data, item.generator);
        QCOMPARE(crcOf("abc", 0x107), 0x5F);
        const QString answer = typed == u"crc"_s ? hex2(crc) : typed == u"wrong"_s ? hex2(crc ^ 1) : typed;
        QTest::keyClicks(w->EditAnswer, answer.toLower());
        w->ButtonAnswer->click();

        // Not an answer at all is sent back to be corrected, and not recorded.
        const bool counted = typed != u"zz"_s;
        const crc8::SheetReport r = readReport(w->reportPath());
        QCOMPARE(r.student, u"Ada 7"_s);
        QCOMPARE(r.answers.size(), counted ? 1 : 0);
        if (counted) {
            QCOMPARE(r.answers[0].index, 1);
            QCOMPARE(r.answers[0].answer.toString(), answer);
        }
        if (feedback) {
            QVERIFY2(w->LabelFeedback->text().contains(says), qPrintable(w->LabelFeedback->text()));
            QCOMPARE(w->current(), 1);
        } else {
            QCOMPARE(w->current(), 2); // on to the next item at once
        }
        w->close();
    }

    // The same student (spelled with blanks around) goes on where the report stopped;
    // a file of that name that is not this student's report is left as it was.
    void reopeningContinues()
    {
        QTemporaryDir dir;
        const QDir folder(dir.path());
        const QString sheetPath = writeSheet(folder, twoItemSheet(false, true));
        const QString stranger = folder.filePath(u"week3-Bo.crc8report"_s);
        QFile garbage(stranger);
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write("not a report");
        garbage.close();

        SheetStudent *w = open(sheetPath, u"Ada 7"_s);
        const crc8::VariantItem &item = w->variant().items[0];
        QTest::keyClicks(w->EditAnswer, hex2(crcOf(item.data, item.generator)));
        w->ButtonAnswer->click();
        w->ButtonHint->click();
        const QString path = w->reportPath();
        w->close();

        w = open(sheetPath, u"  Ada 7 "_s);
        QCOMPARE(w->reportPath(), path);
        QCOMPARE(w->current(), 2);
        w->ButtonPreviousClick();
        QCOMPARE(w->EditAnswer->text(), hex2(crcOf(item.data, item.generator)));
        QVERIFY(!w->ButtonAnswer->isEnabled()); // the feedback showed it: the first answer stands
        QVERIFY(w->LabelHintsTaken->text().contains(u"XOR"_s));
        w->ButtonNextClick();
        QTest::keyClicks(w->EditAnswer, u"1/2"_s);
        w->ButtonAnswer->click();
        QCOMPARE(readReport(path).answers.size(), 2);
        QCOMPARE(readReport(path).hints.size(), 1);
        w->close();

        w = open(sheetPath, u"Bo"_s);
        QCOMPARE(w->reportPath(), folder.filePath(u"week3-Bo-2.crc8report"_s));
        w->close();
        QVERIFY(garbage.open(QIODevice::ReadOnly));
        QCOMPARE(garbage.readAll(), QByteArray("not a report"));
    }

    // The folder beside the sheet goes away: the answer stays and goes where the
    // student then chooses.
    void unwritableFolderAsksForAnother()
    {
        QTemporaryDir dir, other;
        QDir folder(dir.path());
        QVERIFY(folder.mkdir(u"share"_s));
        const QString sheetPath = writeSheet(QDir(folder.filePath(u"share"_s)), twoItemSheet(false, true));
        SheetStudent *w = open(sheetPath, u"Ada"_s);
        QVERIFY(QDir(folder.filePath(u"share"_s)).removeRecursively());
        QString asked;
        const QString elsewhere = QDir(other.path()).filePath(u"mine.crc8report"_s);
        w->chooseReportPath = [&](const QString &suggested) {
            asked = suggested;
            return elsewhere;
        };
        QTest::keyClicks(w->EditAnswer, u"5F"_s);
        w->ButtonAnswer->click();
        QVERIFY(asked.endsWith(u"week3-Ada.crc8report"_s));
        QCOMPARE(w->reportPath(), elsewhere);
        QCOMPARE(readReport(elsewhere).answers.size(), 1);
        w->close();
    }

    // What would give an answer away is covered while a sheet that asks for it is
    // open, and shown again once it closes.
    void hiding_data()
    {
        QTest::addColumn<bool>("hide");
        QTest::addColumn<QStringList>("mainCovered");
        QTest::addColumn<QStringList>("labCovered");
        const QStringList crc{u"LabelCRC"_s, u"Edit2"_s, u"Edit4"_s, u"Edit5"_s, u"Edit6"_s};
        QTest::newRow("the sheet asks") << true << crc << QStringList{u"GroupExpected"_s, u"TabsCompare"_s};
        QTest::newRow("the sheet does not ask") << false << QStringList{} << QStringList{};
    }

    void hiding()
    {
        QFETCH(bool, hide);
        QFETCH(QStringList, mainCovered);
        QFETCH(QStringList, labCovered);
        QTemporaryDir dir;
        const QString sheetPath = writeSheet(QDir(dir.path()), twoItemSheet(hide, true));
        lab->show();
        main->BSendClick();
        const auto coverOf = [](QWidget *root, const QString &name) {
            QWidget *control = root->findChild<QWidget *>(name);
            QWidget *cover = root->findChild<QWidget *>(name + u"Cover"_s);
            return cover && control && cover->isVisible() && cover->geometry() == control->geometry() ? cover : nullptr;
        };
        SheetStudent *w = open(sheetPath, u"Ada"_s);
        for (int i = 0; i < lab->Tabs->count(); ++i)
            lab->Tabs->setCurrentIndex(i); // pages are covered as they come up
        for (const QString &name : mainCovered)
            QVERIFY2(coverOf(main.get(), name), qPrintable(name));
        for (const QString &name : labCovered) {
            QWidget *control = lab->findChild<QWidget *>(name);
            QVERIFY2(control, qPrintable(name));
            for (int i = 0; i < lab->Tabs->count(); ++i) {
                if (lab->Tabs->widget(i)->isAncestorOf(control))
                    lab->Tabs->setCurrentIndex(i);
            }
            QVERIFY2(coverOf(lab.get(), name), qPrintable(name));
        }
        QCOMPARE(main->findChildren<QLabel *>(u"LabelCRCCover"_s).size(), mainCovered.size() ? 1 : 0);
        QVERIFY(main->LabelCRC->text().startsWith(u"CRC="_s)); // covered, not changed
        QCOMPARE(page->ButtonPreview->isEnabled(), !hide);      // the preview gives every answer

        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(page->ButtonPreview->isEnabled());
        QCOMPARE(main->findChildren<QLabel *>(u"LabelCRCCover"_s).size(), 0);
        QCOMPARE(lab->findChildren<QLabel *>(u"GroupExpectedCover"_s).size(), 0);
    }

    // The sheet as the editor's controls make it is the sheet that the file gives back.
    void editorRoundTrip()
    {
        QTemporaryDir dir;
        page->ButtonNewClick();
        page->EditTitle->clear();
        QTest::keyClicks(page->EditTitle, u"Week 4"_s);
        page->ComboKind->setCurrentIndex(page->ComboKind->findData(u"undetected"_s));
        page->ButtonAddClick();
        QCOMPARE(page->sheet().items.size(), 2);
        page->EditGenerators->clear();
        QTest::keyClicks(page->EditGenerators, u"107 131"_s);
        page->SpinMaxK->setValue(5);
        page->SpinMinK->setValue(3);
        page->SpinWeight->setValue(4);
        page->EditHints->setPlainText(u"x+1 divides 107H\nTry G(x) itself"_s);
        page->ButtonUpClick();
        crc8::Sheet big = page->sheet();
        big.seed = crc8::kMaxSheetSeed; // the largest seed survives the spin box and an edit
        page->setSheet(big);
        QTest::keyClicks(page->EditTitle, u" 4"_s);
        const crc8::Sheet made = page->sheet();
        QCOMPARE(made.seed, crc8::kMaxSheetSeed);
        QCOMPARE(made.title, u"Week 4 4"_s);
        QCOMPARE(made.items[0].kind, SheetKind::Undetected);
        QCOMPARE(made.items[0].generators, (QList<int>{0x107, 0x131}));
        QCOMPARE(made.items[0].bits, (crc8::IntRange{3, 5}));
        QCOMPARE(made.items[0].hints.size(), 2);

        const QString path = QDir(dir.path()).filePath(u"week4.crc8sheet"_s);
        QVERIFY(page->saveTo(path));
        QVERIFY(!page->modified());
        page->ButtonNewClick();
        QVERIFY(page->openFile(path));
        QCOMPARE(page->sheet(), made);
        QCOMPARE(page->EditGenerators->text(), u"107 131"_s);

        // A file that is no sheet changes nothing and says why.
        const QString bad = QDir(dir.path()).filePath(u"bad.crc8sheet"_s);
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"format\": \"crc8sheet\"");
        file.close();
        QVERIFY(!page->openFile(bad));
        QCOMPARE(page->sheet(), made);
        QVERIFY(page->LabelFile->text().contains(u"bad.crc8sheet"_s));

        // The preview gives the variant's answers.
        page->EditPreviewStudent->setText(u"Ada"_s);
        page->ButtonPreviewClick();
        const crc8::SheetVariant v = crc8::makeVariant(made, u"Ada"_s);
        QVERIFY(page->TextPreview->toPlainText().contains(v.items[0].answerText));
    }

    // Two students' reports and a stranger in the folder: two rows, marks computed,
    // sorted by the proxy, exported as CSV.
    void classTable()
    {
        QTemporaryDir dir;
        const QDir folder(dir.path());
        const crc8::Sheet sheet = twoItemSheet(false, true);
        const QString sheetPath = writeSheet(folder, sheet);
        QFile sheetFile(sheetPath);
        QVERIFY(sheetFile.open(QIODevice::ReadOnly));
        const QByteArray bytes = sheetFile.readAll();
        const auto report = [&](const QString &student, bool right) {
            crc8::SheetReport r = crc8::newReport(sheet, bytes, student);
            const crc8::VariantItem item = crc8::makeVariant(sheet, student).items[0];
            const int crc = crcOf(item.data, item.generator);
            crc8::addAnswer(r, 1, hex2(right ? crc : crc ^ 0x10), QDateTime::currentDateTimeUtc());
            QVERIFY(crc8::writeReport(folder.filePath(u"week3-%1.crc8report"_s.arg(student.front())), r));
        };
        report(u"=Ada"_s, true);
        report(u"Bo"_s, false);
        QFile stranger(folder.filePath(u"week3-X.crc8report"_s));
        QVERIFY(stranger.open(QIODevice::WriteOnly));
        stranger.write("[]");
        stranger.close();

        ClassTableWindow *table = page->openClassTable(sheetPath);
        table->chooseFolder = [&] { return dir.path(); };
        table->ButtonOpenFolder->click();
        QCOMPARE(table->proxy()->rowCount(), 2);
        QCOMPARE(table->skipped().size(), 1);
        QVERIFY(table->LabelStatus->text().contains(u"week3-X.crc8report"_s));
        table->TableClass->sortByColumn(ClassTableModel::kTotalColumn, Qt::DescendingOrder);
        const int first = ClassTableModel::kFirstItemColumn;
        QCOMPARE(table->proxy()->index(0, 0).data().toString(), u"=Ada"_s);
        QCOMPARE(table->proxy()->index(0, first).data().toString(), u"2"_s);
        QCOMPARE(table->proxy()->index(1, first).data().toString(), u"0"_s);
        QCOMPARE(table->proxy()->index(1, first + 1).data().toString(), u"–"_s);
        table->TableClass->sortByColumn(0, Qt::DescendingOrder);
        QCOMPARE(table->proxy()->index(0, 0).data().toString(), u"Bo"_s);

        const QString csvPath = folder.filePath(u"class.csv"_s);
        QVERIFY(table->exportCsv(csvPath));
        QFile csv(csvPath);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(csv.readAll()),
                 u"student,total,item 1,item 2\nBo,0,0,0\n'=Ada,2,2,0\n"_s);
    }
};

QTEST_MAIN(TestSheetWindows)
#include "tst_sheetwindows.moc"
