/*
 * Prints a CRC calculation bit by bit, for data as a sender or for a finished frame as a receiver.
 * traceCommand collects the options into a TraceRequest; traceOutput checks it, makes the bytes,
 * runs traceCrc and formats the result with tsv or readable, which ends with divisionText.
 * traceOutput and parseHexBytes report trouble as text instead of throwing; traceCommand turns
 * that text into an ArgumentError, so a refused request prints no trace.
 */
#include "lab/TraceCommand.h"

#include "core/CodePage.h"
#include "core/Gf2Poly.h"
#include "core/Hex.h"
#include "core/Trace.h"
#include "lab/Cli.h"

#include <QStringList>

using namespace crc8;

namespace {

// Pads to two digits, so 5 reads 05 and the columns keep their width.
QString hex2(int v) { return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper(); }
QString bits8(int v) { return QStringLiteral("%1").arg(v, 8, 2, QLatin1Char('0')); }

QString tsv(const Trace &t)
{
    QString out = QStringLiteral("byte\tbit\tregister\ttop\tfeedback\tnext\n");
    // A row with a one-digit byte index takes 14 characters, so 20 a step leaves room for longer
    // indexes and saves repeated growth.
    out.reserve(out.size() + t.steps.size() * 20);
    for (const TraceStep &s : t.steps)
        out += QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\n")
                   .arg(s.byteIndex)
                   .arg(s.bit)
                   .arg(hex2(s.before))
                   .arg(s.top ? 1 : 0)
                   .arg(s.feedback ? 1 : 0)
                   .arg(hex2(s.after));
    return out;
}

// The division as it is written on paper: the quotient over the bracket, the divisor
// left of the dividend, a rule under every divisor line.
QString divisionText(const LongDivision &d)
{
    // The lines without the bracket start with blanks as wide as the divisor and its bracket,
    // which keeps the digit columns aligned: nine divisor digits plus three characters make 12.
    const QString lead = d.divisor + QStringLiteral(" ) ");
    const QString pad(lead.size(), u' ');
    QStringList lines;
    for (const DivisionRow &r : d.rows) {
        const QString indent = QString(r.firstColumn, u' ');
        switch (r.role) {
        case RowRole::Quotient:
            lines << pad + indent + r.digits;
            // This rule spans the whole dividend, while the quotient above it starts at its own
            // column.
            lines << pad + QString(d.dividend().digits.size(), u'_');
            break;
        case RowRole::Dividend:
            lines << lead + r.digits;
            break;
        case RowRole::Divisor:
            lines << pad + indent + r.digits;
            lines << pad + indent + QString(r.digits.size(), u'-');
            break;
        case RowRole::Window:
            lines << pad + indent + r.digits;
            break;
        case RowRole::Remainder:
            lines << pad + indent + r.digits + QStringLiteral("   remainder");
            break;
        }
    }
    return lines.join(u'\n') + u'\n';
}

// sender changes only the wording: the steps and the division come from the same trace either way,
// and dataText is used for a sender alone.
QString readable(const Trace &t, bool sender, const QString &dataText)
{
    QString out;
    const QString poly = QString::fromStdString(gf2::text(static_cast<gf2::Poly>(t.generator)));
    out += QStringLiteral("Generator %1 = %2\n").arg(generatorText(t.generator), poly);
    out += sender ? QStringLiteral("Data \"%1\" = %2(%3 bytes), the sender's trace\n")
                        .arg(dataText, hexSpaced(t.bytes))
                        .arg(t.bytes.size())
                  : QStringLiteral("Frame %1(%2 bytes), the receiver's trace\n").arg(hexSpaced(t.bytes)).arg(t.bytes.size());
    out += QStringLiteral("The register runs over the bytes followed by nothing: it leaves the remainder of\n"
                          "M(x)*x^8 divided by G(x), the division written out at the end.\n\n");
    for (qsizetype j = 0; j < t.perByte.size(); ++j) {
        // index is the register after the data byte is XORed in, and the same value picks the
        // table entry printed under the eight steps: 00 ^ 61 = 61 leads to T[61].
        const TraceByte &b = t.perByte.at(j);
        out += QStringLiteral("byte %1: CRC ^= Ch: %2 ^ %3 = %4\n")
                   .arg(j)
                   .arg(hex2(b.registerIn), hex2(b.value), hex2(b.index));
        out += QStringLiteral("  i  bit  register  top  step                     next\n");
        for (int i = 0; i < 8; ++i) {
            // steps is one flat list with eight entries a byte, so step 3 of byte 2 is entry 19.
            const TraceStep &s = t.steps.at(8 * j + i);
            // Both step texts are padded to one width, so the next column stays in line.
            out += QStringLiteral("  %1   %2   %3  %4    %5 %6 (%7)\n")
                       .arg(i)
                       .arg(s.bit)
                       .arg(bits8(s.before))
                       .arg(s.top ? 1 : 0)
                       .arg(s.feedback ? QStringLiteral("(CRC << 1) ^ genPoly  ") : QStringLiteral("CRC <<= 1             "))
                       .arg(bits8(s.after), hex2(s.after));
        }
        out += QStringLiteral("  table: T[%1] = %2, the eight steps in one lookup\n\n").arg(hex2(b.index), hex2(b.registerOut));
    }
    out += sender ? QStringLiteral("CRC = %1H\n\n").arg(hex2(t.result()))
                  : QStringLiteral("Remainder = %1H: %2\n\n")
                        .arg(hex2(t.result()))
                        .arg(t.result() == 0 ? QStringLiteral("the frame passes") : QStringLiteral("an error is detected"));
    out += QStringLiteral("Long division of M(x)*x^8 by G(x), one column for every step above:\n\n");
    out += divisionText(t.division);
    return out;
}

} // namespace

// Blanks, commas and colons end a run of digits, and each run must hold whole bytes: "6162 63:5F"
// gives four bytes, while "616 2" is refused although it has four digits. Empty text gives an
// empty array, not a failure, and the caller tells the two apart. On failure the reason is written
// through why without a check, so why must point to a string.
std::optional<QByteArray> parseHexBytes(const QString &text, QString *why)
{
    QByteArray out;
    QString digits;
    // Turns the digits collected so far into bytes and clears them. An empty run passes and adds
    // nothing, so a comma followed by a blank is accepted.
    const auto flush = [&]() -> bool {
        if (digits.size() % 2 != 0)
            return false;
        for (qsizetype i = 0; i < digits.size(); i += 2)
            out.append(static_cast<char>(QStringView(digits).mid(i, 2).toInt(nullptr, 16)));
        digits.clear();
        return true;
    };
    for (const QChar ch : text) {
        if (ch.isSpace() || ch == u',' || ch == u':') {
            if (!flush()) {
                *why = QStringLiteral("an odd number of hex digits in a byte");
                return std::nullopt;
            }
        } else if ((ch >= u'0' && ch <= u'9') || (ch >= u'a' && ch <= u'f') || (ch >= u'A' && ch <= u'F')) {
            digits += ch;
        } else {
            *why = QStringLiteral("'%1' is not a hex digit").arg(ch);
            return std::nullopt;
        }
    }
    // The last run has no separator after it, so it is flushed here.
    if (!flush()) {
        *why = QStringLiteral("an odd number of hex digits in a byte");
        return std::nullopt;
    }
    return out;
}

TraceOutput traceOutput(const TraceRequest &r)
{
    // Equal means both given or neither; after this exactly one is set and r.data alone decides
    // the branch.
    if (r.data.has_value() == r.frame.has_value())
        return {{}, QStringLiteral("trace needs either --data or --frame, not %1")
                        .arg(r.data ? QStringLiteral("both") : QStringLiteral("neither"))};

    QByteArray bytes;
    if (r.data) {
        if (r.data->isEmpty())
            return {{}, QStringLiteral("--data is empty: there is nothing to trace")};
        // The limit counts code-page bytes, so the text is converted before it is measured.
        bytes = toCodePage(*r.data);
        if (bytes.size() > kMaxDataLength)
            return {{}, QStringLiteral("--data takes at most %1 code-page bytes, not %2")
                            .arg(kMaxDataLength)
                            .arg(bytes.size())};
    } else {
        QString why;
        const auto parsed = parseHexBytes(*r.frame, &why);
        if (!parsed)
            return {{}, QStringLiteral("--frame must be hex bytes such as 6162635F: %1").arg(why)};
        bytes = *parsed;
        if (bytes.isEmpty())
            return {{}, QStringLiteral("--frame is empty: there is nothing to trace")};
        if (bytes.size() > kMaxTraceBytes)
            return {{}, QStringLiteral("--frame takes at most %1 bytes, not %2").arg(kMaxTraceBytes).arg(bytes.size())};
    }

    const Trace t = traceCrc(r.generator, bytes);
    if (!t.isValid())
        return {{}, QStringLiteral("generator word must be 100H to 1FFH, not %1").arg(generatorText(r.generator))};
    if (r.format == QStringLiteral("tsv"))
        return {tsv(t), {}};
    return {readable(t, r.data.has_value(), r.data.value_or(QString())), {}};
}

namespace crc8::lab {

const QCommandLineOption &traceDataOption()
{
    static const QCommandLineOption o{QStringLiteral("data"),
                                      QStringLiteral("trace: the data as text, in the program's code page."),
                                      QStringLiteral("text")};
    return o;
}

const QCommandLineOption &traceFrameOption()
{
    static const QCommandLineOption o{QStringLiteral("frame"), QStringLiteral("trace: a frame as hex bytes."),
                                      QStringLiteral("hex")};
    return o;
}

int traceCommand(const Invocation &in)
{
    const Options &o = options();
    TraceRequest r;
    r.generator = parseGenerator(in.required(o.generator));
    r.format = parseFormat(in.value(o.format), {QStringLiteral("text"), QStringLiteral("tsv")});
    // Asking isSet keeps an empty --data apart from an absent one: the first is told that it is
    // empty, the second counts as not given.
    if (in.isSet(traceDataOption()))
        r.data = in.value(traceDataOption());
    if (in.isSet(traceFrameOption()))
        r.frame = in.value(traceFrameOption());
    const TraceOutput out = traceOutput(r);
    if (!out.error.isEmpty())
        throw ArgumentError{out.error};
    print(out.text);
    return 0;
}

} // namespace crc8::lab
