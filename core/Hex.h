#pragma once
// The two hex renderings every display uses: "61 62 63 5F " (spaced, every byte
// followed by one blank) and "6162635F" (run together).
#include <QByteArray>
#include <QString>

namespace crc8 {

QString hexSpaced(const unsigned char *bytes, qsizetype count);
QString hexRun(const unsigned char *bytes, qsizetype count);
inline QString hexSpaced(const QByteArray &b) { return hexSpaced(reinterpret_cast<const unsigned char *>(b.constData()), b.size()); }
inline QString hexRun(const QByteArray &b) { return hexRun(reinterpret_cast<const unsigned char *>(b.constData()), b.size()); }

} // namespace crc8
