#pragma once
// Why a damaged frame passed: the error pattern E(x) is what the channel added to the
// frame, and the receiver's remainder is that of E(x) alone, so a frame passes exactly
// when G(x) divides E(x) (for a word with x in it: divides E(x)*x^8, the receiver's
// dividend). Everything is written out as a student would on paper.
//
//   auto e = crc8::explainMiss(QByteArray("abc\x5F"), QByteArray("\xE2\xE2" "c\x5F"), 0x107);
//   // e.errorPoly == "x^31+x^25+x^24+x^23", e.quotientPoly == "x^23", e.remainderPoly == "0"
//
// Frame bit position p (0 = the most significant bit of the first byte) is the term
// x^(N-1-p) of an N-bit frame.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace crc8 {

struct MissExplanation {
    bool valid = false;       // false when the frames differ in length or are under 2 bytes
    QString sentBits;         // "01100001 01100010 ...", a blank between bytes
    QString receivedBits;
    QString errorBits;        // sent XOR received
    QString errorPoly;        // E(x), "0" when nothing was damaged
    QString generatorPoly;    // G(x)
    QString quotientPoly;     // Q(x) with E(x) = Q(x)*G(x) + R(x)
    QString remainderPoly;    // R(x), "0" when G divides E
    // For a word with x in it the receiver divides E(x)*x^8: its quotient and remainder.
    bool generatorHasX = false;
    QString shiftedQuotientPoly;
    QString shiftedRemainderPoly;
};

MissExplanation explainMiss(const QByteArray &sent, const QByteArray &received, int generator);

// The division a student checks on paper, one line each, from E(x) on: E(x) and G(x),
// E(x) = Q(x)*G(x) + R(x), what a remainder of 0 means, and for a word with x in it the
// receiver's own division of E(x)*x^8. Texts in the "crc8" translation context. Both
// lab pages that explain a miss show these lines.
//
//   lines << crc8::divisionLines(crc8::explainMiss(sent, received, 0x107), 0x107);
QStringList divisionLines(const MissExplanation &e, int generator);

// The polynomial whose coefficients are the digits, the first digit the highest term:
// "1000001110000000" -> "x^15+x^9+x^8+x^7"; "0" when no digit is 1.
QString polynomialText(const QString &digits);

// The bits of the bytes with a blank between bytes: "01100001 01100010".
QString groupedBits(const QByteArray &bytes);

} // namespace crc8
