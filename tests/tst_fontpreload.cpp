// The font preload that main() starts: text laid out while it still runs, and a main
// window built after waiting for it, get the faces they get without it.
#include "TestSupport.h"

#include "controls/FontPreload.h"
#include "controls/Fonts.h"

#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestFontPreload : public QObject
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
        std::unique_ptr<TForm1> f(startMainWindow());
        QCOMPARE(QFontInfo(f->Edit1->font()).family(), u"Liberation Mono"_s);
        QCOMPARE(QFontInfo(f->Label4->font()).family(), u"Liberation Sans"_s);
    }
};

int main(int argc, char **argv)
{
    startFontPreload(); // as main() does: before the application object
    QApplication app(argc, argv);
    TestFontPreload test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fontpreload.moc"
