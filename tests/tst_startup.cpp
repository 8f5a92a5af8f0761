// What start-up does to be quick: the font preload that main() starts (text laid out
// while it still runs, and a main window built after the application's preparation has
// waited for it, get the faces they get without it), the Latin faces' aliases (they draw as the faces found without them),
// and windows whose pictures load none of Qt's image plugins.
#include "TestSupport.h"

#include "controls/FontPreload.h"
#include "controls/Fonts.h"
#include "forms/Startup.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

using namespace Qt::StringLiterals;

class TestStartup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs first, so its fonts are the process's first: the preload may be halfway.
    void fontsWhileThePreloadRuns()
    {
        installFontSubstitutes();
        const QFont cjk = layoutFont(u"宋体"_s, 12);
        QCOMPARE(QFontInfo(cjk).family(), u"WenQuanYi Zen Hei Mono"_s);
        QCOMPARE(QFontMetrics(cjk).horizontalAdvance(u"a中"_s), 6 + 12);
        awaitFontPreload();
        awaitFontPreload(); // a second wait returns at once
    }

    void mainWindowAfterThePreload()
    {
        startFontPreload(); // a second preload finds the configuration loaded
        PrepareApplication(); // waits for it, as start-up does before the first window
        std::unique_ptr<TForm1> f(startMainWindow());
        QCOMPARE(QFontInfo(f->Edit1->font()).family(), u"Liberation Mono"_s);
        QCOMPARE(QFontInfo(f->Label4->font()).family(), u"Liberation Sans"_s);
    }

    // Every window start-up makes, the main window shown: no picture of theirs may load
    // an image plugin (a plugin Qt has loaded shows among the process's mappings).
    void windowsLoadNoImagePlugin()
    {
        if (!QFile::exists(u"/proc/self/maps"_s))
            QSKIP("needs /proc/self/maps");
        PrepareApplication();
        CreateWindows();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QFile maps(u"/proc/self/maps"_s);
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        DestroyWindows();
        QVERIFY2(!mapped.contains("/imageformats/"), "a picture was read through Qt's image plugins");
    }

    // Each drawing in a process of its own: Qt keeps a face it has found for the process.
    void aliasesDrawAsTheLongWay()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const auto draw = [&](const QString &how) {
            const QString file = dir.filePath(how + u".png"_s);
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {u"--draw"_s, how, file});
            if (!child.waitForFinished(60000) || child.exitCode() != 0)
                return QImage();
            return QImage(file);
        };
        const QImage plain = draw(u"plain"_s);
        const QImage aliased = draw(u"aliased"_s);
        QVERIFY(!plain.isNull());
        QCOMPARE(aliased, plain);
    }
};

namespace {
// Every face and style the layouts name, Latin, CJK and the symbols of the lab's texts.
int drawLayoutFaces(bool aliases, const char *file)
{
    installFontSubstitutes();
    if (aliases)
        installFaceAliases();
    const QList<QFont> fonts{layoutFont(u"宋体"_s, 12),           layoutFont(u"宋体"_s, 15),
                             layoutFont(u"Courier New"_s, 19, true), layoutFont(u"Courier New"_s, 13),
                             layoutFont(u"Arial"_s, 14, true, true), layoutFont(u"Arial"_s, 12, true, true),
                             layoutFont(u"Arial"_s, 19, false, true), layoutFont(u"Arial"_s, 16, true),
                             layoutFont(u"MS Sans Serif"_s, 11),   layoutFont(u"MS Sans Serif"_s, 11, true),
                             layoutFont(u"MS Serif"_s, 11)};
    QImage image(420, 30 * int(fonts.size()), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    int y = 22;
    for (const QFont &f : fonts) {
        p.setFont(f);
        p.drawText(4, y, u"Ab1 0x5F 中文校验 ①→ é－…·—⁻ⁿ×≤"_s);
        y += 30;
    }
    p.end();
    return image.save(QString::fromLocal8Bit(file)) ? 0 : 1;
}
} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--draw") == 0) {
        QApplication app(argc, argv);
        return drawLayoutFaces(std::strcmp(argv[2], "aliased") == 0, argv[3]);
    }
    startFontPreload(); // as main() does: before the application object
    QApplication app(argc, argv);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
