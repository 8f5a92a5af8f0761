#pragma once
// Text <-> the 8-bit code page the frames carry (GBK, a superset of GB2312): ASCII
// stays one byte, a Chinese character becomes two bytes 80H..FFH.
#include <QByteArray>
#include <QString>

namespace crc8 {

// The data text may take at most this many code-page bytes. Of the fixed buffers that
// bound the data (888-byte frame, 888-character display texts, 666-entry error tables)
// the missed-detection log record is the tightest: about 5 characters per data byte
// plus 50 must fit in 888, which allows 167 bytes.
inline constexpr int kMaxDataLength = 167;

// A character without a code, and a lone surrogate half, becomes '?'. Each character
// is encoded on its own, so a text costs what its characters cost one by one.
QByteArray toCodePage(const QString &text);

// Decoding stops at the first zero byte; bytes that do not decode become U+FFFD.
QString fromCodePage(const QByteArray &bytes);

// The longest leading part of text whose encoding takes at most maxBytes bytes,
// never splitting a character (surrogate pairs included).
QString clipToByteLimit(const QString &text, int maxBytes = kMaxDataLength);

// After an edit turned `before` into `after`, with the cursor left at `cursor` (the end
// of what the edit put in): the inserted part ends at its first line break or zero
// character, as in any one-line field, and when the text would take more than maxBytes
// it is cut short (whole characters only) so that the text fits. Of a `before` that
// fits nothing outside the replaced selection is lost. Returns `after` itself when it
// is one line and fits.
//
//   clipInsertion(u"abc"_s, u"ab\nzzzabc"_s, 6) == u"ababc"_s
QString clipInsertion(const QString &before, const QString &after, qsizetype cursor,
                      int maxBytes = kMaxDataLength);

} // namespace crc8
