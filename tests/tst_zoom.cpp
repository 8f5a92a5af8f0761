// The program started as `crc8 --zoom 200`: the fixed 691x464 main window covers
// 1382x928 device pixels, its skin and pictures drawn twice as large, not cut off.
#include "app/CommandLine.h"
#include "app/Zoom.h"
#include "forms/Lab.h"
#include "forms/Settings.h"
#include "tests/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include <cstdlib>

using namespace Qt::StringLiterals;

class TestZoom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mainWindowTwiceAsLarge()
    {
        std::unique_ptr<TForm1> f(startMainWindow());
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        QCOMPARE(f->size(), QSize(691, 464));
        QCOMPARE(f->windowHandle()->devicePixelRatio(), 2.0);
        const QImage zoomed = f->grab().toImage();
        QCOMPARE(zoomed.size(), QSize(1382, 928));

        // The same window drawn at 100 %: the zoomed one, halved, shows the same picture.
        QImage plain(691, 464, QImage::Format_RGB32);
        f->render(&plain);
        const QImage halved = zoomed.scaled(plain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                  .convertToFormat(QImage::Format_RGB32);
        qint64 difference = 0;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                const QRgb a = plain.pixel(x, y), b = halved.pixel(x, y);
                difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
                    + std::abs(qBlue(a) - qBlue(b));
            }
        }
        const double perChannel = double(difference) / (3.0 * plain.width() * plain.height());
        QVERIFY2(perChannel < 8, qPrintable(u"mean difference %1 per channel"_s.arg(perChannel)));
    }

    // The lab's zoom choice shows the remembered zoom and remembers the user's choice for
    // the next start.
    void labZoomChoice()
    {
        rememberZoom(150);
        TFormLab lab;
        auto *combo = lab.findChild<QComboBox *>(u"ComboZoom"_s);
        QVERIFY(combo);
        QCOMPARE(combo->currentText(), u"150 %"_s);
        // This run's zoom, given by --zoom, beside the choice for the next start.
        const auto *note = lab.findChild<QLabel *>(u"LabelZoomNote"_s);
        QVERIFY2(note && note->text().contains(u"200 %"_s), qPrintable(note ? note->text() : QString()));
        lab.show();
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentText(), u"175 %"_s);
        QCOMPARE(rememberedZoom(), 175);
    }

    // Programs started from this one (a browser for a link) see the user's environment.
    void environmentPutBack() { QVERIFY(!qEnvironmentVariableIsSet("QT_SCALE_FACTOR")); }
};

int main(int argc, char **argv)
{
    qunsetenv("QT_SCALE_FACTOR");
    const StartOptions options = parseCommandLine({u"crc8"_s, u"--zoom"_s, u"200"_s});
    ZoomAtStart zoom(startZoom(options));
    QApplication app(argc, argv);
    zoom.restore();
    TestZoom test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_zoom.moc"
