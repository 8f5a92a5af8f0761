// The pictures the windows load from the resource bundle: each must exist at its exact
// size, the 16-colour icons must stay within that palette with a hard mask, and each must
// show the colours that make it recognisable. The PNGs the windows show are also built in
// as drawn pixels (controls/Pixels.h), which must keep every pixel of their PNG.

#include "controls/Pictures.h"
#include "controls/Pixels.h"

#include <QColor>
#include <QColorSpace>
#include <QDir>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QResource>
#include <QPoint>
#include <QSet>
#include <QSize>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// Built once, on the first call, and handed out by reference. Each entry comes from qRgb, so its
// alpha is 255 and a lookup has to use an opaque value too.
const QList<QRgb> &vga()
{
    static const QList<QRgb> colours = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    return colours;
}

// The bounds are inclusive: a channel may be off by 40 but not by 41. Palette channels are 0, 128,
// 192 or 255, so two different palette colours are at least 63 apart in some channel and cannot be
// taken for each other. Silver against white, for example, gives 255 - 192 = 63 and fails. For the
// smooth pictures the margin accepts blended shades.
bool near(QRgb a, const QColor &b)
{
    return std::abs(qRed(a) - b.red()) <= 40 && std::abs(qGreen(a) - b.green()) <= 40
        && std::abs(qBlue(a) - b.blue()) <= 40;
}

// Stops at the first match. A pixel counts only when fully opaque, so a fitting colour under a
// transparent or half-transparent pixel is not enough. The area must lie inside the image; an
// empty one gives false.
bool contains(const QImage &img, const QRect &area, const QColor &c)
{
    // QRect's bottom() and right() are the last row and column inside it, hence <= here: 15 for a
    // height of 16 from 0.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(img.pixel(x, y)) == 255 && near(img.pixel(x, y), c))
                return true;
    return false;
}

// A missing or unreadable picture comes back as a null image, which picture() tests for. The fixed
// format gives every picture an alpha channel, whatever its file holds, and keeps colours
// unmultiplied, so pixels can be compared exactly.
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
    void pixelsAreTheirPng_data();
    void pixelsAreTheirPng();
    void pixelsRefuseWhatIsNotWhole_data();
    void pixelsRefuseWhatIsNotWhole();
    void pixelsReadAnywhere();
};

void TestPictures::picture_data()
{
    // Every row below must stream its values in this column order and with exactly these types;
    // picture() fetches them by these names.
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
    // Two corners of the badges are covered, so the four-corner check is off and picture() tests
    // the two free corners by itself.
    QTest::newRow("crc_badge") << u"crc_badge"_s << icon << true << false << QList{cyan, blue, green};
    QTest::newRow("crc_badge16") << u"crc_badge16"_s << glyph << true << false << QList{cyan, blue, green};
    QTest::newRow("qmark") << u"qmark"_s << glyph << true << true << QList{yellow, olive, black};
    QTest::newRow("clear_x") << u"clear_x"_s << glyph << true << true << QList{black};
    // Even with the corner check off, an icon still needs at least one transparent pixel
    // somewhere.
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
    // A failed check leaves the function, so from here on the fixed coordinates used below, such
    // as 51,22 in send, are known to lie inside the picture.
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
                // Colour under a fully transparent pixel is ignored, so it need not belong to the
                // palette.
                if (qAlpha(px) == 0) {
                    ++masked;
                    continue;
                }
                // An alpha between 1 and 254 fails even if the colour fits: that is what makes the
                // mask hard.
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
        // The middle, 16,16 or 8,8 by size, lies on the band's diagonal.
        QVERIFY(qAlpha(img.pixel(r.width() / 2, r.height() / 2)) == 255);
    }
    // Comparing whole pixel values includes the alpha, so these corners must be opaque as well as
    // white.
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
    // The disabled copy glyph is a picture of its own; the default QRect is invalid, which skips
    // the colour check.
    QTest::newRow("copy") << u"copy_disabled"_s << QRect(0, 0, 16, 16) << QRect();
    // Both glyphs share one 32x16 picture: columns 0 to 15 are normal, 16 to 31 disabled.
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
            // Equal channels allow any grey, black and white included.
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
                // One visible pixel with unequal channels is enough.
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
            // The match is exact: 64 opaque black pixels in two full rows, and everywhere else
            // transparent with zero colour too.
            const bool line = y == 15 || y == 16;
            QCOMPARE(cable.pixel(x, y), line ? qRgb(0, 0, 0) : qRgba(0, 0, 0, 0));
        }
    // Only the outermost columns matter for the join, so the bolt may be drawn freely between
    // them.
    for (const int x : {0, 31})
        for (const int y : {15, 16})
            QCOMPARE(lightning.pixel(x, y), qRgb(0, 0, 0));
}

// One row for every picture on either side, so a PNG left without its pixels fails as
// surely as pixels whose PNG is gone.
void TestPictures::pixelsAreTheirPng_data()
{
    QTest::addColumn<QString>("png");
    QTest::addColumn<QString>("pixels");
    const auto stems = [](const QString &dir, const QString &suffix) {
        QStringList names = QDir(dir).entryList({u"*."_s + suffix}, QDir::Files);
        for (QString &n : names)
            n.chop(suffix.size() + 1);
        return QSet<QString>(names.cbegin(), names.cend());
    };
    for (const QString &folder : {u"frame"_s, u"pictures"_s, u"examples"_s}) {
        const QString sources = QStringLiteral(CRC8_RESOURCE_SOURCES "/") + folder;
        QStringList names = (stems(sources, u"png"_s) | stems(u":/pixels/"_s + folder, u"pixels"_s)).values();
        names.sort();
        for (const QString &n : names)
            QTest::newRow(qPrintable(folder + u'/' + n))
                << sources + u'/' + n + u".png"_s << u":/pixels/"_s + folder + u'/' + n + u".pixels"_s;
    }
}

void TestPictures::pixelsAreTheirPng()
{
    QFETCH(QString, png);
    QFETCH(QString, pixels);
    const QImage source(png);
    QVERIFY2(!source.isNull(), "no source PNG for these pixels");
    const QResource resource(pixels);
    QVERIFY2(resource.isValid(), "no pixels in the bundle for this PNG");
    QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
    const QImage built =
        decodePixels(QByteArrayView(reinterpret_cast<const char *>(resource.data()), resource.size()));
    QVERIFY(!built.isNull());
    // Used where they lie, not copied.
    QCOMPARE(built.constBits(), resource.data() + 24);
    // Pixels as drawn: premultiplied, and no colour space, which Qt does not apply when it
    // draws a picture.
    const auto drawn = [](const QImage &img) {
        QImage p = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        p.setColorSpace(QColorSpace());
        return p;
    };
    QCOMPARE(drawn(built), drawn(source));
    // Opaque pictures stay opaque, so that Qt draws them without blending, as their PNG.
    QCOMPARE(built.hasAlphaChannel(), QPixmap::fromImage(source).hasAlpha());
    // And the windows get them by the PNG's name, neither decoded nor copied.
    const QString name = u":/"_s + pixels.mid(9).chopped(7) + u".png"_s;
    const QImage shown = ::picture(name).toImage();
    QCOMPARE(shown.constBits(), built.constBits());
    QCOMPARE(drawn(shown), drawn(source));
}

void TestPictures::pixelsRefuseWhatIsNotWhole_data()
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(qRgba(10, 20, 30, 128));
    const QByteArray good = encodePixels(image);
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header only") << good.left(24);
    QTest::newRow("one byte short") << good.chopped(1);
    QTest::newRow("one byte over") << good + '\0';
    QByteArray magic = good;
    magic[0] = 'X';
    QTest::newRow("not the magic") << magic;
    QByteArray order = good;
    order[20] = 9;
    QTest::newRow("no byte order") << order;
    QByteArray format = good;
    format[16] = char(QImage::Format_Mono);
    QTest::newRow("other format") << format;
    QByteArray wide = good;
    wide[8] = 0;
    QTest::newRow("zero width") << wide;
    QByteArray huge = good;
    const quint32 width = 1000;
    std::memcpy(huge.data() + 8, &width, sizeof width);
    QTest::newRow("width beyond the data") << huge;
}

void TestPictures::pixelsRefuseWhatIsNotWhole()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(decodePixels(bytes).isNull());
}

// Pixels off a 4-byte boundary, or written on a machine of the other byte order, are read
// as well, only copied.
void TestPictures::pixelsReadAnywhere()
{
    QImage image(5, 3, QImage::Format_ARGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            image.setPixel(x, y, qRgba(40 * x, 60 * y, 200, x == 2 ? 0 : 255 - 50 * y));
    const QImage expected = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QByteArray bytes = encodePixels(image);
    QCOMPARE(bytes.size(), 24 + 5 * 3 * 4);

    QByteArray shifted = '\0' + bytes;
    const QImage off = decodePixels(QByteArrayView(shifted).sliced(1));
    QCOMPARE(off, expected);
    QVERIFY(off.constBits() < reinterpret_cast<const uchar *>(shifted.constData())
            || off.constBits() >= reinterpret_cast<const uchar *>(shifted.constData()) + shifted.size());

    QByteArray other = bytes;
    for (qsizetype at = 8; at < other.size(); at += 4)
        std::reverse(other.begin() + at, other.begin() + at + 4);
    QCOMPARE(decodePixels(other), expected);

    // An opaque picture is kept without alpha.
    QImage opaque(2, 2, QImage::Format_ARGB32);
    opaque.fill(qRgb(1, 2, 3));
    QCOMPARE(decodePixels(encodePixels(opaque)).format(), QImage::Format_RGB32);
    QVERIFY(encodePixels(QImage()).isEmpty());
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
