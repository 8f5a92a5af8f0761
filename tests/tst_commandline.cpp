// The program's command line and what it says on its terminal, in process and by running
// the program itself with no display.
#include "app/CommandLine.h"
#include "app/Messages.h"

#include <QProcess>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class TestCommandLine : public QObject
{
    Q_OBJECT

    // Runs the program as from a bare console: no display, no runtime directory, then
    // the given settings.
    static std::unique_ptr<QProcess> run(const QStringList &arguments, const QStringList &environment)
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
            env.remove(QString::fromLatin1(name));
        for (const QString &setting : environment)
            env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        p->setProcessEnvironment(env);
        p->start(QStringLiteral(CRC8_PROGRAM), arguments);
        return p;
    }

private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("text");
        const QString version = u"crc8 "_s + programVersion() + u'\n';
        QTest::newRow("nothing") << QStringList{} << true << 0 << QString();
        QTest::newRow("--version") << QStringList{u"--version"_s} << false << 0 << version;
        QTest::newRow("-v") << QStringList{u"-v"_s} << false << 0 << version;
        QTest::newRow("--help") << QStringList{u"--help"_s} << false << 0 << u"-v, --version"_s;
        QTest::newRow("-h") << QStringList{u"-h"_s} << false << 0 << u"-v, --version"_s;
        QTest::newRow("Qt's options") << QStringList{u"-platform"_s, u"offscreen"_s, u"-reverse"_s,
                                                     u"--style=fusion"_s}
                                      << true << 0 << QString();
        QTest::newRow("unknown option") << QStringList{u"--colour"_s} << false << 2
                                        << u"crc8: Unknown option 'colour'.\nTry 'crc8 --help'.\n"_s;
        QTest::newRow("value missing") << QStringList{u"-platform"_s} << false << 2
                                       << u"Missing value after '-platform'"_s;
        QTest::newRow("stray argument") << QStringList{u"abc"_s} << false << 2
                                        << u"crc8: unexpected argument 'abc'"_s;
    }

    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, starts);
        QFETCH(int, exitCode);
        QFETCH(QString, text);
        const StartOptions o = parseCommandLine(QStringList{u"/usr/bin/crc8"_s} + arguments);
        QCOMPARE(o.action == StartOptions::Start, starts);
        QCOMPARE(o.exitCode, exitCode);
        QVERIFY2(o.text.contains(text), qPrintable(o.text));
    }

    void harmless_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("harmless");
        const QString noRuntime = u"QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'"_s;
        QTest::newRow("no runtime dir") << int(QtWarningMsg) << noRuntime << true;
        QTest::newRow("runtime dir permissions")
            << int(QtWarningMsg)
            << u"QStandardPaths: wrong permissions on runtime directory /tmp, 0777 instead of 0700"_s << true;
        QTest::newRow("session manager")
            << int(QtWarningMsg)
            << u"Qt: Session management error: None of the authentication protocols specified are supported"_s
            << true;
        QTest::newRow("the same as a critical") << int(QtCriticalMsg) << noRuntime << false;
        QTest::newRow("display") << int(QtWarningMsg) << u"could not connect to display :0"_s << false;
        QTest::newRow("program fault") << int(QtWarningMsg)
                                       << u"QFont::setPixelSize: Pixel size <= 0 (0)"_s << false;
        QTest::newRow("other paths") << int(QtWarningMsg)
                                     << u"QStandardPaths: error creating directory /x/y"_s << false;
    }

    void harmless()
    {
        QFETCH(int, type);
        QFETCH(QString, message);
        QFETCH(bool, harmless);
        QCOMPARE(isHarmlessMessage(QtMsgType(type), message), harmless);
    }

    void answersWithoutDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("output");
        QTest::newRow("--version") << QStringList{u"--version"_s} << u"crc8 "_s + programVersion() + u'\n';
        QTest::newRow("--help") << QStringList{u"--help"_s} << u"Usage: crc8 [options]\n"_s;
    }

    void answersWithoutDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        const auto p = run(arguments, {});
        QVERIFY(p->waitForFinished(30000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
        QVERIFY2(QString::fromLocal8Bit(p->readAllStandardOutput()).startsWith(output), qPrintable(output));
        QCOMPARE(p->readAllStandardError(), QByteArray());
    }

    void refusesWithoutDisplay_data()
    {
        QTest::addColumn<QString>("display");
        QTest::newRow("none set") << QString();
        QTest::newRow("unreachable") << u":4093"_s;
    }

    void refusesWithoutDisplay()
    {
        QFETCH(QString, display);
        const auto p = run({}, display.isEmpty() ? QStringList{} : QStringList{u"DISPLAY="_s + display});
        QVERIFY(p->waitForFinished(30000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit); // not Qt's abort
        QCOMPARE(p->exitCode(), 1);
        QCOMPARE(QString::fromLocal8Bit(p->readAllStandardError()), noDisplayLine(display) + u'\n');
        QCOMPARE(p->readAllStandardOutput(), QByteArray());
    }

    void sessionRemarksStayOff()
    {
        // Started without XDG_RUNTIME_DIR, Qt remarks on it while the window opens.
        const auto p = run({u"-platform"_s, u"offscreen"_s}, {});
        QVERIFY(p->waitForStarted(30000));
        QVERIFY(!p->waitForFinished(3000));
        p->kill();
        p->waitForFinished(30000);
        QCOMPARE(QString::fromLocal8Bit(p->readAllStandardError()), QString());
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
