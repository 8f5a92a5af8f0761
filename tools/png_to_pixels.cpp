// Converts one PNG into the drawn pixels of controls/Pixels.h, for pictures that must
// cost nothing to read (the build runs it on the PNGs of resources/frame, pictures and
// examples).
//
//   build/tools/png_to_pixels resources/frame/border_left.png border_left.pixels
//
// The result is read back and compared with the PNG before it is written, and it is
// written whole or not at all: a failed run leaves no file behind for the build to mistake
// for a good one.
#include "controls/Pixels.h"

#include <QByteArray>
#include <QColorSpace>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <QString>

#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "png_to_pixels: %s\n", qPrintable(message));
    return 1;
}

// The pixels as drawn: premultiplied, so that a transparent pixel is one whatever colour
// the PNG gave it, and without a colour space, which Qt does not apply when it draws.
QImage drawn(const QImage &image)
{
    QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    pixels.setColorSpace(QColorSpace());
    return pixels;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: png_to_pixels <in.png> <out.pixels>\n");
        return 2;
    }
    const QString in = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);

    QImageReader reader(in, "png");
    const QImage image = reader.read();
    if (image.isNull())
        return fail(QLatin1String("cannot read ") + in + QLatin1String(": ") + reader.errorString());

    const QByteArray bytes = encodePixels(image);
    if (bytes.isEmpty())
        return fail(in + QLatin1String(" is too large"));
    if (drawn(decodePixels(bytes)) != drawn(image))
        return fail(in + QLatin1String(" does not come back with the same pixels"));

    QSaveFile file(out);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return fail(QLatin1String("cannot write ") + out + QLatin1String(": ") + file.errorString());
    return 0;
}
