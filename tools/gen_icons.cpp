// Makes the desktop icon in the hicolor sizes from the program's own CRC badge.
//
//   build/tools/gen_icons resources/pictures packaging/icons
//
// The badge is pixel art, so it is enlarged pixel by pixel (nearest neighbour), never
// smoothed: 16 px is the small badge as drawn, 32 px the large one, and the larger sizes
// repeat its pixels. The files are named crc8-<size>.png; installing gives them the
// program's desktop name.

#include <QDir>
#include <QImage>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: gen_icons <pictures-folder> <output-folder>\n");
        return 2;
    }
    const QDir in(QString::fromLocal8Bit(argv[1]));
    const QImage small(in.filePath(QStringLiteral("crc_badge16.png")));
    const QImage large(in.filePath(QStringLiteral("crc_badge.png")));
    if (small.size() != QSize(16, 16) || large.size() != QSize(32, 32)) {
        std::fprintf(stderr, "gen_icons: %s lacks the 16 and 32 px badges\n", argv[1]);
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "gen_icons: cannot create %s\n", argv[2]);
        return 1;
    }
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QImage &from = size == 16 ? small : large;
        const QImage icon = from.convertToFormat(QImage::Format_ARGB32)
                                .scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const QString path = out.filePath(QStringLiteral("crc8-%1.png").arg(size));
        if (!icon.save(path)) {
            std::fprintf(stderr, "gen_icons: cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
