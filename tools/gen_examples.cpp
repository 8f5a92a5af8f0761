// Draws the three 32 x 32 pointer icons of the worked-example windows in the 16-colour
// palette, with a transparent background:
//   hand_down.png   white glove, index finger straight down, cyan and grey cuff under a
//                   black band at the top edge
//   hand_up.png     the same glove upside down: finger up, band at the bottom edge
//   arrow_left.png  broad solid arrow, head on the left, upper half light grey, lower
//                   half black, dark grey bevel on its right end
// Usage: gen_examples <output-folder>
#include <QDir>
#include <QImage>
#include <QTextStream>

#include <array>

namespace {
// '.' transparent, K black, W white, G grey, C cyan.
QRgb colourOf(char ch)
{
    switch (ch) {
    case 'K': return qRgb(0, 0, 0);
    case 'W': return qRgb(255, 255, 255);
    case 'G': return qRgb(128, 128, 128);
    case 'C': return qRgb(0, 255, 255);
    default: return qRgba(0, 0, 0, 0);
    }
}

using Map = std::array<const char *, 32>;

// The fingertip ends at x 9-10: the windows place the icon so that it stands over the
// digit it points at.
constexpr Map kHandDown = {
    "......KKKKKKKKKKKKKKKKKKKK......", //  0 band
    "......KKKKKKKKKKKKKKKKKKKK......",
    "......KCCCCCCCCCCCCCCGGGGK......", //  2 cuff
    "......KCCCCCCCCCCCCCCGGGGK......",
    "......KCCCCCCCCCCCCCCGGGGK......",
    "......KCCCCCCCCCCCCCCGGGGK......",
    "......KGGGGGGGGGGGGGGGGGGK......",
    "......KKKKKKKKKKKKKKKKKKKK......",
    ".......KWWWWWWWWWWWWWWWGK.......", //  8 back of the hand
    ".......KWWWWWWWWWWWWWWWGK.......",
    "......KWWWWWWWWWWWWWWWWGK.......",
    ".....KWWWWWWWWWWWWWWWWWGK.......", // 11 thumb against the side
    ".....KWWGWWWWWWWWWWWWWWGK.......",
    ".....KWWGWWWWWWWWWWWWWWGK.......",
    "......KWGWWWWWWWWWWWWWWGK.......",
    ".......KWWWWWWWWWWWWWWWGK.......",
    ".......KWWWWGWWWWWWWWWWGK.......", // 16 crease of the index finger
    ".......KWWWWKWWWKWWWKWWGK.......", // 17 curled fingers
    ".......KWWWWKWWWKWWWKWWGK.......",
    ".......KWWWGKGGGKGGGKGGGK.......",
    ".......KWWWGKKKK.KKK.KKK........",
    ".......KWWWGK...................", // 21 index finger
    ".......KWWWGK...................",
    ".......KWWWGK...................",
    ".......KWWWGK...................",
    ".......KWWWGK...................",
    ".......KWWWGK...................",
    ".......KWWWGK...................",
    ".......KWWWGK...................",
    ".......KWWWGK...................",
    "........KWGK....................",
    ".........KK.....................", // 31 fingertip
};

QImage fromMap(const Map &map)
{
    QImage img(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            img.setPixel(x, y, colourOf(map[y][x]));
    return img;
}

QImage arrowLeft()
{
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    // The head widens one pixel up and down per column from its tip at x = 1; the
    // shaft runs from x = 13 to the bevelled end at x = 30. The midline lies between
    // rows 15 and 16.
    for (int x = 1; x <= 30; ++x) {
        const int half = x <= 12 ? x : 7;
        for (int y = 16 - half; y <= 15 + half; ++y) {
            QRgb c = y <= 15 ? qRgb(192, 192, 192) : qRgb(0, 0, 0);
            if (x >= 29)
                c = qRgb(128, 128, 128);
            img.setPixel(x, y, c);
        }
    }
    return img;
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        QTextStream(stderr) << "usage: gen_examples <output-folder>\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        QTextStream(stderr) << "cannot create " << out.path() << '\n';
        return 1;
    }
    const QImage down = fromMap(kHandDown);
    const struct {
        const char *name;
        QImage img;
    } pictures[] = {
        {"hand_down.png", down},
        {"hand_up.png", down.mirrored(false, true)},
        {"arrow_left.png", arrowLeft()},
    };
    for (const auto &p : pictures) {
        const QString path = out.filePath(QString::fromLatin1(p.name));
        if (!p.img.save(path, "PNG")) {
            QTextStream(stderr) << "cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
