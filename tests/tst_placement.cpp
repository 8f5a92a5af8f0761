// Where the lab window opens: beside the main window where the screen has room, or where
// the user last left it, pulled back onto the screen when that place is gone. The window
// tests run on an offscreen screen of 2560x1440, room enough beside a centred main window.
#include "controls/Placement.h"
#include "forms/Lab.h"
#include "forms/Settings.h"
#include "tests/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
constexpr QSize kLab(740, 600);
const QRect kScreen(0, 0, 2560, 1440);

// Drags a skinned window by its caption, as the user does: press, two steps, release.
void dragByCaption(TCForm *w, QPoint by)
{
    QLabel *caption = w->CaptionLabel;
    const QPoint local(caption->width() / 2, 10);
    QPoint global = caption->mapToGlobal(local);
    const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(caption->mapFromGlobal(global)), QPointF(global),
                      Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(caption, &e);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    global += by / 2;
    send(QEvent::MouseMove, Qt::LeftButton);
    global += by - by / 2;
    send(QEvent::MouseMove, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
}
} // namespace

class TestPlacement : public QObject
{
    Q_OBJECT

    std::unique_ptr<TForm1> m_main;

    std::unique_ptr<TFormLab> openLab()
    {
        auto lab = std::make_unique<TFormLab>();
        lab->show();
        return lab;
    }

private Q_SLOTS:
    void init()
    {
        QSettings(QSettings::NativeFormat, QSettings::UserScope, u"crc8"_s, u"crc8"_s).clear();
        m_main.reset(startMainWindow());
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
        TCForm::setMainForm(m_main.get());
    }

    void cleanup()
    {
        TCForm::setMainForm(nullptr);
        m_main.reset();
    }

    void beside_data()
    {
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("expected");
        const QRect fullHd(0, 0, 1920, 1080);
        QTest::newRow("right, top edges level") << QRect(100, 100, 691, 464) << fullHd << QRect(QPoint(791, 100), kLab);
        QTest::newRow("right, lifted to stay on the screen")
            << QRect(100, 600, 691, 464) << fullHd << QRect(QPoint(791, 480), kLab);
        QTest::newRow("left: no room on the right")
            << QRect(1200, 100, 691, 464) << fullHd << QRect(QPoint(460, 100), kLab);
        QTest::newRow("below: no room on either side")
            << QRect(400, 20, 691, 464) << QRect(0, 0, 1280, 1100) << QRect(QPoint(400, 484), kLab);
        QTest::newRow("below, moved in from the screen's right edge")
            << QRect(700, 20, 691, 464) << QRect(0, 0, 1400, 1100) << QRect(QPoint(660, 484), kLab);
        // A centred main window leaves no side room on these two.
        QTest::newRow("1024x768: covers least, on the right")
            << QRect(166, 152, 691, 464) << QRect(0, 0, 1024, 768) << QRect(QPoint(284, 168), kLab);
        QTest::newRow("1600x1000: covers least, nearest the right-hand place")
            << QRect(454, 268, 691, 464) << QRect(0, 0, 1600, 1000) << QRect(QPoint(860, 400), kLab);
        QTest::newRow("room only above: covers nothing")
            << QRect(600, 616, 691, 464) << fullHd << QRect(QPoint(1180, 0), kLab);
        QTest::newRow("second screen, right of the first")
            << QRect(2020, 100, 691, 464) << QRect(1920, 0, 1920, 1080) << QRect(QPoint(2711, 100), kLab);
        QTest::newRow("screen lower than the window: top kept in view")
            << QRect(0, 0, 691, 464) << QRect(0, 0, 1024, 500) << QRect(QPoint(284, 0), kLab);
    }

    void beside()
    {
        QFETCH(QRect, anchor);
        QFETCH(QRect, screen);
        QFETCH(QRect, expected);
        QCOMPARE(placeBeside(anchor, kLab, screen), expected);
    }

    void pulledBack_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("expected");
        const QRect fullHd(0, 0, 1920, 1080);
        QTest::newRow("inside: left alone") << QRect(100, 100, 740, 600) << fullHd << QRect(100, 100, 740, 600);
        QTest::newRow("over the right edge") << QRect(1500, 100, 740, 600) << fullHd << QRect(1180, 100, 740, 600);
        QTest::newRow("on a screen no longer there")
            << QRect(-2000, -500, 740, 600) << fullHd << QRect(0, 0, 740, 600);
        QTest::newRow("larger than the screen: cut, top left in view")
            << QRect(50, 50, 2500, 1500) << fullHd << QRect(0, 0, 1920, 1080);
        QTest::newRow("screen beside another") << QRect(100, 100, 740, 600) << QRect(1920, 30, 1280, 1000)
                                               << QRect(1920, 100, 740, 600);
    }

    void pulledBack()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, screen);
        QFETCH(QRect, expected);
        QCOMPARE(pullOntoScreen(frame, screen), expected);
    }

    // The rule for both windows on the screens of a classroom, the main window centred as
    // it starts: side by side and centred where the width holds both, else the lab
    // narrowed beside what a lesson works with. 2560x1600 at 200 % is 1280x800 to Qt.
    void pair_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<bool>("sideBySide");
        QTest::newRow("1024x768") << QRect(0, 0, 1024, 768) << false;
        QTest::newRow("1024x768 under a panel") << QRect(0, 28, 1024, 740) << false;
        QTest::newRow("1600x1000") << QRect(0, 0, 1600, 1000) << true;
        QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1080) << true;
        QTest::newRow("2560x1600 at 200 %") << QRect(0, 0, 1280, 800) << false;
        QTest::newRow("1024x768 right of a 1920 screen") << QRect(1920, 0, 1024, 768) << false;
    }

    void pair()
    {
        QFETCH(QRect, screen);
        QFETCH(bool, sideBySide);
        QRect main(QPoint(), m_main->frameGeometry().size());
        main.moveCenter(screen.center());
        const QRect keep = TFormLab::keepInView(m_main.get());
        const PairPlaces p = placePair(main, keep, TFormLab::kFirstSize, TFormLab::kLeastSize.width(), screen, true);

        QVERIFY(screen.contains(p.anchor));
        QVERIFY(screen.contains(p.window));
        QCOMPARE(p.anchor.size(), main.size());
        QVERIFY(p.window.width() >= TFormLab::kLeastSize.width());
        QVERIFY(p.window.height() >= TFormLab::kLeastSize.height());
        // Every control a lesson works with, where the main window now stands.
        const QWidget *controls[] = {m_main->Edit1, m_main->BSend, m_main->SpeedButton4, m_main->SpeedButton13,
                                     m_main->SBError_1bit, m_main->SBError_7bit, m_main->SBError_12bit,
                                     m_main->RadioButton4, m_main->RadioButton5, m_main->Shape1};
        for (const QWidget *c : controls) {
            const QRect at(p.anchor.topLeft() + c->mapTo(m_main.get(), QPoint(0, 0)), c->size());
            QVERIFY2(!at.intersects(p.window), qPrintable(c->objectName()));
        }
        if (sideBySide) {
            QVERIFY(!p.window.intersects(p.anchor));
            QCOMPARE(p.window.size(), TFormLab::kFirstSize);
            QCOMPARE(p.window.left(), p.anchor.right() + 1);
            QCOMPARE(p.window.top(), p.anchor.top());
            QVERIFY(std::abs((p.anchor.left() - screen.left()) - (screen.right() - p.window.right())) <= 1); // centred
        } else {
            QCOMPARE(p.anchor.left(), screen.left()); // at the screen's left edge, its height kept
            QCOMPARE(p.anchor.top(), main.top());
            QCOMPARE(p.window.right(), screen.right());
            QCOMPARE(p.window.height(), screen.height());
        }
    }

    // A place the user gave the lab stays where it still fits; a larger screen's place
    // shrinks to the rule instead of hiding the main window.
    void remembered_data()
    {
        QTest::addColumn<QRect>("remembered");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("expected"); // empty: the rule's place
        QTest::newRow("fits: kept, even over the main window")
            << QRect(300, 100, 700, 600) << QRect(0, 0, 1024, 768) << QRect(300, 100, 700, 600);
        QTest::newRow("off the screen, clear of the controls: pulled back")
            << QRect(1300, 2000, 600, 500) << QRect(0, 0, 1920, 1080) << QRect(1300, 580, 600, 500);
        QTest::newRow("pulled back over the controls: the rule")
            << QRect(3000, 100, 740, 600) << QRect(0, 0, 1920, 1080) << QRect();
        QTest::newRow("from 2560x1440 on 1024x768: shrunk")
            << QRect(200, 100, 1800, 1200) << QRect(0, 0, 1024, 768) << QRect();
        QTest::newRow("from 2560x1440 on 1600x1000: shrunk")
            << QRect(0, 0, 2560, 1440) << QRect(0, 0, 1600, 1000) << QRect();
    }

    void remembered()
    {
        QFETCH(QRect, remembered);
        QFETCH(QRect, screen);
        QFETCH(QRect, expected);
        QRect main(QPoint(), m_main->frameGeometry().size());
        main.moveCenter(screen.center());
        const QRect keep = TFormLab::keepInView(m_main.get());
        const PairPlaces p = placeRemembered(remembered, main, keep, TFormLab::kLeastSize.width(), screen, true);
        if (!expected.isEmpty()) {
            QCOMPARE(p.window, expected);
            QCOMPARE(p.anchor, main);
            return;
        }
        QVERIFY(screen.contains(p.window) && screen.contains(p.anchor));
        QVERIFY(!p.window.intersects(keep.translated(p.anchor.topLeft())));
        QVERIFY(p.window.width() >= TFormLab::kLeastSize.width() && p.window.width() < screen.width());
    }

    // The main window opens centred; the lab goes to its right, and follows it to its
    // left when the main window has been moved to the screen's right edge.
    void labOpensBesideMainWindow()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), kScreen);
        const QRect main = m_main->frameGeometry();
        QCOMPARE(main.center(), kScreen.center());
        auto lab = openLab();
        QCOMPARE(lab->frameGeometry().topLeft(), QPoint(main.x() + main.width(), main.y()));
        QVERIFY(!lab->frameGeometry().intersects(main));
        lab->hide();

        m_main->move(kScreen.width() - main.width(), 300);
        lab->show();
        QCOMPARE(lab->frameGeometry().topLeft(), QPoint(kScreen.width() - main.width() - lab->width(), 300));
        QVERIFY(!QSettings(QSettings::NativeFormat, QSettings::UserScope, u"crc8"_s, u"crc8"_s).contains(u"lab/place"_s));
    }

    // Dragged and enlarged, the lab opens there again: when shown anew, and after a restart.
    void labOpensWhereTheUserLeftIt()
    {
        auto lab = openLab();
        dragByCaption(lab.get(), QPoint(-300, 200));
        lab->resize(900, 700);
        const QRect left = lab->frameGeometry();
        QVERIFY(left.size() == QSize(900, 700) && left.topLeft() != QPoint(m_main->frameGeometry().right() + 1, m_main->y()));
        m_main->move(0, 0); // the lab no longer follows the main window
        lab->hide();
        lab->show();
        QCOMPARE(lab->frameGeometry(), left);
        lab.reset();
        QCOMPARE(rememberedLabPlace(), std::optional<QRect>(left));

        lab = openLab(); // as after a restart
        QCOMPARE(lab->frameGeometry(), left);
    }

    // A place the user gave the main window is where it goes when the lab first opens in
    // the next run; the lab then opens beside it.
    void mainWindowPlaceRemembered()
    {
        auto lab = openLab();
        const QRect centred = m_main->frameGeometry();
        QCOMPARE(lab->frameGeometry().topLeft(), QPoint(centred.right() + 1, centred.top()));
        dragByCaption(m_main.get(), QPoint(-500, -300));
        const QRect given = m_main->frameGeometry();
        QCOMPARE(given.topLeft(), centred.topLeft() - QPoint(500, 300));
        lab.reset();
        QCOMPARE(rememberedMainPlace(), std::optional<QRect>(given));

        cleanup(); // as after a restart: the main window starts centred
        m_main.reset(startMainWindow());
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
        TCForm::setMainForm(m_main.get());
        QCOMPARE(m_main->frameGeometry(), centred);
        lab = openLab();
        QCOMPARE(m_main->frameGeometry(), given);
        QCOMPARE(lab->frameGeometry().topLeft(), QPoint(given.right() + 1, given.top()));
    }

    // A place remembered from a larger screen is cut to this one and then leaves the main
    // window's controls in view.
    void rememberedOversizedPlaceShrinks()
    {
        rememberLabPlace(QRect(-100, -50, 3000, 1700));
        auto lab = openLab();
        const QRect keep = TFormLab::keepInView(m_main.get()).translated(m_main->frameGeometry().topLeft());
        QVERIFY(kScreen.contains(lab->frameGeometry()));
        QVERIFY(!lab->frameGeometry().intersects(keep));
        QVERIFY(lab->width() < kScreen.width());
    }

    // A place on a screen that is gone comes back onto the screen there is.
    void rememberedPlaceOffTheScreen()
    {
        rememberLabPlace(QRect(5000, 3000, 800, 650));
        auto lab = openLab();
        QCOMPARE(lab->frameGeometry(), QRect(kScreen.width() - 800, kScreen.height() - 650, 800, 650));
    }
};

int main(int argc, char **argv)
{
    // A screen large enough for both windows side by side.
    QTemporaryDir dir;
    QFile config(dir.filePath(u"screen.json"_s));
    if (!config.open(QIODevice::WriteOnly)
        || config.write(R"({"screens": [{"name": "large", "x": 0, "y": 0, "width": 2560, "height": 1440,
                            "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
               < 0)
        return 1;
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    TestPlacement test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_placement.moc"
