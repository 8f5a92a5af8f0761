#pragma once
// The two hex renderings every display uses: "61 62 63 5F " (spaced, every byte
// followed by one blank) and "6162635F" (run together), and the generator word "107H".
#include <QByteArray>
#include <QString>

namespace crc8 {

QString hexSpaced(const unsigned char *bytes, qsizetype count);
QString hexRun(const unsigned char *bytes, qsizetype count);
inline QString hexSpaced(const QByteArray &b) { return hexSpaced(reinterpret_cast<const unsigned char *>(b.constData()), b.size()); }
inline QString hexRun(const QByteArray &b) { return hexRun(reinterpret_cast<const unsigned char *>(b.constData()), b.size()); }

// A generator word as every window and the lab write it: 0x107 gives "107H" (three
// upper-case hex digits and H for a word of 100H..1FFH).
QString generatorText(int word);

} // namespace crc8
