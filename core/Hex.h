#pragma once
// The hex renderings every display uses: "61 62 63 5F " (spaced, every byte followed
// by one blank), "6162635F" (run together), and a generator word as "107H".
#include <QByteArray>
#include <QString>

namespace crc8 {

QString hexSpaced(const unsigned char *bytes, qsizetype count);
QString hexRun(const unsigned char *bytes, qsizetype count);
inline QString hexSpaced(const QByteArray &b) { return hexSpaced(reinterpret_cast<const unsigned char *>(b.constData()), b.size()); }
inline QString hexRun(const QByteArray &b) { return hexRun(reinterpret_cast<const unsigned char *>(b.constData()), b.size()); }

// A generator word in upper-case hex with its "H": 0x107 gives "107H". Words are
// 100H..1FFH in practice; any non-negative value is written the same way.
QString generatorText(int word);

} // namespace crc8
