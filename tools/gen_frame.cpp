// Draws the pictures of the skinned window frame: the three title pictures in their
// active (blue) and inactive (grey) looks, the side borders, the bottom band and its
// corners, and the silver ball buttons.
//
//   build/tools/gen_frame resources/frame
//
// Every picture is a pure function of the constants below, so a rerun gives the same
// bytes. The caption band is described once (bandRow) and reused by the left end, the
// centre and the right end so the three pictures join without a seam.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

using Rgb = QRgb;

QColor mix(QColor a, QColor b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Colour of row y (0..48) of the caption band, the same in every column.
QColor bandRow(int y, bool active)
{
    if (y <= 4)
        return mix(QColor(0xF6F6F7), QColor(0xD1D7D2), y / 4.0);
    if (y >= 44)
        return mix(QColor(0xDCEDF3), QColor(0xC8CAC8), (y - 44) / 4.0);
    if (active) {
        if (y <= 7)
            return mix(QColor(0x5E7488), QColor(0x10273A), (y - 5) / 2.0);
        if (y <= 23)
            return QColor(y % 2 ? 0x2F70AE : 0x0F518E);
        if (y <= 40)
            return QColor(y % 2 ? 0x9CBFD5 : 0xB8D7F4);
        if (y == 41)
            return QColor(0x4D7CA6);
        return QColor(y == 42 ? 0xC4DEF3 : 0xD4E8F8);
    }
    if (y <= 7)
        return mix(QColor(0x6E7672), QColor(0x333C38), (y - 5) / 2.0);
    if (y <= 23)
        return QColor(y % 2 ? 0xA09FAF : 0x8E909B);
    if (y <= 40)
        return QColor(y % 2 ? 0xD0D6D3 : 0xDFE6E3);
    if (y == 41)
        return QColor(0xA7ADAF);
    return QColor(y == 42 ? 0xE2E6E4 : 0xEAEDEB);
}

// The rounded end of the band is a little lighter than the band itself, as a gloss;
// `gloss` 0 gives the band's own colour.
QColor bandEndRow(int y, bool active, double gloss)
{
    const QColor c = bandRow(y, active);
    if (y < 8 || y > 43)
        return c;
    return mix(c, QColor(Qt::white), gloss * 0.18);
}

QColor cornerStripe(int y) { return QColor(y % 2 ? 0x2E71AD : 0x11558F); }

const QColor frameGrey(0xCFD0CF);
const QColor bandOutline(0x10273A);
const QColor bandOutlineInactive(0x333C38);

double smooth(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// The striped blue corner field with a lighter rim; `inside` is the region it fills.
void paintCornerField(QPainter &p, const QPainterPath &inside, int width, bool rimLeft, bool rimRight)
{
    p.save();
    p.setClipPath(inside);
    for (int y = 0; y < 28; ++y)
        p.fillRect(0, y, width, 1, cornerStripe(y));
    const QColor rim(0x719CC5);
    p.fillRect(0, 0, width, 3, rim);
    if (rimLeft)
        p.fillRect(0, 0, 3, 28, rim);
    if (rimRight)
        p.fillRect(width - 3, 0, 3, 28, rim);
    p.restore();
}

// Paints the caption band rows clipped to `shape`, then outlines its rounded end
// (`endCols`); where the band runs straight on, its own edge rows frame it as in the centre.
void paintBand(QPainter &p, const QPainterPath &shape, QRectF endCols, int width, bool active,
               double glossFrom, double glossTo)
{
    p.save();
    p.setClipPath(shape);
    for (int x = 0; x < width; ++x) {
        const double gloss = std::clamp(glossFrom + (glossTo - glossFrom) * x / double(width), 0.0, 1.0);
        for (int y = 5; y <= 43; ++y) {
            p.setPen(bandEndRow(y, active, gloss));
            p.drawPoint(x, y);
        }
    }
    p.restore();
    p.save();
    p.setClipRect(endCols);
    p.setPen(QPen(active ? bandOutline : bandOutlineInactive, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    p.restore();
}

// The grey frame band's highlight along the slope that divides it from the corner field.
void paintSlopeHighlight(QPainter &p, const QPainterPath &slope)
{
    p.setPen(QPen(QColor(0xF4F7F4), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(slope);
}

// The lower rim of the band fades into the plain frame grey away from the band, so the
// title pictures meet the centre picture without a step in the bottom rows.
void paintLowerRim(QPainter &p, int width, bool active, int fadeFrom, int fadeTo)
{
    for (int x = 0; x < width; ++x) {
        const double t = smooth((x - fadeFrom) / double(fadeTo - fadeFrom));
        for (int y = 44; y < 49; ++y) {
            p.setPen(mix(bandRow(y, active), frameGrey, t));
            p.drawPoint(x, y);
        }
    }
}

QImage newImage(int w, int h, QColor fill)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

// Left title picture: corner field, S-shaped slope from x 60 at the top to x 40 at row
// 28, grey band below and along the top, the caption band's rounded start.
QImage titleLeft(bool active)
{
    QImage img = newImage(81, 49, frameGrey);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int y = 0; y <= 4; ++y)
        p.fillRect(0, y, 81, 1, bandRow(y, active));
    paintLowerRim(p, 81, active, 81, 40);

    auto slopeX = [](double y) { return 60.0 - 20.0 * smooth(y / 28.0); };
    QPainterPath slope;
    slope.moveTo(slopeX(0), 0);
    for (int y = 1; y <= 28; ++y)
        slope.lineTo(slopeX(y), y);
    QPainterPath field;
    field.moveTo(0, 0);
    field.lineTo(slopeX(0), 0);
    field.connectPath(slope);
    field.lineTo(0, 28);
    field.closeSubpath();
    paintCornerField(p, field, 81, true, false);
    // Below the corner field the left border's blue columns run on down to meet it.
    for (int x = 0; x < 5; ++x)
        p.fillRect(x, 28, 1, 21, mix(QColor(0x7FA6C7), QColor(0x2F6CA0), x / 4.0));
    paintSlopeHighlight(p, slope.translated(1.2, 0.6));

    QPainterPath band;
    band.addRoundedRect(QRectF(63.5, 5.0, 60, 39), 16, 16);
    paintBand(p, band, QRectF(0, 0, 63.5 + 16, 49), 81, active, 1.0, 0.0);
    return img;
}

// Right title picture: the band's rounded end, the slope falling from x 10 at the top,
// the grey shoulder, the corner field and the navy edge that runs on down the right border.
QImage titleRight(bool active)
{
    QImage img = newImage(94, 49, frameGrey);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int y = 0; y <= 4; ++y)
        p.fillRect(0, y, 94, 1, bandRow(y, active));
    paintLowerRim(p, 94, active, 0, 40);

    auto slopeX = [](double y) { return 11.0 + 42.0 * smooth(y / 28.0); };
    QPainterPath slope;
    slope.moveTo(slopeX(0), 0);
    for (int y = 1; y <= 28; ++y)
        slope.lineTo(slopeX(y), y);
    QPainterPath field;
    field.moveTo(94, 0);
    field.lineTo(slopeX(0), 0);
    field.connectPath(slope);
    field.lineTo(94, 28);
    field.closeSubpath();
    paintCornerField(p, field, 94, false, false);
    paintSlopeHighlight(p, slope.translated(-1.2, 0.6));

    // Below the corner field the picture continues the right border's columns.
    const QColor shadow[] = {QColor(0x9F989F), QColor(0x707870), QColor(0x4F504F), QColor(0x2F2F2F)};
    for (int i = 0; i < 4; ++i)
        p.fillRect(84 + i, 28, 1, 21, shadow[i]);
    p.fillRect(88, 28, 4, 21, QColor(0x0A3049));
    p.fillRect(92, 0, 2, 49, QColor(0x0F3652));
    p.fillRect(81, 28, 3, 21, QColor(0xCFCBCF));

    QPainterPath band;
    band.addRoundedRect(QRectF(-40, 5.0, 65.5, 39), 18, 18);
    paintBand(p, band, QRectF(25.5 - 18, 0, 94, 49), 94, active, 0.0, 3.7);
    return img;
}

QImage titleCenter(bool active)
{
    const int w = active ? 1024 : 1025;
    QImage img = newImage(w, 49, frameGrey);
    QPainter p(&img);
    for (int y = 0; y < 49; ++y)
        p.fillRect(0, y, w, 1, bandRow(y, active));
    return img;
}

// Columns from the outer edge.
QImage borderLeft()
{
    QImage img = newImage(10, 800, frameGrey);
    QPainter p(&img);
    for (int x = 0; x < 5; ++x)
        p.fillRect(x, 0, 1, 800, mix(QColor(0x7FA6C7), QColor(0x2F6CA0), x / 4.0));
    for (int x = 5; x < 10; ++x)
        p.fillRect(x, 0, 1, 800, mix(QColor(0xEFF6EF), QColor(0xD0D7D0), (x - 5) / 4.0));
    return img;
}

// Columns from the inner edge, as the right border shows them.
QColor rightColumn(int c)
{
    static const Rgb cols[] = {0xCFCBCF, 0xCFCBCF, 0xCFCBCF, 0x9F989F, 0x707870, 0x4F504F, 0x2F2F2F};
    if (c < 7)
        return QColor(cols[c]);
    return mix(QColor(0x082F48), QColor(0x072337), (c - 7) / 5.0);
}

// Rows from the top, as the bottom band shows them.
QColor bottomRow(int r)
{
    static const Rgb rows[] = {0xCFCBCF, 0xC7CBC7, 0xB0B0B0, 0x9F989F, 0x707870, 0x4F504F, 0x2F2F2F};
    if (r < 7)
        return QColor(rows[r]);
    return mix(QColor(0x002F4F), QColor(0x0F2430), (r - 7) / 4.0);
}

QImage borderRight()
{
    QImage img = newImage(13, 800, frameGrey);
    QPainter p(&img);
    for (int c = 0; c < 13; ++c)
        p.fillRect(c, 0, 1, 800, rightColumn(c));
    return img;
}

QImage bottomBand()
{
    QImage img = newImage(1024, 12, frameGrey);
    QPainter p(&img);
    for (int r = 0; r < 12; ++r)
        p.fillRect(0, r, 1024, 1, bottomRow(r));
    return img;
}

// Where the left border's columns meet the band: the grey inner columns take the
// band's rows, the blue outer columns darken into the navy of the bottom rows.
QImage bottomLeft()
{
    const QImage border = borderLeft();
    QImage img = newImage(10, 12, frameGrey);
    for (int r = 0; r < 12; ++r) {
        for (int c = 0; c < 10; ++c) {
            QColor px;
            if (c >= 5)
                px = r < 2 ? mix(QColor(border.pixel(c, 0)), bottomRow(r), 0.5) : bottomRow(r);
            else if (r >= 7)
                px = mix(bottomRow(r), QColor(border.pixel(c, 0)), 0.15);
            else
                px = mix(QColor(border.pixel(c, 0)), QColor(0x0A3050), r / 7.0);
            img.setPixel(c, r, px.rgb());
        }
    }
    return img;
}

// Each pixel takes whichever of the two edge profiles is darker there, so the shadow
// bends around the corner and navy fills the outer corner.
QImage bottomRight()
{
    QImage img = newImage(13, 12, frameGrey);
    for (int r = 0; r < 12; ++r) {
        for (int c = 0; c < 13; ++c) {
            const QColor a = rightColumn(c), b = bottomRow(r);
            img.setPixel(c, r, (a.lightness() < b.lightness() ? a : b).rgb());
        }
    }
    return img;
}

enum class Symbol { None, Windows, Window, Bar, Question, Cross };

void paintBallBackground(QPainter &p, int w, int h)
{
    for (int y = 0; y < h; ++y)
        p.fillRect(0, y, w, 1, cornerStripe(y + 1));
    p.fillRect(0, 0, 1, 1, QColor(0x105890));
    p.fillRect(w - 1, 0, 1, 1, QColor(0x105890));
    p.fillRect(0, h - 1, 1, 1, QColor(0x105890));
    p.fillRect(w - 1, h - 1, 1, 1, QColor(0x105890));
}

void paintBall(QPainter &p, QRectF r)
{
    QRadialGradient body(r.left() + r.width() * 0.36, r.top() + r.height() * 0.32, r.width() * 0.72);
    body.setColorAt(0.0, QColor(0xFFFFFF));
    body.setColorAt(0.22, QColor(0xE4E5E6));
    body.setColorAt(0.55, QColor(0x9FA0A0));
    body.setColorAt(0.80, QColor(0x8F8880));
    body.setColorAt(1.0, QColor(0x3C3A38));
    p.setPen(QPen(QColor(0x2A3440), 0.8));
    p.setBrush(body);
    p.drawEllipse(r);
    // The pearl's glint at the upper left.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(QRectF(r.left() + r.width() * 0.22, r.top() + r.height() * 0.16,
                         r.width() * 0.26, r.height() * 0.20));
}

// A window outline: frame plus a thicker title line.
void paintWindowOutline(QPainter &p, QRect r, QColor fill)
{
    p.fillRect(r, fill);
    p.setPen(QColor(0x4B0082));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.drawLine(r.left(), r.top() + 1, r.right(), r.top() + 1);
}

void paintSymbol(QPainter &p, Symbol s)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    switch (s) {
    case Symbol::None:
        break;
    case Symbol::Windows:
        paintWindowOutline(p, QRect(7, 4, 6, 6), QColor(0xD8D8DC));
        paintWindowOutline(p, QRect(4, 8, 6, 6), QColor(0xE8E8EC));
        break;
    case Symbol::Window:
        paintWindowOutline(p, QRect(4, 4, 6, 5), QColor(0xE8E8EC));
        break;
    case Symbol::Bar:
        p.fillRect(5, 11, 7, 2, Qt::black);
        break;
    case Symbol::Question: {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1.7, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        QPainterPath q;
        q.moveTo(6.0, 7.0);
        q.cubicTo(6.0, 3.6, 11.4, 3.6, 11.4, 6.8);
        q.cubicTo(11.4, 8.8, 8.6, 9.0, 8.6, 11.4);
        p.drawPath(q);
        p.fillRect(QRectF(7.8, 12.8, 1.8, 1.8), Qt::black);
        break;
    }
    case Symbol::Cross:
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1.8, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(5.3, 5.8), QPointF(11.7, 12.2));
        p.drawLine(QPointF(11.7, 5.8), QPointF(5.3, 12.2));
        break;
    }
}

QImage ball(Symbol s)
{
    QImage img = newImage(17, 19, frameGrey);
    QPainter p(&img);
    paintBallBackground(p, 17, 19);
    p.setRenderHint(QPainter::Antialiasing);
    paintBall(p, QRectF(0.5, 1.0, 16.0, 16.5));
    paintSymbol(p, s);
    return img;
}

QImage smallBall(Symbol s)
{
    QImage img = newImage(17, 18, frameGrey);
    QPainter p(&img);
    paintBallBackground(p, 17, 18);
    p.setRenderHint(QPainter::Antialiasing);
    paintBall(p, QRectF(1.5, 1.5, 11.5, 11.5));
    if (s == Symbol::Window) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(QRect(4, 5, 6, 5), QColor(0xE8E8EC));
        p.setPen(QColor(0x4B0082));
        p.drawRect(4, 5, 5, 4);
        p.drawLine(4, 6, 9, 6);
    }
    return img;
}

} // namespace

// No application object: painting into QImage without text needs no platform.
int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_frame <output-folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "gen_frame: cannot create %s\n", argv[1]);
        return 1;
    }
    const struct {
        const char *name;
        QImage image;
    } pictures[] = {
        {"title_left_active", titleLeft(true)},
        {"title_left_inactive", titleLeft(false)},
        {"title_center_active", titleCenter(true)},
        {"title_center_inactive", titleCenter(false)},
        {"title_right_active", titleRight(true)},
        {"title_right_inactive", titleRight(false)},
        {"border_left", borderLeft()},
        {"border_right", borderRight()},
        {"bottom_band", bottomBand()},
        {"bottom_left", bottomLeft()},
        {"bottom_right", bottomRight()},
        {"ball_plain", ball(Symbol::None)},
        {"ball_ontop", ball(Symbol::Windows)},
        {"ball_min", ball(Symbol::Bar)},
        {"ball_help", ball(Symbol::Question)},
        {"ball_close", ball(Symbol::Cross)},
        {"ball_small", smallBall(Symbol::None)},
        {"ball_small_ontop", smallBall(Symbol::Window)},
    };
    int failures = 0;
    for (const auto &pic : pictures) {
        const QString path = out.filePath(QLatin1String(pic.name) + QLatin1String(".png"));
        if (!pic.image.save(path, "PNG")) {
            std::fprintf(stderr, "gen_frame: cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
