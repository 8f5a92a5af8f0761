// The copy button of the log: up to the clipboard limit it copies as it always did;
// beyond it, it offers to save the log to a text file instead, which then holds the
// log's text line for line in UTF-8, or, when it cannot be written, nothing at all.
#include "TestSupport.h"

#include "controls/Fonts.h"
#include "forms/Language.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Confirms every message box that opens while it lives and keeps its text.
class MessageBoxes : public QObject
{
public:
    MessageBoxes()
    {
        connect(&m_poll, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen << box->text();
            if (QAbstractButton *ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->reject();
        });
        m_poll.start(20);
    }

    QStringList seen;

private:
    QTimer m_poll;
};

QStringList entries(const QString &path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestLogSave : public QObject
{
    Q_OBJECT
    TForm1 *f = nullptr;
    QList<qint64> asked;    // sizes the question was asked with
    QStringList offered;    // default names the save dialog was opened with
    bool answer = false;    // to the question
    QString chosen;         // in the save dialog

    // Generator 100H with 2-bit errors: nearly every send is a missed detection. The
    // data holds what a record does not escape.
    void fillLog(int records)
    {
        f->RadioButton3->click();
        f->CheckBox0->click();
        f->SBError_2bit->click();
        f->Edit1->setText(u"a,[b]%1中"_s + QString(20, u'x'));
        while (f->MissCount < records)
            f->BSendClick();
    }

    void openWindow()
    {
        f = startMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        f->confirmSaveLog = [this](qint64 bytes) {
            asked << bytes;
            return answer;
        };
        f->chooseLogPath = [this](const QString &name) {
            offered << name;
            return chosen;
        };
    }

private Q_SLOTS:
    void initTestCase() { installFontSubstitutes(); }

    void init()
    {
        asked.clear();
        offered.clear();
        answer = false;
        chosen.clear();
        openWindow();
        QGuiApplication::clipboard()->setText(u"before"_s);
    }

    void cleanup()
    {
        delete f;
        f = nullptr;
    }

    // Up to the limit, the clipboard gets the whole log and nothing is asked.
    void copiesUpToTheLimit_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<qint64>("extra"); // the limit's distance from the log's size
        QTest::newRow("header alone, default limit") << 0 << qint64{-1};
        QTest::newRow("well below") << 5 << qint64{1000};
        QTest::newRow("exactly at the limit") << 5 << qint64{0};
    }

    void copiesUpToTheLimit()
    {
        QFETCH(int, records);
        QFETCH(qint64, extra);
        fillLog(records);
        if (extra >= 0)
            f->clipboardLimit = f->Memo1->toPlainText().toUtf8().size() + extra;
        f->SBCopy->click();
        QCOMPARE(asked, QList<qint64>{});
        QCOMPARE(QGuiApplication::clipboard()->text(), f->Memo1->toPlainText());
        QVERIFY(f->Memo1->hasSelection());
    }

    // One byte beyond the limit, the copy button asks instead, with the log's size, and
    // the clipboard keeps what it held.
    void offersToSaveBeyondTheLimit_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("name"); // chosen in the dialog; empty cancels it
        QTest::addColumn<bool>("saved");
        QTest::newRow("declined") << false << QString() << false;
        QTest::newRow("dialog cancelled") << true << QString() << false;
        QTest::newRow("saved") << true << u"log.txt"_s << true;
        QTest::newRow("an older file replaced") << true << u"old.txt"_s << true;
    }

    void offersToSaveBeyondTheLimit()
    {
        QFETCH(bool, yes);
        QFETCH(QString, name);
        QFETCH(bool, saved);
        QTemporaryDir dir;
        QFile old(dir.filePath(u"old.txt"_s));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(100000, 'o'));
        old.close();

        fillLog(300); // more records than the log writes at once
        const QString shown = f->Memo1->toPlainText();
        const qint64 size = shown.toUtf8().size();
        f->clipboardLimit = size - 1;
        answer = yes;
        chosen = name.isEmpty() ? QString() : dir.filePath(name);
        MessageBoxes boxes;
        f->SBCopy->click();

        QCOMPARE(asked, QList<qint64>{size});
        QCOMPARE(offered, yes ? QStringList{u"校验失败记录.txt"_s} : QStringList{});
        QCOMPARE(boxes.seen, QStringList{});
        QCOMPARE(QGuiApplication::clipboard()->text(), u"before"_s);
        QVERIFY(!f->Memo1->hasSelection());
        if (saved) {
            QCOMPARE(contents(chosen), (shown + u'\n').toUtf8());
            QCOMPARE(entries(dir.path()).size(), name == u"old.txt"_s ? 1 : 2);
        } else {
            QCOMPARE(entries(dir.path()), QStringList{u"old.txt"_s});
        }
        QCOMPARE(contents(dir.filePath(u"old.txt"_s)).size(), name == u"old.txt"_s ? size + 1 : 100000);
    }

    // A file that cannot be written gets the error box and leaves no file behind; the
    // window goes on.
    void saveFails_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("folder missing") << u"missing/log.txt"_s;
        QTest::newRow("name taken by a folder") << u"taken"_s;
        QTest::newRow("zero character in the name") << u"lo"_s + QChar(0) + u"g.txt"_s;
    }

    void saveFails()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(u"taken"_s));
        fillLog(3);
        f->clipboardLimit = 10;
        answer = true;
        chosen = dir.filePath(name);
        MessageBoxes boxes;
        f->SBCopy->click();
        QCOMPARE(boxes.seen, QStringList{u"Cannot create file "_s + chosen});
        QCOMPARE(entries(dir.path()), QStringList{u"taken"_s});
        QVERIFY(QDir(dir.filePath(u"taken"_s)).isEmpty());

        f->BSendClick();
        QCOMPARE(f->MissCount, 4);
    }

    // In the English window the log reads in English, on the screen, on the clipboard
    // and in the file alike.
    void englishWindow()
    {
        delete f;
        QVERIFY(installLanguage(Language::English));
        openWindow();
        fillLog(2);
        const QString shown = f->Memo1->toPlainText();
        const QStringList lines = shown.split(u'\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], u"Failed checks"_s);
        QVERIFY2(lines[1].contains(u"[a,[b]%1中xxxxxxxxxxxxxxxxxxxx],100H,random error 2 (bit), check no. 0."_s),
                 qPrintable(lines[1]));
        f->SBCopy->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), shown);

        QTemporaryDir dir;
        f->clipboardLimit = 0;
        answer = true;
        chosen = dir.filePath(u"log.txt"_s);
        f->SBCopy->click();
        QCOMPARE(offered, QStringList{u"failed-checks.txt"_s});
        QCOMPARE(contents(chosen), (shown + u'\n').toUtf8());
        installLanguage(Language::Chinese);
    }
};

QTEST_MAIN(TestLogSave)
#include "tst_logsave.moc"
