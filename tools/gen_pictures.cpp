// Draws the main window's decoration pictures, the program icon, the button glyphs and
// the About box's link glyphs into resources/pictures.
//
//   build/tools/gen_pictures resources/pictures [--sheet docs/screens/pictures_sheet.png]
//
// The small pictures are 16-colour icons drawn pixel by pixel (no antialiasing), the way
// desktop icons of that age look; pixel maps below use one letter per palette colour.
// Only the banner and the Send glyph are smooth, as their description asks for lettering.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The 16 colours of the VGA palette.
const QColor Black(0, 0, 0), Maroon(128, 0, 0), Green(0, 128, 0), Olive(128, 128, 0),
    Navy(0, 0, 128), Purple(128, 0, 128), Teal(0, 128, 128), Silver(192, 192, 192),
    Grey(128, 128, 128), Red(255, 0, 0), Lime(0, 255, 0), Yellow(255, 255, 0),
    Blue(0, 0, 255), Fuchsia(255, 0, 255), Aqua(0, 255, 255), White(255, 255, 255);
const QColor Clear(0, 0, 0, 0);

QColor paletteColour(char c)
{
    switch (c) {
    case 'k': return Black;
    case 'm': return Maroon;
    case 'g': return Green;
    case 'o': return Olive;
    case 'n': return Navy;
    case 'p': return Purple;
    case 't': return Teal;
    case 's': return Silver;
    case 'd': return Grey;
    case 'r': return Red;
    case 'l': return Lime;
    case 'y': return Yellow;
    case 'b': return Blue;
    case 'f': return Fuchsia;
    case 'c': return Aqua;
    case 'w': return White;
    default: return Clear;
    }
}

QImage blank(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

// A pixel map: one string per row, one palette letter per pixel, '.' for transparent.
QImage pixelMap(std::initializer_list<std::string_view> rows)
{
    const int h = int(rows.size());
    const int w = int(rows.begin()->size());
    QImage img = blank(w, h);
    int y = 0;
    for (std::string_view row : rows) {
        for (int x = 0; x < w && x < int(row.size()); ++x)
            img.setPixelColor(x, y, paletteColour(row[size_t(x)]));
        ++y;
    }
    return img;
}

// Draws one pixel map over another at (x, y); transparent pixels leave what is there.
void stamp(QImage &onto, const QImage &src, int x0, int y0)
{
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            if (qAlpha(src.pixel(x, y)) != 0 && onto.rect().contains(x0 + x, y0 + y))
                onto.setPixel(x0 + x, y0 + y, src.pixel(x, y));
}

bool opaque(const QImage &img, int x, int y)
{
    return img.rect().contains(x, y) && qAlpha(img.pixel(x, y)) != 0;
}

struct Crisp : QPainter {
    explicit Crisp(QImage *img) : QPainter(img) { setRenderHint(QPainter::Antialiasing, false); }
    void dot(int x, int y, const QColor &c) { fillRect(x, y, 1, 1, c); }
    void box(int x, int y, int w, int h, const QColor &c) { fillRect(x, y, w, h, c); }
    void hline(int x1, int x2, int y, const QColor &c) { fillRect(x1, y, x2 - x1 + 1, 1, c); }
    void vline(int x, int y1, int y2, const QColor &c) { fillRect(x, y1, 1, y2 - y1 + 1, c); }
    void poly(const QPolygon &p, const QColor &fill)
    {
        setPen(Qt::NoPen);
        setBrush(fill);
        drawPolygon(p);
    }
    // A 1-pixel line between two points, Bresenham-exact.
    void line(int x1, int y1, int x2, int y2, const QColor &c)
    {
        const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
        const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            dot(x1, y1, c);
            if (x1 == x2 && y1 == y2)
                break;
            const int e2 = 2 * err;
            if (e2 >= dy) { err += dy; x1 += sx; }
            if (e2 <= dx) { err += dx; y1 += sy; }
        }
    }
};

// Raised box, outlined in black, with the classic light from the top left: white edge
// above and left, grey edge below and right.
void bevelBox(Crisp &p, int x, int y, int w, int h, const QColor &face)
{
    p.box(x, y, w, h, Black);
    p.box(x + 1, y + 1, w - 2, h - 2, White);
    p.box(x + 2, y + 2, w - 3, h - 3, Grey);
    p.box(x + 2, y + 2, w - 4, h - 4, face);
}

// Greyed version of a glyph as disabled buttons show it: the glyph's lines (the colours
// given as ink) engraved in grey with a white copy one pixel lower right; the rest is left
// out so the button face shows through.
QImage embossed(const QImage &glyph, std::initializer_list<QColor> ink = {Black, Navy})
{
    QImage out = blank(glyph.width(), glyph.height());
    auto dark = [&](int x, int y) {
        if (!opaque(glyph, x, y))
            return false;
        const QColor c = glyph.pixelColor(x, y);
        return std::find(ink.begin(), ink.end(), c) != ink.end();
    };
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            if (dark(x - 1, y - 1))
                out.setPixelColor(x, y, White);
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            if (dark(x, y))
                out.setPixelColor(x, y, Grey);
    return out;
}

QImage sideBySide(const QImage &a, const QImage &b)
{
    QImage out = blank(a.width() + b.width(), std::max(a.height(), b.height()));
    stamp(out, a, 0, 0);
    stamp(out, b, a.width(), 0);
    return out;
}

// ---------------------------------------------------------------------------------------

QImage computer()
{
    QImage img = blank(32, 32);
    Crisp p(&img);

    // Tower case behind the monitor, on the right; the link cable plugs in at mid height.
    bevelBox(p, 21, 2, 11, 27, Silver);
    p.hline(23, 29, 6, Grey);   // drive bays
    p.hline(23, 29, 7, White);
    p.hline(23, 29, 10, Grey);
    p.hline(23, 29, 11, White);
    p.box(24, 8, 5, 1, Black);  // floppy slot
    p.dot(24, 25, Lime);        // power lamp
    p.dot(25, 25, Green);
    p.box(27, 24, 2, 2, Grey);  // power switch
    p.dot(27, 24, White);

    // Monitor: bezel, dark-blue screen, a glint in its corner.
    bevelBox(p, 0, 1, 22, 19, Silver);
    p.box(3, 4, 15, 12, Grey);
    p.box(4, 5, 14, 11, White);
    p.box(4, 5, 13, 10, Black);
    p.box(5, 6, 12, 9, Navy);
    p.hline(6, 8, 7, Blue);
    p.vline(6, 7, 9, Blue);
    p.dot(18, 17, Lime);
    p.hline(3, 6, 17, Grey);

    // Stand.
    p.box(7, 20, 8, 1, Black);
    p.box(8, 20, 6, 1, Grey);
    p.box(5, 21, 12, 2, Black);
    p.hline(6, 15, 21, Silver);

    // Keyboard in front, seen slightly from above: a sloping top with rows of keys.
    QPolygon top({QPoint(3, 24), QPoint(24, 24), QPoint(26, 29), QPoint(1, 29)});
    p.poly(top, Silver);
    p.line(3, 24, 24, 24, Black);
    p.line(3, 24, 1, 29, Black);
    p.line(24, 24, 26, 29, Black);
    p.hline(1, 26, 30, Black);
    p.hline(2, 25, 29, Grey);
    for (int row = 0; row < 2; ++row) {
        const int y = 25 + 2 * row;
        for (int x = 4 - row; x < 24 + row; x += 2)
            p.dot(x, y, x % 4 == 0 ? Grey : White);
    }
    p.hline(8, 18, 28, White); // space bar
    return img;
}

QImage cable()
{
    QImage img = blank(32, 32);
    Crisp p(&img);
    p.box(0, 15, 32, 2, Black);
    return img;
}

QImage lightning()
{
    QImage img = blank(32, 32);
    Crisp p(&img);

    // Dotted rounded frame: walk the outline pixel by pixel and ink every other one, so
    // the dots keep an even pitch round the corners too.
    QPainterPath outline;
    outline.addRoundedRect(QRectF(1.5, 1.5, 28, 28), 5, 5);
    QPoint last(-1, -1);
    int step = 0;
    for (int i = 0; i <= 2000; ++i) {
        const QPointF at = outline.pointAtPercent(i / 2000.0);
        const QPoint px(int(std::floor(at.x())), int(std::floor(at.y())));
        if (px == last)
            continue;
        last = px;
        if (step++ % 2 == 0 && !opaque(img, px.x(), px.y()))
            p.dot(px.x(), px.y(), Black);
    }

    p.box(0, 15, 32, 2, Black);

    // The bolt comes down from the upper right and strikes the cable left of centre.
    const QImage bolt = pixelMap({
        "........kkkkkkk",
        ".......kyyyyyk.",
        "......kyyyyyk..",
        ".....kyyyyyk...",
        "....kyyyyyk....",
        "...kyyyyyykkkk.",
        "..kyyyyyyyyyk..",
        "..kkkkkyyyyk...",
        "......kyyyk....",
        ".....kyyyk.....",
        ".....kyyk......",
        "....kyyk.......",
        "....kyk........",
        "...kk..........",
    });
    stamp(img, bolt, 9, 2);
    // Sparks fly from where it hits.
    p.line(7, 11, 9, 13, Yellow);
    p.line(7, 20, 9, 18, Yellow);
    p.line(12, 19, 12, 21, Yellow);
    p.line(15, 18, 17, 20, Yellow);
    p.dot(6, 10, Red);
    p.dot(6, 21, Red);
    p.dot(12, 22, Red);
    p.dot(18, 21, Red);
    return img;
}

// The arrows share one shape turned three ways; the shading is done after turning, so the
// light falls from the top left on all of them alike.
QImage arrow(int degrees)
{
    QImage face = blank(32, 32);
    {
        Crisp f(&face);
        const QPolygon shape({QPoint(3, 11), QPoint(16, 11), QPoint(16, 4), QPoint(28, 16),
                              QPoint(16, 28), QPoint(16, 21), QPoint(3, 21)});
        f.translate(15.5, 15.5);
        f.rotate(degrees);
        f.translate(-15.5, -15.5);
        f.poly(shape, White);
    }
    const int depth = 2;
    QImage img = blank(32, 32);
    auto inFace = [&](int x, int y) { return opaque(face, x, y); };
    auto inSolid = [&](int x, int y) {
        for (int d = 0; d <= depth; ++d)
            if (inFace(x - d, y - d))
                return true;
        return false;
    };
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            QColor c = Clear;
            if (inFace(x, y)) {
                if (!inFace(x - 1, y) || !inFace(x, y - 1))
                    c = White;
                else if (!inFace(x + 1, y) || !inFace(x, y + 1))
                    c = Grey;
                else
                    c = Silver;
            } else if (inSolid(x, y)) {
                c = Grey;
            }
            if (c == Clear) {
                // Black outline round the solid, and the extrusion's far edge.
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                    if (inSolid(x + dx, y + dy))
                        c = Black;
            }
            img.setPixelColor(x, y, c);
        }
    // The extrusion reads darker toward its far side.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (!inFace(x, y) && inSolid(x, y) && !inSolid(x + 1, y + 1))
                img.setPixelColor(x, y, Black);
    return img;
}

// A small computer in a three-quarter view: a monitor on a flat desktop case, both as
// boxes with their front, top and right side showing.
void isoUnit(Crisp &p, int x, int y)
{
    const int dx = 4, dy = -3;
    auto prism = [&](int px, int py, int w, int h) {
        const QPolygon topFace({QPoint(px, py), QPoint(px + dx, py + dy),
                                QPoint(px + w + dx, py + dy), QPoint(px + w, py)});
        const QPolygon sideFace({QPoint(px + w, py), QPoint(px + w + dx, py + dy),
                                 QPoint(px + w + dx, py + h + dy), QPoint(px + w, py + h)});
        p.poly(topFace, White);
        p.poly(sideFace, Grey);
        p.box(px, py, w, h, Silver);
        p.line(px, py, px + dx, py + dy, Black);
        p.line(px + dx, py + dy, px + w + dx, py + dy, Black);
        p.line(px + w + dx, py + dy, px + w + dx, py + h + dy, Black);
        p.line(px + w + dx, py + h + dy, px + w, py + h, Black);
        p.line(px + w, py, px + w + dx, py + dy, Black);
        p.hline(px, px + w, py, Black);
        p.hline(px, px + w, py + h, Black);
        p.vline(px, py, py + h, Black);
        p.vline(px + w, py, py + h, Black);
    };
    prism(x, y + 11, 14, 4);                 // case
    p.hline(x + 2, x + 7, y + 13, Grey);     // drive slot
    p.dot(x + 11, y + 13, Lime);             // power lamp
    prism(x + 1, y, 10, 9);                  // monitor
    p.box(x + 3, y + 2, 7, 6, Black);
    p.box(x + 3, y + 2, 6, 5, Teal);
    p.dot(x + 4, y + 3, Aqua);
    p.dot(x + 5, y + 3, Aqua);
    p.dot(x + 4, y + 4, Aqua);
}

QImage terminals()
{
    QImage img = blank(32, 32);
    Crisp p(&img);
    // The thin cable leaves the back unit, zig-zags down past the front one and runs off
    // toward the bottom right; it goes in first so the units stand in front of it.
    const QPoint path[] = {QPoint(29, 14), QPoint(26, 18), QPoint(30, 22), QPoint(26, 26),
                           QPoint(30, 30)};
    for (size_t i = 0; i + 1 < std::size(path); ++i)
        p.line(path[i].x(), path[i].y(), path[i + 1].x(), path[i + 1].y(), Black);
    p.line(19, 26, 26, 26, Black);
    isoUnit(p, 13, 4);
    isoUnit(p, 1, 13);
    return img;
}

QImage badge(int size)
{
    QImage img = blank(size, size);
    const bool big = size == 32;
    const int half = big ? 7 : 4; // half the band's width, counted along a row
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int d = std::abs(x - y);
            if (d <= half)
                img.setPixelColor(x, y, Blue);
            else if (d == half + 1)
                img.setPixelColor(x, y, Green);
        }
    // Green ends where the band leaves the icon.
    for (int i = 0; i < size; ++i) {
        if (std::abs(i) <= half) {
            img.setPixelColor(i, 0, Green);
            img.setPixelColor(0, i, Green);
            img.setPixelColor(size - 1 - i, size - 1, Green);
            img.setPixelColor(size - 1, size - 1 - i, Green);
        }
    }
    if (big) {
        const QImage C = pixelMap({".cccc.", "cc..cc", "cc....", "cc....", "cc....", "cc....",
                                   "cc..cc", ".cccc."});
        const QImage R = pixelMap({"ccccc.", "cc..cc", "cc..cc", "ccccc.", "cccc..", "cc.cc.",
                                   "cc..cc", "cc..cc"});
        // Each letter casts a navy shadow on the band, which lifts it off the blue.
        const std::pair<const QImage *, QPoint> letters[] = {
            {&C, QPoint(4, 3)}, {&R, QPoint(13, 12)}, {&C, QPoint(22, 21)}};
        for (const auto &[glyph, at] : letters) {
            QImage shadow = *glyph;
            for (int y = 0; y < shadow.height(); ++y)
                for (int x = 0; x < shadow.width(); ++x)
                    if (opaque(shadow, x, y))
                        shadow.setPixelColor(x, y, Navy);
            stamp(img, shadow, at.x() + 1, at.y() + 1);
        }
        for (const auto &[glyph, at] : letters)
            stamp(img, *glyph, at.x(), at.y());
    } else {
        const QImage C = pixelMap({".cc", "c..", "c..", "c..", ".cc"});
        const QImage R = pixelMap({"cc.", "c.c", "cc.", "c.c", "c.c"});
        stamp(img, C, 2, 1);
        stamp(img, R, 7, 6);
        stamp(img, C, 12, 10);
    }
    return img;
}

QFont namedFont(const QString &family, qreal pixels, bool bold)
{
    QFont f(family);
    f.setPixelSize(int(pixels));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// "CRC" and a word in large lettering: 检错 (error detection), or the English word,
// drawn smaller where it would not fit the banner's 185 pixels.
QImage banner(const QString &word)
{
    QImage img = blank(185, 48);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath text;
    const QFont latin = namedFont(u"Liberation Sans"_s, 40, true);
    text.addText(4, 39, latin, u"CRC"_s);
    const qreal left = 4 + QFontMetricsF(latin).horizontalAdvance(u"CRC"_s) + 4;
    QFont face = namedFont(u"WenQuanYi Zen Hei"_s, 40, true);
    if (word.front().script() == QChar::Script_Latin) {
        face = latin;
        const qreal room = 185 - left - 6; // the darker edge needs a few pixels
        face.setPixelSize(int(40 * std::min(1.0, room / QFontMetricsF(latin).horizontalAdvance(word))));
    }
    text.addText(left, 39, face, word);
    // Darker edge: the letters extruded a few pixels down and right.
    for (int d = 4; d >= 1; --d)
        p.fillPath(text.translated(d * 0.75, d * 0.75), QColor(72, 64, 160));
    QLinearGradient gradient(0, 6, 0, 42);
    gradient.setColorAt(0, QColor(190, 180, 255));
    gradient.setColorAt(1, QColor(128, 118, 230));
    p.fillPath(text, gradient);
    p.setPen(QPen(QColor(104, 92, 200), 0.8));
    p.drawPath(text);
    return img;
}

QImage qmark()
{
    return pixelMap({
        "................",
        ".....kkkkkk.....",
        "....kyyyyyykk...",
        "...kyywyyyyyok..",
        "...kyyokkkyyyok.",
        "...kyok..kyyyok.",
        "....kk..kyyyok..",
        ".......kyyyok...",
        "......kyyyok....",
        "......kyyok.....",
        "......kyok......",
        ".......kk.......",
        "......kyyk......",
        "......kyok......",
        ".......kk.......",
        "................",
    });
}

// The lab button: a small chart, a falling curve of exact values (blue) with observed
// points (red) on black axes, on a white card.
QImage labGlyph()
{
    return pixelMap({
        "................",
        ".k..............",
        ".kwwwwwwwwwwwww.",
        ".kbwwwwwwwwwwww.",
        ".kwbwwwwwwwwwww.",
        ".kwrbwwwwwwwwww.",
        ".kwwwbwwwwwwwww.",
        ".kwwwwbbwwwwwww.",
        ".kwwwwwrbbwwwww.",
        ".kwwwwwwwwbbwww.",
        ".kwwwwwwwwwrbbw.",
        ".kwwwwwwwwwwwwb.",
        ".kwwwwwwwwwwwww.",
        ".kkkkkkkkkkkkkkk",
        "..k..k..k..k..k.",
        "................",
    });
}

QImage clearX()
{
    return pixelMap({
        "................",
        "................",
        "................",
        "...kk......kk...",
        "....kk....kk....",
        ".....kk..kk.....",
        "......kkkk......",
        ".......kk.......",
        "......kkkk......",
        ".....kk..kk.....",
        "....kk....kk....",
        "...kk......kk...",
        "................",
        "................",
        "................",
        "................",
    });
}

QImage copyGlyph()
{
    return pixelMap({
        "kkkkkk..........",
        "kwwwwkk.........",
        "kwwwwkwk........",
        "kwkkwkkkk.......",
        "kwwwwwwwk.......",
        "kwkkkknnnnnn....",
        "kwwwwwnwwwwnn...",
        "kwkkkknwkkwnwn..",
        "kwwwwwnwwwwnnnn.",
        "kwkkkknwkkkkkwn.",
        "kwwwwwnwwwwwwwn.",
        "kkkkkknwkkkkkwn.",
        "......nwwwwwwwn.",
        "......nwkkkkkwn.",
        "......nwwwwwwwn.",
        "......nnnnnnnnn.",
    });
}

QImage floppy()
{
    return pixelMap({
        "kkkkkkkkkkkkkkk.",
        "knkwwwwwwwwwknkk",
        "knkwwwwwwwwwknnk",
        "knkwkkkkkkkwknnk",
        "knkwwwwwwwwwknnk",
        "knkwkkkkkkkwknnk",
        "knkwwwwwwwwwknnk",
        "knnkkkkkkkkknnnk",
        "knnnnnnnnnnnnnnk",
        "knnssssssssssnnk",
        "knnsskkkssssnnnk",
        "knnsskkksssssnnk",
        "knnsskkksssssnnk",
        "knnssssssssssnnk",
        ".kkkkkkkkkkkkkkk",
        "................",
    });
}

// 发送 (send), or the English word, in brush letters.
QImage sendGlyph(const QString &word)
{
    QImage img(52, 23, QImage::Format_ARGB32);
    img.fill(White);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath text;
    const bool latin = word.front().script() == QChar::Script_Latin;
    const QFont f = latin ? namedFont(u"Liberation Serif"_s, 19, true) : namedFont(u"WenQuanYi Zen Hei"_s, 19, false);
    const qreal width = QFontMetricsF(f).horizontalAdvance(word);
    text.addText((52 - width) / 2 - 1, 18, f, word);
    // A broad nib held at an angle: the same stroke laid down along a short slant gives
    // thick downstrokes and thin cross strokes, the way a brush writes.
    QTransform slant;
    slant.shear(-0.15, 0);
    text = slant.map(text).translated(2.5, 0);
    const QColor ink(0, 0, 112);
    for (int i = 0; i <= 4; ++i)
        p.fillPath(text.translated(i * 0.4, -i * 0.3), ink);
    return img;
}

QImage globe()
{
    const QImage normal = pixelMap({
        "................",
        ".....kkkkkk.....",
        "...kkbooobbkk...",
        "..kbbooooobbbk..",
        "..kbwooooobbbk..",
        ".kbwbbooobooobk.",
        ".kbbbbboobboobk.",
        ".kbbbbbobbbbobk.",
        ".kbbbbbbbbbbbnk.",
        ".kbbbbbbooobbnk.",
        ".kbbbbbbooobbnk.",
        "..kbbbbbboobnk..",
        "..knbbbbbobnnk..",
        "...kknnbbnnkk...",
        ".....kkkkkk.....",
        "................",
    });
    return sideBySide(normal, embossed(normal, {Black, Olive}));
}

QImage email()
{
    // A letter standing in an open in-tray; the tray's floor shows cyan beside it.
    const QImage normal = pixelMap({
        "...kkkkkkkkk....",
        "...kwwwwwwwk....",
        "...kwkkkkkwk....",
        "...kwwwwwwwk....",
        "...kwkkkkkwk....",
        "...kwwwwwwwk....",
        "...kwkkkkwwk....",
        "..kkwwwwwwwkk...",
        ".kcckwkkkkwkcck.",
        "kccckwwwwwwkccck",
        "kkkkkkkkkkkkkkkk",
        "kwwwwwwwwwwwwwdk",
        ".kssssssssssssk.",
        ".kddddddddddddk.",
        "..kkkkkkkkkkkk..",
        "................",
    });
    return sideBySide(normal, embossed(normal));
}

struct Picture {
    const char *name;
    std::function<QImage()> draw;
};

const std::vector<Picture> &pictures()
{
    static const std::vector<Picture> all = {
        {"computer", computer},
        {"cable", cable},
        {"lightning", lightning},
        {"arrow_right", [] { return arrow(0); }},
        {"arrow_down", [] { return arrow(90); }},
        {"arrow_up", [] { return arrow(-90); }},
        {"terminals", terminals},
        {"crc_badge", [] { return badge(32); }},
        {"crc_badge16", [] { return badge(16); }},
        {"banner", [] { return banner(u"检错"_s); }},
        {"banner_en", [] { return banner(u"check"_s); }},
        {"qmark", qmark},
        {"lab", labGlyph},
        {"clear_x", clearX},
        {"copy", copyGlyph},
        {"copy_disabled", [] { return embossed(copyGlyph()); }},
        {"floppy", floppy},
        {"send", [] { return sendGlyph(u"发送"_s); }},
        {"send_en", [] { return sendGlyph(u"Send"_s); }},
        {"globe", globe},
        {"email", email},
    };
    return all;
}

// The link as the main window lays it out (left, top in window pixels), to check that
// cable, lightning, computers and arrows meet.
QImage linkPreview(const std::map<QString, QImage> &byName)
{
    struct Placed { const char *name; int x, y; };
    const Placed placed[] = {
        {"computer", 152, 388}, {"cable", 181, 388}, {"cable", 212, 388}, {"cable", 217, 388},
        {"cable", 245, 388}, {"cable", 276, 388}, {"cable", 301, 388}, {"lightning", 333, 388},
        {"cable", 365, 388}, {"cable", 381, 388}, {"cable", 413, 388}, {"cable", 441, 388},
        {"cable", 444, 388}, {"cable", 476, 388}, {"computer", 508, 388},
        {"arrow_right", 212, 320}, {"arrow_right", 445, 320}, {"arrow_down", 168, 284},
        {"arrow_up", 628, 252}, {"crc_badge", 601, 372}, {"terminals", 633, 372}};
    const QRect area(140, 240, 540, 190);
    QImage out(area.size(), QImage::Format_RGB32);
    out.fill(QColor(207, 207, 207));
    QPainter p(&out);
    for (const Placed &pl : placed)
        p.drawImage(pl.x - area.x(), pl.y - area.y(), byName.at(QString::fromLatin1(pl.name)));
    return out;
}

// Every picture at four times its size on the window colour, with its name and its true
// size beside it, so that a reviewer sees them as the window will show them, only larger.
QImage contactSheet(const std::vector<std::pair<QString, QImage>> &images)
{
    const int scale = 4, margin = 12, sheetW = 1180;
    std::map<QString, QImage> byName(images.begin(), images.end());
    const QImage preview = linkPreview(byName);

    // Flow the cells into rows.
    struct Cell { QRect box; size_t index; };
    std::vector<Cell> cells;
    int x = margin, y = margin, rowH = 0;
    for (size_t i = 0; i < images.size(); ++i) {
        const QImage &img = images[i].second;
        const int w = std::max(170, img.width() * scale + img.width() + 3 * margin);
        const int h = img.height() * scale + 30;
        if (x + w > sheetW) {
            x = margin;
            y += rowH + margin;
            rowH = 0;
        }
        cells.push_back({QRect(x, y, w, h), i});
        x += w + margin;
        rowH = std::max(rowH, h);
    }
    const int previewTop = y + rowH + 2 * margin;
    QImage sheet(sheetW, previewTop + 24 + preview.height() * 2 + margin, QImage::Format_RGB32);
    sheet.fill(QColor(207, 207, 207));
    QPainter p(&sheet);
    p.setFont(namedFont(u"Liberation Sans"_s, 13, false));
    p.setPen(Black);
    for (const Cell &cell : cells) {
        const auto &[name, img] = images[cell.index];
        const QPoint at = cell.box.topLeft();
        p.drawText(at.x(), at.y() + 12, u"%1  %2x%3"_s.arg(name).arg(img.width()).arg(img.height()));
        p.drawImage(QRect(at.x(), at.y() + 22, img.width() * scale, img.height() * scale), img);
        p.drawImage(at.x() + img.width() * scale + margin, at.y() + 22, img);
    }
    p.drawText(margin, previewTop + 12, u"the link as laid out in the main window (2x)"_s);
    p.drawImage(QRect(margin, previewTop + 22, preview.width() * 2, preview.height() * 2), preview);
    return sheet;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: gen_pictures <output-folder> [--sheet <file.png>]\n");
        return 2;
    }
    const QDir out(args.at(1));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(out.path()));
        return 1;
    }
    std::vector<std::pair<QString, QImage>> drawn;
    for (const Picture &pic : pictures()) {
        const QString name = QString::fromLatin1(pic.name);
        const QImage img = pic.draw();
        const QString path = out.filePath(name + u".png"_s);
        if (!img.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        drawn.emplace_back(name, img);
    }
    const qsizetype sheetArg = args.indexOf(u"--sheet"_s);
    if (sheetArg > 0 && sheetArg + 1 < args.size()) {
        const QString path = args.at(sheetArg + 1);
        if (!contactSheet(drawn).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
