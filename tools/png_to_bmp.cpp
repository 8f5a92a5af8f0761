// Converts one PNG into a BMP with the same pixels, for pictures that must decode fast
// (the build runs it on resources/frame/*.png).
//
//   build/tools/png_to_bmp resources/frame/border_left.png border_left.bmp
//
// Qt writes a BMP with 8 bits a channel and no alpha, so a picture that needs more is
// refused rather than flattened. The BMP is read back and compared before it is written, and it
// is written whole or not at all: a failed run leaves no file behind for the build to
// mistake for a good one.
#include <QBuffer>
#include <QByteArray>
#include <QColorSpace>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QString>

#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "png_to_bmp: %s\n", qPrintable(message));
    return 1;
}

bool hasTransparentPixel(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return false;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(row[x]) != 255)
                return true;
    }
    return false;
}

// The pixels alone: a colour space the PNG may name does not go into a BMP, and Qt draws
// pixels as they are either way. 16 bits a channel hold every 8-bit picture exactly, so
// whatever the BMP lost shows here.
QImage pixelsOf(const QImage &image)
{
    QImage pixels = image.convertToFormat(QImage::Format_RGBA64);
    pixels.setColorSpace(QColorSpace());
    return pixels;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: png_to_bmp <in.png> <out.bmp>\n");
        return 2;
    }
    const QString in = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);

    QImageReader reader(in);
    const QImage image = reader.read();
    if (image.isNull())
        return fail(QLatin1String("cannot read ") + in + QLatin1String(": ") + reader.errorString());
    if (hasTransparentPixel(image))
        return fail(in + QLatin1String(" has transparent pixels, which a BMP would lose"));

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(image))
        return fail(QLatin1String("cannot encode ") + in + QLatin1String(" as BMP: ") + writer.errorString());

    if (pixelsOf(QImage::fromData(bytes, "bmp")) != pixelsOf(image))
        return fail(in + QLatin1String(" does not survive as BMP (more than 8 bits a channel?)"));

    QSaveFile file(out);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return fail(QLatin1String("cannot write ") + out + QLatin1String(": ") + file.errorString());
    return 0;
}
