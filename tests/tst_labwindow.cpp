// The lab window beside the main window: expected against observed for the main
// window's setting, each miss explained, the profile following the generator panel,
// experiments that run aside and can be cancelled and exported, and where it opens.
#include "tests/ScriptedRandom.h"
#include "tests/TestSupport.h"
#include "core/Random.h"
#include "forms/Lab.h"
#include "forms/Language.h"
#include "forms/Startup.h"
#include "forms/lab/ExpectedPage.h"
#include "forms/lab/ExperimentPage.h"
#include "forms/lab/MissesPage.h"
#include "forms/lab/ProfilePage.h"
#include "forms/lab/TracePage.h"
#include "forms/About.h"
#include "forms/CDialog.h"
#include "forms/Unit2.h"
#include "forms/Unit3.h"
#include "forms/Unit4.h"
#include "core/Hex.h"
#include "core/MissExplanation.h"

#include <QChart>
#include <QChartView>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <random>

using namespace Qt::StringLiterals;

class TestLabWindow : public QObject
{
    Q_OBJECT
    TForm1 *form = nullptr;
    TFormLab *lab = nullptr;

    void useCustomWord(int word)
    {
        form->RadioButton3->click();
        const std::array<QCheckBox *, 8> terms{form->CheckBox0, form->CheckBox1, form->CheckBox2, form->CheckBox3,
                                               form->CheckBox4, form->CheckBox5, form->CheckBox6, form->CheckBox7};
        for (std::size_t k = 0; k < terms.size(); ++k)
            if (terms[k]->isChecked() != bool(word >> k & 1))
                terms[k]->click();
        QCOMPARE(form->generatorWord(), word);
    }

    // The interval of a text "... [9.1 %, 10.2 %]" as fractions, or nothing.
    static QList<double> interval(const QString &text)
    {
        static const QRegularExpression bounds(u"\\[([0-9.]+) %, ([0-9.]+) %\\]"_s);
        const auto m = bounds.match(text);
        if (!m.hasMatch())
            return {};
        return {m.captured(1).toDouble() / 100, m.captured(2).toDouble() / 100};
    }

private Q_SLOTS:
    void init()
    {
        form = startMainWindow();
        lab = new TFormLab;
        linkLab(lab, form);
    }
    void cleanup()
    {
        delete lab;
        delete form;
    }

    void expectedAgainstObserved()
    {
        // 101H = (x+1)^8 misses two flipped bits exactly 8k apart: 48 of the 496 pairs.
        useCustomWord(0x101);
        form->SBError_2bit->click();
        const QString label = form->StaticText3->text();
        lab->refresh();
        QVERIFY2(lab->expectedPage()->LabelExpected->text().contains(u"3/31"_s), qPrintable(lab->expectedPage()->LabelExpected->text()));
        QVERIFY(lab->expectedPage()->LabelExpected->text().contains(u"9.677 %"_s));
        QCOMPARE(form->StaticText3->text(), label); // reading the word wrote nothing

        crc8::seedRandom(2024);
        form->randomSource = crc8::random;
        for (int i = 0; i < 3000; ++i)
            form->BSendClick();
        lab->refresh();
        QVERIFY2(lab->expectedPage()->LabelSends->text().contains(u"3000"_s), qPrintable(lab->expectedPage()->LabelSends->text()));
        const QList<double> in = interval(lab->expectedPage()->LabelInterval->text());
        QCOMPARE(in.size(), 2);
        QVERIFY2(in[0] <= 3.0 / 31 && 3.0 / 31 <= in[1], qPrintable(lab->expectedPage()->LabelInterval->text()));

        // Sends of another setting count apart: back to the first, the counts are still there.
        form->SBError_1bit->click();
        form->BSendClick();
        lab->refresh();
        QVERIFY(!lab->expectedPage()->LabelSends->text().contains(u"3000"_s));
        form->SBError_2bit->click();
        lab->refresh();
        QVERIFY(lab->expectedPage()->LabelSends->text().contains(u"3000"_s));
        lab->expectedPage()->ButtonResetCounts->click();
        QVERIFY(lab->expectedPage()->LabelSends->text().isEmpty() || !lab->expectedPage()->LabelSends->text().contains(u"3000"_s));
    }

    void plainWordsWhereThereIsNoNumber_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("errors");
        QTest::addColumn<QString>("says");
        QTest::newRow("no errors") << u"abc"_s << false << u"“无”"_s;
        QTest::newRow("empty data") << QString() << true << u"数据为空"_s;
    }

    void plainWordsWhereThereIsNoNumber()
    {
        QFETCH(QString, data);
        QFETCH(bool, errors);
        QFETCH(QString, says);
        form->Edit1->setText(data);
        if (errors)
            form->SBError_3bit->click();
        lab->refresh();
        QVERIFY2(lab->expectedPage()->LabelExpected->text().contains(says), qPrintable(lab->expectedPage()->LabelExpected->text()));
        QVERIFY(!lab->expectedPage()->LabelExpected->text().contains(u'%'));
        QVERIFY(lab->expectedPage()->LabelObserved->text().isEmpty());
    }

    void eachMissExplained()
    {
        form->SBError_4bit->click();
        form->randomSource = script({0, 6, 7, 8, 0, 1, 2, 3});
        form->BSendClick(); // E2 E2 63 5F: a miss
        form->BSendClick(); // caught
        lab->refresh();
        QCOMPARE(lab->missesPage()->ListMisses->model()->rowCount(), 1);
        const QString record = form->Memo1->toPlainText().split(u'\n').last();
        QCOMPARE(lab->missesPage()->ListMisses->model()->index(0, 0).data().toString(), record);
        const QString text = lab->missesPage()->TextExplain->toPlainText();
        for (const QString &line : {u"E(x) = x^31+x^25+x^24+x^23"_s, u"Q(x) = x^23"_s, u"R(x) = 0"_s,
                                    u"11100010 11100010 01100011 01011111"_s})
            QVERIFY2(text.contains(line), qPrintable(line + u"\n---\n"_s + text));

        // A later miss follows; picking the earlier record explains that one instead.
        form->SBError_12bit->click();
        form->RadioButton5->click();
        useCustomWord(0x100); // every damaged frame passes
        form->BSendClick();
        lab->refresh();
        QCOMPARE(lab->missesPage()->ListMisses->model()->rowCount(), 2);
        QVERIFY(lab->missesPage()->TextExplain->toPlainText().contains(u"x^8"_s));
        QVERIFY(!lab->missesPage()->TextExplain->toPlainText().contains(u"Q(x) = x^23\n"_s));
        lab->missesPage()->ListMisses->setCurrentIndex(lab->missesPage()->ListMisses->model()->index(0, 0));
        QVERIFY(!lab->missesPage()->CheckFollow->isChecked());
        QVERIFY(lab->missesPage()->TextExplain->toPlainText().contains(u"Q(x) = x^23"_s));
        form->BSendClick();
        lab->refresh();
        QVERIFY(lab->missesPage()->TextExplain->toPlainText().contains(u"Q(x) = x^23"_s)); // stays on the pick
    }

    void explanationKeepsItsPlace()
    {
        MissesPage *page = lab->missesPage();
        QVERIFY2(page->TextExplain->toPlainText().contains(u"还没有漏检"_s), "the hint shows before any miss");

        useCustomWord(0x100); // every damaged frame passes
        form->SBError_12bit->click();
        form->BSendClick();
        lab->refresh();
        const QString first = page->TextExplain->toPlainText();
        QVERIFY(first.contains(u"Q(x)"_s));

        // Cleared, the page keeps the record it explained, and the reader's place in it,
        // while new misses keep arriving.
        page->CheckFollow->setChecked(false);
        QCOMPARE(page->ListMisses->currentIndex().row(), 0);
        page->TextExplain->resize(300, 80);
        QScrollBar *bar = page->TextExplain->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        for (int i = 0; i < 5; ++i) {
            form->BSendClick();
            lab->refresh();
        }
        QCOMPARE(page->ListMisses->model()->rowCount(), 6);
        QCOMPARE(page->TextExplain->toPlainText(), first);
        QCOMPARE(bar->value(), bar->maximum());
    }

    void profileFollowsThePanel()
    {
        lab->refresh();
        QVERIFY(lab->profilePage()->TextProfile->toPlainText().contains(u"107H"_s));
        QVERIFY(lab->profilePage()->TextProfile->toPlainText().contains(u"CRC-8/SMBUS"_s));
        useCustomWord(0x131);
        lab->refresh();
        const QString text = lab->profilePage()->TextProfile->toPlainText();
        QVERIFY(text.contains(u"131H"_s));
        QVERIFY(text.contains(u"(x+1)(x^7+x^6+x^5+x^3+x^2+x+1)"_s));
        QVERIFY(text.contains(u"A2H"_s));
    }

    void experimentRunsAsideAndCancels()
    {
        lab->show();
        QVERIFY(QTest::qWaitForWindowExposed(lab));
        lab->experimentPage()->ComboTrials->setCurrentIndex(lab->experimentPage()->ComboTrials->count() - 1); // 10 000 000 per point
        lab->experimentPage()->runThreads = 1; // on many cores the run would end before the checks below
        lab->experimentPage()->ButtonRun->click();
        QVERIFY(lab->experimentPage()->experimentRunning());
        QVERIFY(lab->experimentPage()->ButtonCancel->isEnabled());
        QVERIFY(!lab->experimentPage()->ButtonRun->isEnabled());

        // The window answers while it runs: a page switch and a click take effect at once.
        QTest::qWait(3 * TFormLab::kRefreshMs);
        lab->Tabs->setCurrentIndex(1);
        QTest::mouseClick(lab->missesPage()->CheckFollow, Qt::LeftButton);
        QVERIFY(!lab->missesPage()->CheckFollow->isChecked());
        QVERIFY(lab->experimentPage()->experimentRunning());

        lab->experimentPage()->ButtonCancel->click();
        QTRY_VERIFY_WITH_TIMEOUT(!lab->experimentPage()->experimentRunning(), 20000);
        QVERIFY(lab->experimentPage()->lastExperiment().cancelled);
        QVERIFY(lab->experimentPage()->ButtonRun->isEnabled());
        QVERIFY(!lab->experimentPage()->ButtonCancel->isEnabled());
        QVERIFY(lab->experimentPage()->LabelStatus->text().contains(u"取消"_s));
        lab->experimentPage()->runThreads = 0;
    }

    void experimentExported()
    {
        lab->show();
        lab->experimentPage()->ComboTrials->setCurrentIndex(0);
        lab->experimentPage()->ComboKind->setCurrentIndex(1); // bursts
        lab->experimentPage()->SpinFrom->setValue(8);
        lab->experimentPage()->SpinTo->setValue(10);
        lab->experimentPage()->ButtonRun->click();
        QTRY_VERIFY_WITH_TIMEOUT(!lab->experimentPage()->experimentRunning(), 20000);
        const crc8::ExperimentResult &r = lab->experimentPage()->lastExperiment();
        QVERIFY(!r.cancelled);
        QCOMPARE(r.outcomes.size(), 3u);
        QCOMPARE(r.generator, 0x107);
        QCOMPARE(r.dataBytes, 3);
        QVERIFY(!lab->experimentPage()->ChartView->chart()->series().isEmpty()); // the chart of crc8-lab --plot
        QVERIFY(lab->experimentPage()->ButtonExport->isEnabled());

        QTemporaryDir dir;
        QString answer;
        QString offered;
        lab->experimentPage()->chooseExportPath = [&](const QString &name) {
            offered = name;
            return answer;
        };
        for (const char *name : {"r.csv", "r.png", "r.svg"}) {
            answer = dir.filePath(QLatin1String(name));
            lab->experimentPage()->ButtonExport->click();
            QVERIFY2(QFileInfo::exists(answer), name);
        }
        QVERIFY(offered.contains(u"107H"_s));
        QFile csv(dir.filePath(u"r.csv"_s));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(csv.readAll()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines[1].startsWith(u"burst,8,10000,"_s));
        QCOMPARE(QImage(dir.filePath(u"r.png"_s)).size(), QSize(900, 600));

        // Cancel in the dialog writes nothing; a place that cannot be written says so.
        answer.clear();
        lab->experimentPage()->ButtonExport->click();
        answer = dir.filePath(u"missing/r.csv"_s);
        lab->experimentPage()->ButtonExport->click();
        QVERIFY(!QFileInfo::exists(answer));
        QVERIFY2(lab->experimentPage()->LabelStatus->text().contains(answer), qPrintable(lab->experimentPage()->LabelStatus->text()));
    }

    void opensFromTheMainWindow()
    {
        FormLab = lab;
        QVERIFY(!lab->isVisible());
        form->SBLab->click();
        QVERIFY(lab->isVisible());
        lab->hide();
        QVERIFY(form->SBLab->shortcut().matches(QKeySequence(Qt::CTRL | Qt::Key_L)) == QKeySequence::ExactMatch);
        QVERIFY(!form->SBLab->toolTip().isEmpty());
        FormLab = nullptr;

        // In free space: it covers no other control of the window.
        const QRect mine = form->SBLab->geometry();
        for (QObject *o : form->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (!w || w == form->SBLab || w->isWindow() || !w->isVisible())
                continue;
            QVERIFY2(!w->geometry().intersects(mine), qPrintable(w->objectName()));
        }
    }

    // A tab is titled before its page is built, with the title the page itself shows, in
    // either language.
    void tabsNamedAsTheirPages_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("Chinese") << false;
        QTest::newRow("English") << true;
    }

    void tabsNamedAsTheirPages()
    {
        QFETCH(bool, english);
        QVERIFY(installLanguage(english ? Language::English : Language::Chinese));
        TFormLab fresh;
        QVERIFY(fresh.builtPages().empty());
        QVERIFY(fresh.pageCount() >= 8);
        for (int i = 0; i < fresh.pageCount(); ++i)
            QCOMPARE(fresh.Tabs->tabText(i), fresh.page(i)->windowTitle());
        QCOMPARE(int(fresh.builtPages().size()), fresh.pageCount());
        installLanguage(Language::Chinese);
    }

    // The program's own start-up: the lab is not built, yet a send made before it is first
    // opened is counted on the Expected page and explained on the Misses page.
    void sendsBeforeTheLabIsBuilt()
    {
        crc8::simulatorState() = crc8::SimState{};
        CreateWindows();
        QVERIFY(Form1 && Form2 && Form3 && Form4 && AboutBox && CDialogForm && CForm);
        QVERIFY(Form1->isVisible());
        for (QWidget *hidden : std::initializer_list<QWidget *>{Form2, Form3, Form4, AboutBox, CDialogForm, CForm})
            QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
        QVERIFY(!FormLab);

        Form1->SBError_4bit->click();
        Form1->randomSource = script({0, 6, 7, 8});
        Form1->BSendClick(); // E2 E2 63 5F: a miss
        const QString record = Form1->Memo1->log().record(0);
        QVERIFY(!FormLab);

        Form1->SBLab->click();
        QVERIFY(FormLab);
        QVERIFY(FormLab->isVisible());
        QCOMPARE(labWindow(), FormLab);
        QCOMPARE(FormLab->builtPages().size(), 1u); // the page in view, no other
        QVERIFY2(FormLab->expectedPage()->LabelSends->text().contains(u"依据 1 次"_s),
                 qPrintable(FormLab->expectedPage()->LabelSends->text()));
        MissesPage *misses = FormLab->missesPage();
        QCOMPARE(misses->ListMisses->model()->rowCount(), 1);
        QCOMPARE(misses->ListMisses->model()->index(0, 0).data().toString(), record);
        QVERIFY(misses->TextExplain->toPlainText().contains(u"Q(x) = x^23"_s));
        // The step-through starts from the frame sent before it was built.
        FormLab->page<TracePage>()->RadioReceiver->click();
        QCOMPARE(FormLab->page<TracePage>()->trace().bytes, QByteArray::fromHex("E2E2635F"));

        DestroyWindows();
        QVERIFY(!Form1 && !FormLab);
    }

    // Closed and opened again, the lab is the same window with the same pages, each where
    // the user left it, and up to date with what was sent meanwhile.
    void reopeningKeepsThePages()
    {
        useCustomWord(0x100); // every damaged frame passes
        form->SBError_3bit->click();
        for (int i = 0; i < 3; ++i)
            form->BSendClick();
        form->SBLab->click();
        QVERIFY(QTest::qWaitForWindowExposed(lab));
        lab->Tabs->setCurrentIndex(1);
        MissesPage *misses = lab->missesPage();
        misses->ListMisses->setCurrentIndex(misses->ListMisses->model()->index(1, 0));
        const QString picked = misses->TextExplain->toPlainText();
        QVERIFY(picked.contains(form->Memo1->log().record(1)));
        const std::vector<LabPage *> built = lab->builtPages();

        lab->hide();
        for (int i = 0; i < 4; ++i)
            form->BSendClick();
        form->SBLab->click();
        QVERIFY(lab->isVisible());
        QCOMPARE(lab->builtPages(), built);
        QCOMPARE(lab->Tabs->currentIndex(), 1);
        QCOMPARE(misses->ListMisses->model()->rowCount(), 7);
        QVERIFY(!misses->CheckFollow->isChecked());
        QCOMPARE(misses->ListMisses->currentIndex().row(), 1);
        QCOMPARE(misses->TextExplain->toPlainText(), picked);
        lab->Tabs->setCurrentIndex(0);
        QVERIFY2(lab->expectedPage()->LabelSends->text().contains(u"依据 7 次"_s),
                 qPrintable(lab->expectedPage()->LabelSends->text()));
    }

    // Only the page in view follows the sends; a page out of view catches up when it
    // comes into view.
    void hiddenPagesWaitUntilShown()
    {
        useCustomWord(0x100);
        form->SBError_3bit->click();
        lab->show();
        QVERIFY(QTest::qWaitForWindowExposed(lab));
        MissesPage *misses = lab->missesPage();
        QCOMPARE(lab->Tabs->currentIndex(), 0);
        for (int i = 0; i < 5; ++i)
            form->BSendClick();
        QTest::qWait(3 * TFormLab::kRefreshMs);
        QCOMPARE(misses->ListMisses->model()->rowCount(), 0);
        lab->Tabs->setCurrentIndex(1);
        QCOMPARE(misses->ListMisses->model()->rowCount(), 5);
        QVERIFY(misses->TextExplain->toPlainText().contains(form->Memo1->log().record(4)));
    }

    // A few hundred misses of many words, lengths and error settings: every row is the
    // log's record, each explained from the frames that were sent and received, as the
    // page did when it kept copies; the log's Clear (also Nonstop switched on) takes the
    // list with it, and the records after it are listed anew.
    void missesListedAndExplainedFromTheLog()
    {
        QVector<crc8::SendOutcome> missed;
        connect(form, &TForm1::frameSent, this, [&](const crc8::SendOutcome &o) {
            if (o.missed)
                missed << o;
        });
        std::mt19937 draw(26);
        const int words[] = {0x100, 0x101, 0x100, 0x180};
        const auto sendMany = [&](int sends) {
            for (int i = 0; i < sends; ++i) {
                useCustomWord(words[draw() % 4]);
                QString data;
                for (int n = 1 + int(draw() % 24); n > 0; --n)
                    data += QChar(u'!' + char16_t(draw() % 90));
                form->Edit1->setText(data);
                form->findChild<QAbstractButton *>(u"SBError_%1bit"_s.arg(1 + draw() % 12))->click();
                (draw() % 2 ? form->RadioButton5 : form->RadioButton4)->click();
                form->BSendClick();
            }
        };
        const auto checkRows = [&](qsizetype firstMiss) {
            MissesPage *page = lab->missesPage();
            lab->refresh();
            QAbstractItemModel *rows = page->ListMisses->model();
            QCOMPARE(rows->rowCount(), int(missed.size() - firstMiss));
            for (int r = 0; r < rows->rowCount(); ++r) {
                const crc8::SendOutcome &o = missed[firstMiss + r];
                QCOMPARE(rows->index(r, 0).data().toString(), o.record);
                page->ListMisses->setCurrentIndex(rows->index(r, 0));
                const QString text = page->TextExplain->toPlainText();
                const crc8::MissExplanation e = crc8::explainMiss(o.sent, o.received, o.generator);
                const QStringList lines{u"记录："_s + o.record, crc8::hexRun(o.sent), crc8::hexRun(o.received),
                                        u"E(x) = "_s + e.errorPoly, u"Q(x) = "_s + e.quotientPoly,
                                        u"R(x) = "_s + e.remainderPoly};
                for (const QString &line : lines)
                    QVERIFY2(text.contains(line), qPrintable(u"row %1: %2\n---\n%3"_s.arg(r).arg(line, text)));
            }
        };
        sendMany(450);
        QVERIFY2(missed.size() > 200, qPrintable(QString::number(missed.size())));
        checkRows(0);

        // The log's Clear takes the rows with it; the record the student picked stays
        // explained until another is picked or the newest followed.
        const QString picked = lab->missesPage()->TextExplain->toPlainText();
        form->SpeedButton5->click();
        lab->refresh();
        QCOMPARE(lab->missesPage()->ListMisses->model()->rowCount(), 0);
        QCOMPARE(lab->missesPage()->TextExplain->toPlainText(), picked);
        lab->missesPage()->CheckFollow->setChecked(true);
        QCOMPARE(lab->missesPage()->TextExplain->toPlainText(), MissesPage::explanationText());
        const qsizetype before = missed.size();
        sendMany(60);
        QVERIFY(missed.size() > before);
        checkRows(before);
    }

    void perSendWorkKeepsUpWithSending()
    {
        // Ten thousand misses arrive between two refreshes: the list keeps the newest.
        useCustomWord(0x100);
        form->SBError_1bit->click();
        for (int i = 0; i < MissesPage::kKeptMisses + 5; ++i)
            form->BSendClick();
        lab->refresh();
        QCOMPARE(lab->missesPage()->ListMisses->model()->rowCount(), MissesPage::kKeptMisses);
    }
};

QTEST_MAIN(TestLabWindow)
#include "tst_labwindow.moc"
