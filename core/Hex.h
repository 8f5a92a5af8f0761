#pragma once
// The two hex renderings every display uses: "61 62 63 5F " (spaced, every byte
// followed by one blank) and "6162635F" (run together), and the generator word "107H";
// beside them the lab's large counts, "22 000 000".
#include <QByteArray>
#include <QString>

#include <cstdint>

namespace crc8 {

QString hexSpaced(const unsigned char *bytes, qsizetype count);
QString hexRun(const unsigned char *bytes, qsizetype count);
inline QString hexSpaced(const QByteArray &b) { return hexSpaced(reinterpret_cast<const unsigned char *>(b.constData()), b.size()); }
inline QString hexRun(const QByteArray &b) { return hexRun(reinterpret_cast<const unsigned char *>(b.constData()), b.size()); }

// A generator word as every window and the lab write it: 0x107 gives "107H" (three
// upper-case hex digits and H for a word of 100H..1FFH).
QString generatorText(int word);

// The other way: "107H", "107h", "107" and "0x107" (blanks around allowed) give 0x107;
// anything else, or a word outside 100H..1FFH, gives 0.
int parseGeneratorText(const QString &text);

// A count with its digits in groups of three, a blank between them, the same in every
// language: 1000000 gives "1 000 000", 999 gives "999".
QString groupedCount(std::uint64_t n);

} // namespace crc8
