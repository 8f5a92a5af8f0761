/*
 * Writes a picture as a 24-byte header followed by tightly packed 32-bit pixels, and reads that
 * form back. encodePixels() picks the format and stores numbers in the machine's own byte order
 * together with an order mark. decodePixels() checks the mark, the fields and the exact length
 * before it touches a pixel, then either wraps the caller's bytes or fills a copy.
 */
#include "controls/Pixels.h"

#include <QtEndian>

#include <cstring>

namespace {
constexpr char kMagic[8] = {'C', 'R', 'C', '8', 'P', 'I', 'X', '\0'};
constexpr quint32 kOrder = 0x01020304;
constexpr qsizetype kHeader = 24;
constexpr quint32 kMaxSide = 32767;

quint32 word(const char *at)
{
    // Copied bytewise because `at` need not lie on a 4-byte boundary.
    quint32 v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

void putWord(char *at, quint32 v)
{
    std::memcpy(at, &v, sizeof v);
}
} // namespace

QByteArray encodePixels(const QImage &image)
{
    if (image.isNull() || quint32(image.width()) > kMaxSide || quint32(image.height()) > kMaxSide)
        return {};
    // The format QPixmap::fromImage would turn the picture into, so that it turns it into
    // nothing and draws these very pixels.
    bool opaque = true;
    // An alpha channel alone does not decide: the picture counts as translucent only if some
    // pixel's alpha is below 255, and the scan stops at the first such pixel.
    if (image.hasAlphaChannel()) {
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height() && opaque; ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
            for (int x = 0; x < argb.width() && opaque; ++x)
                opaque = qAlpha(row[x]) == 255;
        }
    }
    const QImage::Format format = opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    const QImage pixels = image.convertToFormat(format);
    const qsizetype rowBytes = qsizetype(pixels.width()) * 4;

    QByteArray out(kHeader + rowBytes * pixels.height(), Qt::Uninitialized);
    char *p = out.data();
    std::memcpy(p, kMagic, sizeof kMagic);
    putWord(p + 8, quint32(pixels.width()));
    putWord(p + 12, quint32(pixels.height()));
    putWord(p + 16, quint32(format));
    putWord(p + 20, kOrder);
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(p + kHeader + rowBytes * y, pixels.constScanLine(y), size_t(rowBytes));
    return out;
}

QImage decodePixels(QByteArrayView bytes)
{
    if (bytes.size() < kHeader || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return {};
    const char *p = bytes.data();
    bool swapped = false;
    if (word(p + 20) != kOrder) {
        // Written in the other byte order, the mark reads as 0x04030201; anything else is refused.
        if (word(p + 20) != qbswap(kOrder))
            return {};
        swapped = true;
    }
    const auto field = [&](int offset) { return swapped ? qbswap(word(p + offset)) : word(p + offset); };
    const quint32 width = field(8);
    const quint32 height = field(12);
    const quint32 format = field(16);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide
        || (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied))
        return {};
    const qsizetype rowBytes = qsizetype(width) * 4;
    // Neither a cut-off file nor one with trailing bytes passes: 2 × 3 pixels need exactly 24 + 8
    // × 3 = 48 bytes.
    if (bytes.size() != kHeader + rowBytes * qsizetype(height))
        return {};

    const char *pixels = p + kHeader;
    const auto fmt = QImage::Format(format);
    // This image only points at the caller's bytes; swapped or unaligned pixels go on to the copy.
    if (!swapped && reinterpret_cast<quintptr>(pixels) % 4 == 0)
        return QImage(reinterpret_cast<const uchar *>(pixels), int(width), int(height), rowBytes, fmt);
    QImage copy(int(width), int(height), fmt);
    if (copy.isNull())
        return {};
    for (quint32 y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<quint32 *>(copy.scanLine(int(y)));
        std::memcpy(row, pixels + rowBytes * y, size_t(rowBytes));
        // A pixel is one 32-bit number, so reversing its four bytes restores its channels.
        if (swapped) {
            for (quint32 x = 0; x < width; ++x)
                row[x] = qbswap(row[x]);
        }
    }
    return copy;
}
