/*
 * Looks up one undetected error for a CRC-8 generator and frame length and words it as text or as
 * a one-row table. huntCommand turns the options into plain numbers and hands them to huntReport,
 * which gets a table of errors by size, picks one size and sends the flipped bits through
 * explainMiss for the polynomials. When that size has no error, the text form gives the reason
 * from why instead. Parsing the bit count and wording its error are separate functions, so a
 * caller can test a text without catching an exception.
 */
#include "lab/HuntCommand.h"

#include "core/Gf2Poly.h"
#include "core/Hex.h"
#include "core/Hunt.h"
#include "core/MissExplanation.h"

#include <QStringList>

namespace crc8::lab {
namespace {

QString why(const HuntTable &t, int k, HuntAnswer a)
{
    switch (a) {
    case HuntAnswer::OddWithXPlus1:
        return QStringLiteral("x+1 divides G(x), so every error of an odd number of bits is caught.");
    case HuntAnswer::BelowDistance:
        // One arg call fills both %1 places with the same number.
        return QStringLiteral("every error of fewer than %1 bits is caught in this frame (its Hamming distance is %1).")
            .arg(t.minimumWeight());
    case HuntAnswer::NoneOfThisSize:
        return QStringLiteral("no %1 bits of this frame have remainders that cancel.").arg(k);
    // These two have no sentence and give an empty string. They are listed by name, without a
    // default, so that a compiler can warn when a new answer is added.
    case HuntAnswer::Found:
    case HuntAnswer::OutOfRange:
        break;
    }
    return {};
}

} // namespace

std::optional<int> parseHuntBits(const QString &text)
{
    bool ok = false;
    const int k = text.trimmed().toInt(&ok);
    // 0 is refused here because huntReport takes it to mean "the smallest error".
    if (!ok || k < 1 || k > kMaxHuntBits)
        return std::nullopt;
    return k;
}

QString huntBitsError(const QString &text)
{
    return QStringLiteral("bits must be 1 to %1, not %2").arg(kMaxHuntBits).arg(shown(text));
}

const QCommandLineOption &huntBitsOption()
{
    // Built on the first call and shared from then on, so the parser and the lookups in
    // huntCommand use the same option. The limit of 16 in the help is typed out, while the error
    // line takes it from kMaxHuntBits; the two must change together.
    static const QCommandLineOption bits{QStringLiteral("bits"),
                                         QStringLiteral("hunt: flipped bits of the error, 1 to 16 (default: the fewest)."),
                                         QStringLiteral("count")};
    return bits;
}

int huntCommand(const Invocation &in)
{
    const Options &o = options();
    const int generator = parseGenerator(in.required(o.generator));
    const int dataBytes = parseDataBytes(in.required(o.dataBytes));
    const QString format = parseFormat(in.value(o.format), {QStringLiteral("text"), QStringLiteral("tsv")});
    int bits = 0;
    if (in.isSet(huntBitsOption())) {
        const auto k = parseHuntBits(in.value(huntBitsOption()));
        if (!k)
            throw ArgumentError{huntBitsError(in.value(huntBitsOption()))};
        bits = *k;
    }
    print(huntReport(generator, dataBytes, bits, format == QStringLiteral("tsv")));
    return 0;
}

QString huntReport(int generator, int dataBytes, int bits, bool tsv)
{
    const int frameBytes = dataBytes + 1;
    const HuntTable t = huntUndetected(generator, frameBytes);
    const int k = bits > 0 ? bits : t.minimumWeight();
    const HuntAnswer answer = huntAnswer(t, k);
    const std::vector<int> none;
    // The table is indexed by k only when the answer is Found; otherwise the reference binds to
    // the empty list, which lives as long as the function. From here on, empty positions mean that
    // no error was found.
    const std::vector<int> &positions = answer == HuntAnswer::Found ? t.errors[static_cast<std::size_t>(k)] : none;

    // E(x) and its division, as the lab's miss explanation writes them.
    QByteArray error(frameBytes, '\0');
    // Position 0 is the top bit of byte 0. Position 23 gives byte 2, mask 0x01; 29, 30 and 31 give
    // byte 3, masks 0x04, 0x02 and 0x01. Together they make 00 00 01 07, which is x^8+x^2+x+1.
    for (const int p : positions)
        error[p / 8] = static_cast<char>(error[p / 8] ^ (0x80 >> (p % 8)));
    // A frame of zeros will do as the data: a CRC is linear, so whether an error is missed depends
    // on the error alone.
    const MissExplanation e = explainMiss(QByteArray(frameBytes, '\0'), error, generator);

    QStringList listed;
    for (const int p : positions)
        listed << QString::number(p);

    if (tsv) {
        const bool found = !positions.empty();
        return QStringLiteral("bits\tpositions\tpolynomial\n%1\t%2\t%3\n")
            .arg(k)
            .arg(found ? listed.join(u',') : QStringLiteral("-"), found ? e.errorPoly : QStringLiteral("-"));
    }

    QString out = QStringLiteral("Generator %1 = %2, %3 data bytes (a frame of %4 bits)\n")
                      .arg(generatorText(generator), e.generatorPoly)
                      .arg(dataBytes)
                      .arg(8 * frameBytes);
    if (positions.empty())
        return out + QStringLiteral("No undetected error of %1 bits exists: %2\n").arg(k).arg(why(t, k, answer));
    out += bits > 0 ? QStringLiteral("An undetected error of %1 bits:\n").arg(k)
                    : QStringLiteral("Smallest undetected error: %1 bits (the frame's Hamming distance)\n").arg(k);
    out += QStringLiteral("  flipped bit positions (0 = the first bit sent): %1\n").arg(listed.join(QStringLiteral(", ")));
    out += QStringLiteral("  E(x) = %1\n").arg(e.errorPoly);
    // When x divides G(x), E(x) itself need not be a multiple of G(x). For G(x) = x^8+x, the error
    // x^7+1 is not one, yet (x^7+1)*x^8 = x^7*G(x) leaves no remainder, so the shifted division is
    // the one to show.
    if (e.generatorHasX)
        out += QStringLiteral("  x divides G(x): the receiver divides E(x)*x^8 = Q(x)*G(x), Q(x) = %1, remainder %2\n")
                   .arg(e.shiftedQuotientPoly, e.shiftedRemainderPoly);
    else
        out += QStringLiteral("  E(x) = Q(x)*G(x), Q(x) = %1, remainder %2\n").arg(e.quotientPoly, e.remainderPoly);
    return out;
}

} // namespace crc8::lab
