#pragma once
// Pictures kept as the pixels the raster engine draws, so that reading one is no more
// than pointing at it. The build converts the PNGs of resources/ into this form
// (tools/png_to_pixels) and the windows read them through picture() (controls/Pictures.h),
// which takes the PNG's name.
//
// Layout, all numbers 32-bit in the byte order of the machine that wrote them:
//
//   8 bytes   "CRC8PIX" and a zero byte
//   4 bytes   width, then 4 bytes height, both 1 to 32767
//   4 bytes   QImage::Format: Format_RGB32 when every pixel is opaque, else
//             Format_ARGB32_Premultiplied
//   4 bytes   0x01020304, by which a reader on a machine of the other order knows
//   width × height × 4 bytes of pixels, row after row from the top
//
// Every such file is a multiple of 4 bytes long, so in a resource bundle of nothing else
// each one's pixels start on a 4-byte boundary and can be used where they lie.
#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

// The pixels of `image` in this form; empty for a null image or one too large.
QByteArray encodePixels(const QImage &image);

// The picture in `bytes`, null when they are not one whole file of this form. When the
// pixels lie on a 4-byte boundary the picture uses them where they are, and `bytes` must
// then outlive it and every copy (a resource bundle's data does); otherwise it copies.
QImage decodePixels(QByteArrayView bytes);
