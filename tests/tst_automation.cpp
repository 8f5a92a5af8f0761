// Random data, continuous sending, the timed data change and the window snapshot,
// driven through the real main window.
#include "tests/ScriptedRandom.h"
#include "tests/TestSupport.h"
#include "controls/AutoSizeLabel.h"
#include "controls/Fonts.h"
#include "core/CodePage.h"
#include "core/Crc8.h"
#include "core/Hex.h"
#include "core/Random.h"
#include "core/SimState.h"
#include "forms/Unit1.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The frame the sender shows for `data`: its bytes, then their CRC, run-together hex.
QString frameHex(const QString &data, int genPoly)
{
    const QByteArray bytes = crc8::toCodePage(data);
    const auto crc = crc8::referenceCrc(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                                        static_cast<std::size_t>(bytes.size()), genPoly);
    return crc8::hexRun(bytes + QByteArray(1, static_cast<char>(crc)));
}

struct Record {
    QString received, sent, data;
};

// Splits "received,sent[data],100H,..." where the data may itself hold commas and brackets.
std::optional<Record> parseRecord(const QString &line, const QString &gen)
{
    const qsizetype comma = line.indexOf(u',');
    const qsizetype open = line.indexOf(u'[');
    const qsizetype close = line.lastIndexOf(u"],"_s + gen + u',');
    if (comma < 0 || open < comma || close < open)
        return std::nullopt;
    return Record{line.left(comma), line.mid(comma + 1, open - comma - 1), line.mid(open + 1, close - open - 1)};
}

// Answers every modal window that opens while it lives, so a test never hangs on one:
// message boxes are confirmed and their texts kept, any other dialog goes to `answer`
// (rejected when there is none) and its class name is kept.
class ModalAnswerer : public QObject
{
public:
    explicit ModalAnswerer(std::function<void(QDialog *)> answer = {})
        : m_answer(std::move(answer))
    {
        connect(&m_poll, &QTimer::timeout, this, &ModalAnswerer::answerOne);
        m_poll.start(20);
    }

    QStringList seen;

private:
    void answerOne()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            seen << box->text();
            if (QAbstractButton *ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->reject();
            return;
        }
        seen << QString::fromLatin1(modal->metaObject()->className());
        auto *dialog = qobject_cast<QDialog *>(modal);
        if (dialog && m_answer)
            m_answer(dialog);
        else if (dialog)
            dialog->reject();
        else
            modal->close();
    }

    std::function<void(QDialog *)> m_answer;
    QTimer m_poll;
};

bool isBmpFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.read(2) != "BM")
        return false;
    QImageReader reader(path);
    return reader.format() == "bmp" && !reader.read().isNull();
}

// Share of pixels of `a` inside `area` that equal those of `b`.
double sameShare(const QImage &a, const QImage &b, const QRect &area)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 same = 0;
    for (int row = area.top(); row <= area.bottom(); ++row) {
        for (int col = area.left(); col <= area.right(); ++col) {
            if (x.pixel(col, row) == y.pixel(col, row))
                ++same;
        }
    }
    return double(same) / double(qint64(area.width()) * area.height());
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

} // namespace

class TestAutomation : public QObject
{
    Q_OBJECT
    TForm1 *f = nullptr;

    QStringList logLines() const { return f->Memo1->toPlainText().split(u'\n'); }

    // Generator 100H with 2-bit errors: every error confined to the data bytes passes,
    // so scripted positions inside the data make sure missed detections.
    void sureMisses()
    {
        f->RadioButton3->click();
        f->CheckBox0->click();
        QCOMPARE(f->GetGenPoly(), 0x100);
        f->SBError_2bit->click();
    }

    // Saves a snapshot to whatever `choose` returns and hands back the default name offered.
    QString save(const std::function<QString(const QString &)> &choose)
    {
        QString offered;
        f->chooseSnapshotPath = [&](const QString &name) {
            offered = name;
            return choose(name);
        };
        f->SBSave->click();
        return offered;
    }

private Q_SLOTS:
    void initTestCase() { installFontSubstitutes(); }

    void init()
    {
        f = startMainWindow();
        f->snapshotClock = [] { return QDateTime(QDate(2009, 12, 31), QTime(9, 5)); };
        QVERIFY(QTest::qWaitForWindowExposed(f));
    }

    void cleanup()
    {
        delete f;
        f = nullptr;
    }

    void randomData_data()
    {
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("hex");
        QTest::newRow("three characters") << QList<int>{2, 0, 93, 11} << u"!~,"_s << u"21 7E 2C "_s;
        QTest::newRow("one character") << QList<int>{0, 0} << u"!"_s << u"21 "_s;
        QTest::newRow("eight, brackets quotes backslash percent")
            << QList<int>{7, 58, 60, 1, 59, 11, 4, 82, 93} << u"[]\"\\,%s~"_s << u"5B 5D 22 5C 2C 25 73 7E "_s;
        // Edit1 does not change, so only the handler itself can clear the frame fields.
        QTest::newRow("same as before") << QList<int>{2, 64, 65, 66} << u"abc"_s << u"61 62 63 "_s;
    }

    void randomData()
    {
        QFETCH(QList<int>, draws);
        QFETCH(QString, data);
        QFETCH(QString, hex);
        QCOMPARE(f->Edit1->text(), u"abc"_s);
        f->SBError_1bit->click();
        f->BSend->click();
        for (QLineEdit *e : {f->Edit2, f->Edit3, f->Edit4, f->Edit5, f->Edit6})
            e->setText(u"00"_s); // the receiver leaves Edit3 empty on a detected error
        QVERIFY(!f->Label2->text().isEmpty());
        QVERIFY(!f->StaticText1->text().isEmpty());

        f->randomSource = script(std::deque<int>(draws.begin(), draws.end()));
        f->SBSetData->click();
        QCOMPARE(f->Edit1->text(), data);
        QCOMPARE(f->Label1->text(), hex);
        QCOMPARE(f->Label2->text(), QString());
        QCOMPARE(f->StaticText1->text(), QString());
        for (QLineEdit *e : {f->Edit2, f->Edit3, f->Edit4, f->Edit5, f->Edit6})
            QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName()));

        f->SpeedButton13->click();
        f->BSend->click();
        QCOMPARE(f->Edit2->text(), frameHex(data, 0x107));
        QCOMPARE(f->Edit4->text(), f->Edit2->text());
        QCOMPARE(f->Edit3->text(), data);
        QCOMPARE(f->Label14->text(), u"ok!"_s);
    }

    void randomDataFromTheWindowsOwnSource()
    {
        crc8::seedRandom(2008);
        QSet<int> lengths;
        for (int round = 0; round < 400; ++round) {
            f->SBSetDataClick();
            const QString data = f->Edit1->text();
            lengths.insert(int(data.size()));
            QVERIFY2(data.size() >= 1 && data.size() <= 8, qPrintable(data));
            for (QChar c : data)
                QVERIFY2(c.unicode() >= 33 && c.unicode() <= 126, qPrintable(data));
            QCOMPARE(f->Label1->text(), crc8::hexSpaced(data.toLatin1()));
            QCOMPARE(crc8::simulatorState().DataLength, int(data.size()));
        }
        QCOMPARE(lengths.size(), 8);
    }

    void continuousSendingTickOrder()
    {
        sureMisses();
        f->randomSource = script({1, 2, 3, 4, 5, 6, 9, 10, 11, 12});

        // A tick before the run leaves a record, a rate and a count to be reset or kept.
        f->SendCount = 4;
        f->Timer1Timer();
        QCOMPARE(logLines().size(), 2);
        QVERIFY(logLines().last().endsWith(u"第4次计算。"_s));
        QCOMPARE(f->LabelUE->text(), u"漏检率: 25.000%"_s);
        QCOMPARE(f->LabelCalnm->text(), u"5(累计)"_s);

        f->SpeedButton4->click();
        QVERIFY(f->SpeedButton4->isChecked());
        QVERIFY(f->Timer1->isActive());
        QCOMPARE(logLines(), QStringList{u"校验失败记录"_s});
        QCOMPARE(f->SendCount, 0);
        QCOMPARE(f->MissCount, 0);
        QCOMPARE(f->LabelCalnm->text(), u"5(累计)"_s);
        QCOMPARE(f->LabelUE->text(), u"漏检率: 25.000%"_s);
        QVERIFY(f->BSend->isEnabled());

        // The ticks are driven by hand here, with no event loop running in between.
        f->Timer1Timer();
        QCOMPARE(logLines().size(), 2);
        const QString first = logLines().last();
        QVERIFY2(first.startsWith(f->Edit4->text() + u',' + f->Edit2->text() + u"[abc],100H,"_s), qPrintable(first));
        QVERIFY2(first.endsWith(u",随机差错2(bit),第0次计算。"_s), qPrintable(first));
        QCOMPARE(f->LabelCalnm->text(), u"1(累计)"_s);
        QCOMPARE(f->SendCount, 1);
        QCOMPARE(f->MissCount, 1);
        // No sends counted yet: whatever the label says, it is no division by zero.
        for (const char *bad : {"inf", "nan", "25.000"})
            QVERIFY2(!f->LabelUE->text().contains(QLatin1StringView(bad), Qt::CaseInsensitive),
                     qPrintable(f->LabelUE->text()));

        f->Timer1Timer();
        QCOMPARE(logLines().size(), 3);
        QVERIFY2(logLines().last().endsWith(u"第1次计算。"_s), qPrintable(logLines().last()));
        QCOMPARE(f->LabelUE->text(), u"漏检率: 200.000%"_s);
        QCOMPARE(f->LabelCalnm->text(), u"2(累计)"_s);

        // A manual send between ticks is logged with the count so far and not counted.
        f->BSend->click();
        QCOMPARE(logLines().size(), 4);
        QVERIFY(logLines().last().endsWith(u"第2次计算。"_s));
        QCOMPARE(f->SendCount, 2);
        QCOMPARE(f->MissCount, 3);
        QCOMPARE(f->LabelCalnm->text(), u"2(累计)"_s);

        const QString log = f->Memo1->toPlainText();
        const QString rate = f->LabelUE->text();
        f->SpeedButton4->click();
        QVERIFY(!f->SpeedButton4->isChecked());
        QVERIFY(!f->Timer1->isActive());
        QVERIFY(f->BSend->isEnabled());
        QCOMPARE(f->SendCount, 2);
        QCOMPARE(f->MissCount, 3);
        QCOMPARE(f->Memo1->toPlainText(), log);
        QCOMPARE(f->LabelUE->text(), rate);
        QCOMPARE(f->LabelCalnm->text(), u"2(累计)"_s);

        // On again: reset, and the old total stays until the first tick.
        f->SpeedButton4->click();
        QCOMPARE(logLines(), QStringList{u"校验失败记录"_s});
        QCOMPARE(f->LabelCalnm->text(), u"2(累计)"_s);
        f->Timer1Timer();
        QVERIFY(logLines().last().endsWith(u"第0次计算。"_s));
        QCOMPARE(f->LabelCalnm->text(), u"1(累计)"_s);
        f->SpeedButton4->click();
    }

    void withoutErrorsTicksOnlyCount()
    {
        f->RadioButton3->click();
        f->CheckBox0->click(); // 100H would let any damage through
        f->SpeedButton13->click();
        f->SpeedButton4->click();
        for (int i = 0; i < 5; ++i)
            f->Timer1Timer();
        f->SpeedButton4->click();
        QCOMPARE(f->Label14->text(), u"ok!"_s);
        QCOMPARE(logLines(), QStringList{u"校验失败记录"_s});
        QCOMPARE(f->MissCount, 0);
        QCOMPARE(f->SendCount, 5);
        QCOMPARE(f->LabelCalnm->text(), u"5(累计)"_s);
        QCOMPARE(f->LabelUE->text(), QString());
    }

    void realTimersRunTogether()
    {
        // Both timers on their own event loop: each record names the data of its own send,
        // whichever change came before it. Timer2 is shortened so the data changes often.
        sureMisses();
        crc8::seedRandom(5);
        f->Timer2->setInterval(3);
        f->SpeedButton6->click();
        f->SpeedButton4->click();
        QTest::qWait(200);
        f->SpeedButton4->click();
        f->SpeedButton6->click();

        QVERIFY(f->SendCount > 0);
        if (f->SendCount >= 50) // a run this long without a single miss would mean no record was made
            QVERIFY(f->MissCount > 0);
        QCOMPARE(f->LabelCalnm->text(), QString::number(f->SendCount) + u"(累计)"_s);
        const QStringList lines = logLines();
        QCOMPARE(lines.first(), u"校验失败记录"_s);
        QCOMPARE(f->MissCount, lines.size() - 1);
        for (const QString &line : lines.mid(1)) {
            const std::optional<Record> r = parseRecord(line, u"100H"_s);
            QVERIFY2(r, qPrintable(line));
            QCOMPARE(r->sent, frameHex(r->data, 0x100));
            QCOMPARE(r->received.size(), r->sent.size());
        }

        // Switched off means no more ticks.
        const int sent = f->SendCount;
        QTest::qWait(30);
        QCOMPARE(f->SendCount, sent);
    }

    void timedChangeSwitch()
    {
        QCOMPARE(f->ComboBox1->currentText(), u"1"_s);
        QCOMPARE(f->Timer2->interval(), 2000);
        f->SpeedButton6->click();
        QVERIFY(f->SpeedButton6->isChecked());
        QVERIFY(f->Timer2->isActive());
        QCOMPARE(f->Timer2->interval(), 2000);
        f->SpeedButton6->click();
        QVERIFY(!f->Timer2->isActive());

        // A pick while off sets the interval and leaves the timer off; on again keeps it.
        f->ComboBox1->setCurrentIndex(3);
        Q_EMIT f->ComboBox1->activated(3);
        QCOMPARE(f->Timer2->interval(), 10000);
        QVERIFY(!f->Timer2->isActive());
        f->SpeedButton6->click();
        QVERIFY(f->Timer2->isActive());
        QCOMPARE(f->Timer2->interval(), 10000);
        f->SpeedButton6->click();
        f->SpeedButton6->click();
        QCOMPARE(f->Timer2->interval(), 10000);
        QVERIFY(f->Timer2->isActive());
        f->SpeedButton6->click();
        QVERIFY(!f->SpeedButton6->isChecked());
        QVERIFY(!f->Timer2->isActive());
    }

    void timedChangeInterval_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("interval");
        const int seconds[] = {1, 2, 5, 10, 30, 60};
        for (int i = 0; i < 6; ++i)
            QTest::addRow("%d s", seconds[i]) << i << seconds[i] * 1000;
    }

    void timedChangeInterval()
    {
        QFETCH(int, index);
        QFETCH(int, interval);
        f->SpeedButton6->click();
        f->ComboBox1->setCurrentIndex(index);
        f->ComboBox1Change();
        QCOMPARE(f->ComboBox1->currentText(), QString::number(interval / 1000));
        QCOMPARE(f->Timer2->interval(), interval);
        QVERIFY(f->Timer2->isActive());
        // The new period holds at once, within 1 %.
        QVERIFY(f->Timer2->remainingTime() <= interval + interval / 100);
        if (interval > 2000) // more left than the old period had: a new full one began
            QVERIFY(f->Timer2->remainingTime() > 2000);
    }

    void timedChangeReplacesData()
    {
        f->randomSource = script({2, 0, 93, 11, 0, 5});
        f->Timer2Timer();
        QCOMPARE(f->Edit1->text(), u"!~,"_s);
        QCOMPARE(f->Label1->text(), u"21 7E 2C "_s);

        // The running timer does the same at the 1 s period picked, and never early: a
        // busy machine may delay a tick, but nothing may bring it forward.
        f->ComboBox1->setCurrentIndex(0);
        Q_EMIT f->ComboBox1->activated(0);
        QElapsedTimer clock;
        qint64 firstTick = -1;
        const auto tick = connect(f->Timer2, &QTimer::timeout, f, [&] {
            if (firstTick < 0)
                firstTick = clock.elapsed();
        });
        clock.start();
        f->SpeedButton6->click();
        QTRY_COMPARE_WITH_TIMEOUT(f->Edit1->text(), u"&"_s, 10000);
        f->SpeedButton6->click();
        disconnect(tick);
        QVERIFY2(firstTick >= 990, qPrintable(QString::number(firstTick)));
    }

    void snapshotOfTheWindow()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QImage before = f->grab().toImage();
        const QRect edit1 = QRect(f->Edit1->mapTo(f, QPoint(0, 0)), f->Edit1->size());

        ModalAnswerer modal;
        const QString offered = save([&](const QString &) {
            // What changes while the dialog is open does not reach the file.
            f->Edit1->setText(u"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"_s);
            f->repaint();
            return dir.filePath(u"shot.bmp"_s);
        });
        QCOMPARE(offered, u"测试界面2010-1-1_0905"_s);
        QCOMPARE(modal.seen, QStringList{});

        const QString path = dir.filePath(u"shot.bmp"_s);
        QVERIFY(isBmpFile(path));
        const QImage shot(path);
        QCOMPARE(shot.size(), f->size());
        QCOMPARE(f->frameGeometry().size(), f->size()); // no system frame around it

        // The picture is the window as it was when the button was pressed.
        QCOMPARE(before.size(), shot.size());
        const QRect all(QPoint(0, 0), shot.size());
        QVERIFY2(sameShare(shot, before, all) > 0.95, qPrintable(QString::number(sameShare(shot, before, all))));
        QVERIFY(sameShare(shot, before, edit1) > 0.95);
        QVERIFY(sameShare(f->grab().toImage(), before, edit1) < 0.95);
        const QColor title = shot.pixelColor(shot.width() / 2, 8);
        QVERIFY2(title != QColor(Qt::black), qPrintable(title.name()));
    }

    void snapshotFileName_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("saved");
        QTest::newRow("typed without extension") << u"run5.txt"_s << u"run5.bmp"_s;
        QTest::newRow("bmp") << u"run5.bmp"_s << u"run5.bmp"_s;
        QTest::newRow("jpg") << u"run5.jpg"_s << u"run5.bmp"_s;
        QTest::newRow("jpeg") << u"run5.jpeg"_s << u"run5..bmp"_s;
        QTest::newRow("short name") << u"a.b"_s << u"a.b.bmp"_s;
        QTest::newRow("default name accepted") << u"测试界面2010-1-1_0905.txt"_s << u"测试界面2010-1-1_0905.bmp"_s;
    }

    void snapshotFileName()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, saved);
        QTemporaryDir parent;
        QVERIFY(parent.isValid());
        QVERIFY(QDir(parent.path()).mkdir(u"pics"_s));
        const QString folder = parent.filePath(u"pics"_s);

        ModalAnswerer modal;
        save([&](const QString &) -> QString { return folder + u'/' + chosen; });
        QCOMPARE(modal.seen, QStringList{});
        QCOMPARE(entries(folder), QStringList{saved});
        QCOMPARE(entries(parent.path()), QStringList{u"pics"_s});
        QVERIFY(isBmpFile(folder + u'/' + saved));
    }

    void snapshotReplacesAnExistingFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"run5.bmp"_s);
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an older file of the same name");
        }
        ModalAnswerer modal;
        save([&](const QString &) { return dir.filePath(u"run5.txt"_s); });
        QCOMPARE(modal.seen, QStringList{});
        QCOMPARE(entries(dir.path()), QStringList{u"run5.bmp"_s});
        QVERIFY(isBmpFile(path));
        QCOMPARE(QImage(path).size(), f->size());
    }

    void snapshotCancelled()
    {
        QTemporaryDir dir;
        ModalAnswerer modal;
        int asked = 0;
        save([&](const QString &) {
            ++asked;
            return QString();
        });
        QCOMPARE(asked, 1);
        QCOMPARE(modal.seen, QStringList{});
        QCOMPARE(entries(dir.path()), QStringList{});
    }

    void snapshotCannotCreateFile_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("target");
        QTest::newRow("folder missing") << u"missing/shot.txt"_s << u"missing/shot.bmp"_s;
        QTest::newRow("name taken by a folder") << u"taken.txt"_s << u"taken.bmp"_s;
        QTest::newRow("zero character in the name") << u"sh"_s + QChar(0) + u"ot.txt"_s << u"sh"_s + QChar(0) + u"ot.bmp"_s;
    }

    void snapshotCannotCreateFile()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, target);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(u"taken.bmp"_s));
        const QStringList was = entries(dir.path());

        ModalAnswerer modal;
        save([&](const QString &) { return dir.filePath(chosen); });
        QCOMPARE(modal.seen, QStringList{u"Cannot create file "_s + dir.filePath(target)});
        QCOMPARE(entries(dir.path()), was);
        QVERIFY(QDir(dir.filePath(u"taken.bmp"_s)).isEmpty());

        // The window goes on working.
        QVERIFY(f->isVisible());
        f->SpeedButton13->click();
        f->BSend->click();
        QCOMPARE(f->Edit2->text(), frameHex(u"abc"_s, 0x107));
        QCOMPARE(f->Label14->text(), u"ok!"_s);
        save([&](const QString &) { return dir.filePath(u"after.txt"_s); });
        QVERIFY(isBmpFile(dir.filePath(u"after.bmp"_s)));
        QCOMPARE(modal.seen.size(), 1);
    }

    void snapshotThroughTheSaveDialog()
    {
        // The window's own chooser: a name typed without extension comes back with "txt"
        // and is saved as bmp; no question before an existing file is replaced.
        TForm1 fresh(nullptr);
        QTemporaryDir dir;
        QFile existing(dir.filePath(u"run5.bmp"_s));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        fresh.snapshotClock = [] { return QDateTime(QDate(2008, 3, 24), QTime(14, 7)); };
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));

        QString offered, suffix;
        bool confirms = true;
        QStringList filters;
        ModalAnswerer modal([&](QDialog *d) {
            auto *dialog = qobject_cast<QFileDialog *>(d);
            if (!dialog) {
                d->reject();
                return;
            }
            offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            suffix = dialog->defaultSuffix();
            filters = {dialog->selectedNameFilter()};
            confirms = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            dialog->setDirectory(dir.path());
            // Typed by the user into the name field: selectFile() would not replace it.
            auto *name = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
            QVERIFY(name);
            name->setText(u"run5"_s);
            d->accept(); // through QDialog: QFileDialog keeps its override protected
        });
        fresh.SBSave->click();
        QCOMPARE(modal.seen, QStringList{u"QFileDialog"_s});
        QCOMPARE(offered, u"测试界面2008-3-25_1407.txt"_s);
        QCOMPARE(suffix, u"txt"_s);
        QCOMPARE(filters, QStringList{u"Bitmaps (*.bmp)"_s});
        QVERIFY(!confirms);
        QCOMPARE(entries(dir.path()), QStringList{u"run5.bmp"_s});
        QVERIFY(isBmpFile(dir.filePath(u"run5.bmp"_s)));
    }
};

QTEST_MAIN(TestAutomation)
#include "tst_automation.moc"
