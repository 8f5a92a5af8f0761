// The program's command line and what it says on its terminal, in process and by running
// the program itself with no display.
#include "app/CommandLine.h"
#include "app/Messages.h"
#include "app/Zoom.h"
#include "core/Sheet.h"
#include "forms/Settings.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// Checks how the program reads its arguments, picks its zoom and answers on a terminal. Most tests
// call the parsing and zoom functions directly, with one table row per case; the last ones start
// the built program in a stripped environment and read its exit code and both output streams. Two
// things are shared: the settings directory, which initTestCase redirects before a test touches
// it, and the QT_SCALE_FACTOR variable, which started programs would inherit. A test that changes
// that variable therefore has to clear it again.
class TestCommandLine : public QObject
{
    Q_OBJECT

    // Runs the program as from a bare console: no display, no runtime directory, then
    // the given settings.
    static std::unique_ptr<QProcess> run(const QStringList &arguments, const QStringList &environment)
    {
        // The caller owns the process and must hold on to the pointer while it waits, since
        // destroying a QProcess kills a program that is still running.
        auto p = std::make_unique<QProcess>();
        // The rest of the environment is kept, so the program still finds its libraries and home
        // directory. QT_QPA_PLATFORM has to go too, because a value such as offscreen would let
        // the program start without a display.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
            env.remove(QString::fromLatin1(name));
        // The name ends at the first equals sign and the rest is the value, so "DISPLAY=:4093"
        // sets DISPLAY to ":4093". This comes after the removals, or a setting given here would be
        // deleted again.
        for (const QString &setting : environment)
            env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        p->setProcessEnvironment(env);
        // start() returns at once; the caller does the waiting, which lets one test look at the
        // program while it runs.
        p->start(QStringLiteral(CRC8_PROGRAM), arguments);
        return p;
    }

    // Holds the settings file for this test run and is deleted with the test object.
    QTemporaryDir m_settings;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        // This reaches only QSettings objects made afterwards, so it must come before any test
        // that reads or remembers a zoom.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    }

    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<int>("exitCode");
        // The text is looked for as a part of the output. An empty one therefore matches anything
        // and leaves only the action and exit code checked.
        QTest::addColumn<QString>("text");
        const QString version = u"crc8 "_s + programVersion() + u'\n';
        QTest::newRow("nothing") << QStringList{} << true << 0 << QString();
        QTest::newRow("--version") << QStringList{u"--version"_s} << false << 0 << version;
        QTest::newRow("-v") << QStringList{u"-v"_s} << false << 0 << version;
        QTest::newRow("--help") << QStringList{u"--help"_s} << false << 0 << u"-v, --version"_s;
        QTest::newRow("-h") << QStringList{u"-h"_s} << false << 0 << u"-v, --version"_s;
        // Options that belong to Qt must pass through without being refused, in both spellings:
        // value as the next argument, or after an equals sign.
        QTest::newRow("Qt's options") << QStringList{u"-platform"_s, u"offscreen"_s, u"-reverse"_s,
                                                     u"--style=fusion"_s}
                                      << true << 0 << QString();
        QTest::newRow("unknown option") << QStringList{u"--colour"_s} << false << 2
                                        << u"crc8: Unknown option 'colour'.\nTry 'crc8 --help'.\n"_s;
        QTest::newRow("value missing") << QStringList{u"-platform"_s} << false << 2
                                       << u"Missing value after '-platform'"_s;
        QTest::newRow("stray argument") << QStringList{u"abc"_s} << false << 2
                                        << u"crc8: unexpected argument 'abc'"_s;
        QTest::newRow("--lang fr") << QStringList{u"--lang"_s, u"fr"_s} << false << 2
                                   << u"crc8: unknown language 'fr' for --lang (en or zh)\nTry 'crc8 --help'.\n"_s;
        QTest::newRow("--lang without a value") << QStringList{u"--lang"_s} << false << 2
                                                << u"Missing value after '--lang'"_s;
    }

    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, starts);
        QFETCH(int, exitCode);
        QFETCH(QString, text);
        // The list is laid out like argv, with the program's own path first.
        const StartOptions o = parseCommandLine(QStringList{u"/usr/bin/crc8"_s} + arguments);
        QCOMPARE(o.action == StartOptions::Start, starts);
        QCOMPARE(o.exitCode, exitCode);
        QVERIFY2(o.text.contains(text), qPrintable(o.text));
    }

    // --sheet reads the file before any window opens: a file that cannot be a student's
    // sheet answers in one line with exit code 2.
    void sheet_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("says");
        // A sheet written by saveSheet must be accepted when it is read back.
        QTest::newRow("a sheet") << crc8::saveSheet(crc8::exampleSheet()) << 0 << QString();
        QTest::newRow("missing") << QByteArray() << 2 << u"crc8: --sheet: cannot read '"_s;
        QTest::newRow("not JSON") << QByteArray("week 3") << 2 << u"' is not a lesson sheet: "_s;
        // This is valid JSON with the right format name, so the empty item list is what gets it
        // refused.
        QTest::newRow("no items") << QByteArray(R"({"format": "crc8sheet", "version": 1, "items": []})") << 2
                                  << u"' is not a lesson sheet: "_s;
    }

    void sheet()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, exitCode);
        QFETCH(QString, says);
        // Each row gets a new directory, so the "missing" row cannot find a file left by the one
        // before.
        QTemporaryDir dir;
        const QString path = dir.filePath(u"week3.crc8sheet"_s);
        if (!content.isEmpty()) {
            // The file closes at the end of this block, which puts the bytes on disk before the
            // parser opens it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        const StartOptions o = parseCommandLine({u"crc8"_s, u"--sheet"_s, path});
        QCOMPARE(o.exitCode, exitCode);
        // Exit code 0 goes with starting and keeps the path; any other goes with printing a
        // message and leaves the path empty.
        QCOMPARE(o.action, exitCode ? StartOptions::Print : StartOptions::Start);
        QCOMPARE(o.sheet, exitCode ? QString() : path);
        QVERIFY2(o.text.contains(says), qPrintable(o.text));
        QCOMPARE(o.text.count(u'\n'), exitCode ? 1 : 0);
    }

    void language_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("language");
        QTest::newRow("none: follow the locale") << QStringList{} << QString();
        QTest::newRow("--lang en") << QStringList{u"--lang"_s, u"en"_s} << u"en"_s;
        // A single dash works for a long option, also with the value after an equals sign.
        QTest::newRow("-lang=zh") << QStringList{u"-lang=zh"_s} << u"zh"_s;
    }

    void language()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, language);
        QCOMPARE(parseCommandLine(QStringList{u"crc8"_s} + arguments).language, language);
    }

    void zoom_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("zoom");   // 0: not given
        QTest::addColumn<QString>("error"); // the whole output of a refusal
        const QString refused = u"crc8: --zoom takes a percentage from 100 to 300, not "_s;
        QTest::newRow("not given") << QStringList{} << 0 << QString();
        QTest::newRow("200") << QStringList{u"--zoom"_s, u"200"_s} << 200 << QString();
        // With the option given twice the later value counts, so the result is 300.
        QTest::newRow("100 and 300, the ends") << QStringList{u"--zoom=100"_s, u"-zoom"_s, u"300"_s} << 300 << QString();
        QTest::newRow("150%, with its sign") << QStringList{u"--zoom=150%"_s} << 150 << QString();
        QTest::newRow("99") << QStringList{u"--zoom"_s, u"99"_s} << 0 << refused + u"'99'\n"_s;
        QTest::newRow("301") << QStringList{u"--zoom=301"_s} << 0 << refused + u"'301'\n"_s;
        // The value is a percentage, not a factor: 1.5 is refused and not taken as 150.
        QTest::newRow("a fraction") << QStringList{u"--zoom"_s, u"1.5"_s} << 0 << refused + u"'1.5'\n"_s;
        QTest::newRow("a word") << QStringList{u"--zoom"_s, u"big"_s} << 0 << refused + u"'big'\n"_s;
        // An empty value is described in words, where the other refusals quote what was typed.
        QTest::newRow("empty") << QStringList{u"--zoom="_s} << 0 << refused + u"an empty value\n"_s;
    }

    void zoom()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, zoom);
        QFETCH(QString, error);
        const StartOptions o = parseCommandLine(QStringList{u"crc8"_s} + arguments);
        // A refusal is compared whole, so its wording and the single line break at its end are
        // both fixed.
        if (error.isEmpty()) {
            QVERIFY(o.action == StartOptions::Start);
            QCOMPARE(o.zoom, zoom);
        } else {
            QVERIFY(o.action == StartOptions::Print);
            QCOMPARE(o.exitCode, 2);
            QCOMPARE(o.text, error);
        }
    }

    // --zoom wins; without it the zoom chosen in the lab, unless the file says nonsense.
    void startZoom_data()
    {
        QTest::addColumn<int>("given");
        QTest::addColumn<QVariant>("remembered");
        QTest::addColumn<int>("zoom");
        QTest::newRow("given, over the remembered one") << 200 << QVariant(150) << 200;
        QTest::newRow("remembered") << 0 << QVariant(150) << 150;
        QTest::newRow("nothing remembered") << 0 << QVariant() << 100;
        // A remembered value out of range is dropped for 100, not cut down to 300.
        QTest::newRow("remembered past 300") << 0 << QVariant(500) << 100;
        QTest::newRow("remembered as a word") << 0 << QVariant(u"big"_s) << 100;
    }

    void startZoom()
    {
        QFETCH(int, given);
        QFETCH(QVariant, remembered);
        QFETCH(int, zoom);
        {
            // The block ends this object, which writes its changes, before startZoom reads the
            // settings.
            QSettings file(QSettings::NativeFormat, QSettings::UserScope, u"crc8"_s, u"crc8"_s);
            // All rows use one file. Without the removal, the "nothing remembered" row would still
            // find the 150 of the row before it.
            file.remove(u"zoom"_s);
            if (remembered.isValid())
                file.setValue(u"zoom"_s, remembered);
        }
        StartOptions o;
        o.zoom = given;
        // The leading colons are needed: inside the class the plain name means this test slot, not
        // the function under test.
        QCOMPARE(::startZoom(o), zoom);
    }

    void rememberedZoomIsKept()
    {
        rememberZoom(250);
        QCOMPARE(rememberedZoom(), 250);
        // The file must lie in the temporary directory, which also shows that the redirection took
        // effect.
        QVERIFY(QFile::exists(m_settings.filePath(u"crc8/crc8.conf"_s)));
    }

    // The zoom multiplies the scale the user's environment already asks of Qt.
    void scaleFactor_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QByteArray>("environment"); // null: unset
        QTest::addColumn<QByteArray>("factor");      // null: leave the variable alone
        QTest::newRow("100 %, nothing set") << 100 << QByteArray() << QByteArray();
        // At 100 % there is nothing to multiply, so the result is no value at all and not "1.4"
        // again.
        QTest::newRow("100 %, the user's 1.4 stays") << 100 << QByteArray("1.4") << QByteArray();
        QTest::newRow("200 %") << 200 << QByteArray() << QByteArray("2");
        QTest::newRow("125 %") << 125 << QByteArray() << QByteArray("1.25");
        // 1.5 times 1.4 gives 2.1.
        QTest::newRow("150 % of the user's 1.4") << 150 << QByteArray("1.4") << QByteArray("2.1");
        QTest::newRow("a setting Qt ignores counts as 1") << 200 << QByteArray("big") << QByteArray("2");
        QTest::newRow("and so does 0") << 200 << QByteArray("0") << QByteArray("2");
    }

    void scaleFactor()
    {
        QFETCH(int, percent);
        QFETCH(QByteArray, environment);
        QFETCH(QByteArray, factor);
        // Null and empty byte arrays compare equal in Qt, so isNull() is what tells an unset
        // variable from one that is set but empty.
        const auto env = environment.isNull() ? std::nullopt : std::optional<QByteArray>(environment);
        const auto expected = factor.isNull() ? std::nullopt : std::optional<QByteArray>(factor);
        QCOMPARE(scaleFactorFor(percent, env), expected);
    }

    void zoomAtStartPutsTheVariableBack_data()
    {
        QTest::addColumn<QByteArray>("before"); // null: unset
        QTest::newRow("unset") << QByteArray();
        QTest::newRow("the user's 1.5") << QByteArray("1.5");
    }

    void zoomAtStartPutsTheVariableBack()
    {
        QFETCH(QByteArray, before);
        if (before.isNull())
            qunsetenv("QT_SCALE_FACTOR");
        else
            qputenv("QT_SCALE_FACTOR", before);
        {
            // The variable is changed for as long as this object lives, and the end of the block
            // puts it back.
            ZoomAtStart zoom(200);
            // 200 % alone gives 2; on top of the user's 1.5 it gives 3.
            QCOMPARE(qgetenv("QT_SCALE_FACTOR"), before.isNull() ? QByteArray("2") : QByteArray("3"));
        }
        // Reading the value is not enough, because a variable left behind empty would read the
        // same as one that is unset.
        QCOMPARE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"), !before.isNull());
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), before.isNull() ? QByteArray() : before);
        // Programs started by later tests copy this process's environment and would otherwise open
        // at the 1.5 of the last row.
        qunsetenv("QT_SCALE_FACTOR");
    }

    void harmless_data()
    {
        // The message type travels as an int, which needs no metatype registration, and is cast
        // back for the call.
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
        // The text alone does not decide: the same words at a higher severity must still be shown.
        QTest::newRow("the same as a critical") << int(QtCriticalMsg) << noRuntime << false;
        QTest::newRow("display") << int(QtWarningMsg) << u"could not connect to display :0"_s << false;
        QTest::newRow("program fault") << int(QtWarningMsg)
                                       << u"QFont::setPixelSize: Pixel size <= 0 (0)"_s << false;
        // Nor does the QStandardPaths prefix, since a failure to create a directory is worth
        // telling the user.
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
        // For --help only the first line is compared, so options can be added without touching
        // this test.
        QVERIFY2(QString::fromLocal8Bit(p->readAllStandardOutput()).startsWith(output), qPrintable(output));
        // Standard error must stay empty, which rules out a complaint about the missing display.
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
        // With no display named nothing is added, so DISPLAY stays removed; otherwise the program
        // gets an address where no server is expected to answer.
        const auto p = run({}, display.isEmpty() ? QStringList{} : QStringList{u"DISPLAY="_s + display});
        QVERIFY(p->waitForFinished(30000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit); // not Qt's abort
        // A missing display ends with 1, which keeps it apart from the 2 of bad arguments.
        QCOMPARE(p->exitCode(), 1);
        QCOMPARE(QString::fromLocal8Bit(p->readAllStandardError()), noDisplayLine(display) + u'\n');
        QCOMPARE(p->readAllStandardOutput(), QByteArray());
    }

    // Refused before any window is tried: one line, exit code 2, with or without a display.
    void badZoomRefusedByTheProgram()
    {
        // There is no display here either, so an exit code of 1 would mean the display was tried
        // before the zoom was judged.
        const auto p = run({u"--zoom"_s, u"50"_s}, {});
        QVERIFY(p->waitForFinished(30000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 2);
        QCOMPARE(QString::fromLocal8Bit(p->readAllStandardError()),
                 u"crc8: --zoom takes a percentage from 100 to 300, not '50'\n"_s);
        QCOMPARE(p->readAllStandardOutput(), QByteArray());
    }

    // The offscreen platform opens the window without a display, so this start succeeds and the
    // program has to be stopped from here.
    void sessionRemarksStayOff()
    {
        // Started without XDG_RUNTIME_DIR, Qt remarks on it while the window opens.
        const auto p = run({u"-platform"_s, u"offscreen"_s}, {});
        QVERIFY(p->waitForStarted(30000));
        // Running out of time is the wanted result: the program is still up after three seconds,
        // and has had that long to print a remark.
        QVERIFY(!p->waitForFinished(3000));
        p->kill();
        // The wait after the kill lets the process end, so that everything it wrote to standard
        // error has arrived before it is read.
        p->waitForFinished(30000);
        QCOMPARE(QString::fromLocal8Bit(p->readAllStandardError()), QString());
    }
};

// No window is opened in this process, so the tests themselves run on a machine without a display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
