// The lab window beside the main window: expected against observed for the main
// window's setting, each miss explained, the profile following the generator panel,
// experiments that run aside and can be cancelled and exported, and where it opens.
#include "tests/ScriptedRandom.h"
#include "tests/TestSupport.h"
#include "core/Random.h"
#include "forms/Lab.h"
#include "forms/Startup.h"
#include "forms/lab/ExpectedPage.h"
#include "forms/lab/ExperimentPage.h"
#include "forms/lab/MissesPage.h"
#include "forms/lab/ProfilePage.h"

#include <QChart>
#include <QChartView>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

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
