// The pictures the windows load from the resource bundle: each must exist at its exact
// size, the 16-colour icons must stay within that palette with a hard mask, and each must
// show the colours that make it recognisable. The frame's pictures are built in as BMP
// converted from the PNGs in resources/frame/ and must keep every pixel.

#include <QColor>
#include <QColorSpace>
#include <QDir>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QSet>
#include <QSize>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

const QList<QRgb> &vga()
{
    static const QList<QRgb> colours = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    return colours;
}

bool near(QRgb a, const QColor &b)
{
    return std::abs(qRed(a) - b.red()) <= 40 && std::abs(qGreen(a) - b.green()) <= 40
        && std::abs(qBlue(a) - b.blue()) <= 40;
}

bool contains(const QImage &img, const QRect &area, const QColor &c)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(img.pixel(x, y)) == 255 && near(img.pixel(x, y), c))
                return true;
    return false;
}

QImage load(const QString &name)
{
    return QImage(u":/pictures/"_s + name + u".png"_s).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void picture_data();
    void picture();
    void disabledGlyphsAreGrey_data();
    void disabledGlyphsAreGrey();
    void cableMeetsItsNeighbours();
    void frameBmpIsItsPng_data();
    void frameBmpIsItsPng();
};

void TestPictures::picture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("icon");         // 16 colours and a hard mask
    QTest::addColumn<bool>("clearCorners"); // the shape stands free on the window colour
    QTest::addColumn<QList<QColor>>("shows"); // colours that must appear

    const QColor black(0, 0, 0), navy(0, 0, 128), yellow(255, 255, 0), olive(128, 128, 0),
        grey(128, 128, 128), silver(192, 192, 192), cyan(0, 255, 255), green(0, 128, 0),
        blue(0, 0, 255), white(255, 255, 255);
    const QSize icon(32, 32), glyph(16, 16);

    QTest::newRow("computer") << u"computer"_s << icon << true << true << QList{navy, silver, black};
    QTest::newRow("cable") << u"cable"_s << icon << true << true << QList{black};
    QTest::newRow("lightning") << u"lightning"_s << icon << true << true << QList{yellow, black};
    QTest::newRow("arrow_right") << u"arrow_right"_s << icon << true << true << QList{grey, black, silver};
    QTest::newRow("arrow_down") << u"arrow_down"_s << icon << true << true << QList{grey, black, silver};
    QTest::newRow("arrow_up") << u"arrow_up"_s << icon << true << true << QList{grey, black, silver};
    QTest::newRow("terminals") << u"terminals"_s << icon << true << true << QList{silver, grey, black};
    QTest::newRow("crc_badge") << u"crc_badge"_s << icon << true << false << QList{cyan, blue, green};
    QTest::newRow("crc_badge16") << u"crc_badge16"_s << glyph << true << false << QList{cyan, blue, green};
    QTest::newRow("qmark") << u"qmark"_s << glyph << true << true << QList{yellow, olive, black};
    QTest::newRow("clear_x") << u"clear_x"_s << glyph << true << true << QList{black};
    QTest::newRow("copy") << u"copy"_s << glyph << true << false << QList{white, black};
    QTest::newRow("copy_disabled") << u"copy_disabled"_s << glyph << true << false << QList{grey, white};
    QTest::newRow("floppy") << u"floppy"_s << glyph << true << false << QList{black, white};
    QTest::newRow("globe") << u"globe"_s << QSize(32, 16) << true << true << QList{blue, olive};
    QTest::newRow("email") << u"email"_s << QSize(32, 16) << true << false << QList{white, black, cyan};
    // Lettering is smooth, so only its hues are checked.
    QTest::newRow("banner") << u"banner"_s << QSize(185, 48) << false << true
                            << QList{QColor(150, 140, 245), QColor(72, 64, 160)};
    QTest::newRow("send") << u"send"_s << QSize(52, 23) << false << false << QList{white, QColor(0, 0, 112)};
}

void TestPictures::picture()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(bool, icon);
    QFETCH(bool, clearCorners);
    QFETCH(QList<QColor>, shows);

    const QImage img = load(name);
    QVERIFY2(!img.isNull(), qPrintable(name));
    QCOMPARE(img.size(), size);

    const QRect r = img.rect();
    if (clearCorners)
        for (const QPoint corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
            QVERIFY2(qAlpha(img.pixel(corner)) == 0, qPrintable(name));
    if (icon) {
        int masked = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb px = img.pixel(x, y);
                if (qAlpha(px) == 0) {
                    ++masked;
                    continue;
                }
                QVERIFY2(qAlpha(px) == 255 && vga().contains(qRgb(qRed(px), qGreen(px), qBlue(px))),
                         qPrintable(u"%1 at %2,%3"_s.arg(name).arg(x).arg(y)));
            }
        QVERIFY2(masked > 0, qPrintable(name));
    }
    for (const QColor &c : shows)
        QVERIFY2(contains(img, img.rect(), c), qPrintable(name + u" lacks "_s + c.name()));

    if (name == u"crc_badge"_s || name == u"crc_badge16"_s) {
        // The band runs from the top-left to the bottom-right corner, the other two stay clear.
        QCOMPARE(qAlpha(img.pixel(r.topRight())), 0);
        QCOMPARE(qAlpha(img.pixel(r.bottomLeft())), 0);
        QVERIFY(qAlpha(img.pixel(r.width() / 2, r.height() / 2)) == 255);
    }
    if (name == u"send"_s) {
        for (const QPoint corner : {QPoint(0, 0), QPoint(51, 0), QPoint(0, 22), QPoint(51, 22)})
            QCOMPARE(img.pixel(corner), qRgb(255, 255, 255));
    }
    if (name == u"banner"_s) {
        QCOMPARE(qAlpha(img.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(img.pixel(184, 47)), 0);
    }
}

void TestPictures::disabledGlyphsAreGrey_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("disabled");
    QTest::addColumn<QRect>("normal");
    QTest::newRow("copy") << u"copy_disabled"_s << QRect(0, 0, 16, 16) << QRect();
    QTest::newRow("globe") << u"globe"_s << QRect(16, 0, 16, 16) << QRect(0, 0, 16, 16);
    QTest::newRow("email") << u"email"_s << QRect(16, 0, 16, 16) << QRect(0, 0, 16, 16);
}

void TestPictures::disabledGlyphsAreGrey()
{
    QFETCH(QString, name);
    QFETCH(QRect, disabled);
    QFETCH(QRect, normal);
    const QImage img = load(name);
    int drawn = 0;
    for (int y = disabled.top(); y <= disabled.bottom(); ++y)
        for (int x = disabled.left(); x <= disabled.right(); ++x) {
            const QRgb px = img.pixel(x, y);
            if (qAlpha(px) == 0)
                continue;
            ++drawn;
            QVERIFY2(qRed(px) == qGreen(px) && qGreen(px) == qBlue(px),
                     qPrintable(u"%1 at %2,%3"_s.arg(name).arg(x).arg(y)));
        }
    QVERIFY2(drawn > 20, qPrintable(name)); // a visible engraving, not an empty half
    // The normal half is in colour, so the two halves are not swapped.
    if (normal.isValid()) {
        bool coloured = false;
        for (int y = normal.top(); y <= normal.bottom(); ++y)
            for (int x = normal.left(); x <= normal.right(); ++x) {
                const QRgb px = img.pixel(x, y);
                coloured |= qAlpha(px) != 0 && (qRed(px) != qGreen(px) || qGreen(px) != qBlue(px));
            }
        QVERIFY2(coloured, qPrintable(name));
    }
}

// Cables, the lightning and the computers are laid end to end at one height; the line
// must sit on the same rows in each so that the link runs unbroken across them.
void TestPictures::cableMeetsItsNeighbours()
{
    const QImage cable = load(u"cable"_s);
    const QImage lightning = load(u"lightning"_s);
    for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 32; ++y) {
            const bool line = y == 15 || y == 16;
            QCOMPARE(cable.pixel(x, y), line ? qRgb(0, 0, 0) : qRgba(0, 0, 0, 0));
        }
    for (const int x : {0, 31})
        for (const int y : {15, 16})
            QCOMPARE(lightning.pixel(x, y), qRgb(0, 0, 0));
}

// One row for every picture on either side, so a PNG left without its BMP fails as
// surely as a BMP whose PNG is gone.
void TestPictures::frameBmpIsItsPng_data()
{
    QTest::addColumn<QString>("name");
    const auto stems = [](const QString &dir, const QString &suffix) {
        QStringList names = QDir(dir).entryList({u"*."_s + suffix}, QDir::Files);
        for (QString &n : names)
            n.chop(suffix.size() + 1);
        return QSet<QString>(names.cbegin(), names.cend());
    };
    QStringList names =
        (stems(QStringLiteral(CRC8_FRAME_SOURCES), u"png"_s) | stems(u":/frame"_s, u"bmp"_s)).values();
    names.sort();
    for (const QString &n : names)
        QTest::newRow(qPrintable(n)) << n;
}

void TestPictures::frameBmpIsItsPng()
{
    QFETCH(QString, name);
    const QImage png(QStringLiteral(CRC8_FRAME_SOURCES "/") + name + u".png"_s);
    const QImage bmp(u":/frame/"_s + name + u".bmp"_s);
    QVERIFY2(!png.isNull(), "no source PNG for this BMP");
    QVERIFY2(!bmp.isNull(), "no BMP in the bundle for this PNG");
    // Pixels only: a BMP keeps no colour space, and none is applied when the frame draws.
    const auto pixels = [](const QImage &img) {
        QImage p = img.convertToFormat(QImage::Format_ARGB32);
        p.setColorSpace(QColorSpace());
        return p;
    };
    QCOMPARE(pixels(bmp), pixels(png));
}

QTEST_GUILESS_MAIN(TestPictures)
#include "tst_pictures.moc"
