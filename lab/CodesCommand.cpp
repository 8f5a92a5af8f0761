/*
 * Compares check codes by the chance that each misses an error of a given size, printed as a table
 * or as TSV. parse turns the command line into a Request, settling the codes first because a frame
 * given as input is verified with the CRC-8 word among them. codesCommand then encodes the data
 * once for each code, gets that code's table of chances and prints the rows for the requested
 * range of bits. Since parse finishes before the first print, a refused argument leaves no partial
 * table on stdout.
 */
#include "lab/CodesCommand.h"

#include "core/CodeChances.h"
#include "core/CodePage.h"
#include "core/Crc8.h"
#include "lab/TraceCommand.h"

#include <QStringList>

namespace crc8::lab {
namespace {

using namespace crc8::codes;

// Some names repeat those of the shared options with other limits: here kind has no "both", and
// errors is one count instead of a range. They still take a value, as findCommand needs, because
// it pools the option names of the whole table before it knows the subcommand.
struct CodesOptions {
    QCommandLineOption data{QStringLiteral("data"), QStringLiteral("codes: the data as text, in the program's code page."),
                            QStringLiteral("text")};
    QCommandLineOption frame{QStringLiteral("frame"),
                             QStringLiteral("codes: the main window's frame as hex bytes (data, then the CRC-8 byte)."),
                             QStringLiteral("hex")};
    QCommandLineOption dataBytes{{QStringLiteral("d"), QStringLiteral("data-bytes")},
                                 QStringLiteral("codes: data bytes of the random frame, 1 to 1500."),
                                 QStringLiteral("count")};
    QCommandLineOption randomData{QStringLiteral("random-data"),
                                  QStringLiteral("codes: average over random frames of --data-bytes bytes.")};
    QCommandLineOption kind{{QStringLiteral("k"), QStringLiteral("kind")},
                            QStringLiteral("Error kind: random or burst (default random)."), QStringLiteral("kind"),
                            QStringLiteral("random")};
    QCommandLineOption errors{{QStringLiteral("e"), QStringLiteral("errors")},
                              QStringLiteral("Flipped bits, random 1 to 12, burst 3 to 12 (default all)."),
                              QStringLiteral("count")};
    QCommandLineOption codes{QStringLiteral("codes"),
                             QStringLiteral("Codes to compare, comma-separated: parity, sum8, inet16, fletcher16, "
                                            "crc8[:WORD], crc16[:WORD], crc32[:WORD] (default all)."),
                             QStringLiteral("list")};
};

// One set serves both sides: codesOptions hands it to the table and parse looks values up with it,
// so names and defaults cannot drift apart.
const CodesOptions &own()
{
    static const CodesOptions o;
    return o;
}

// The caller's `what` is the start of the refusal, as in "random errors must be 1 to 12 bits, not
// 13". Empty text and numbers too large for int fail through ok.
int wholeNumber(const QString &text, int low, int high, const QString &what)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok || n < low || n > high)
        throw ArgumentError{QStringLiteral("%1, not %2").arg(what, shown(text))};
    return n;
}

// "1021", "11021", "0x1021", "1021H": a word of `width` bits, with or without its top bit.
std::uint32_t parseWideWord(const QString &text, int width, const QString &name)
{
    QString t = text.trimmed();
    // Either the prefix or the suffix is removed, not both: "0x1021H" keeps its H and is refused
    // as hex.
    if (t.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive))
        t = t.mid(2);
    else if (t.endsWith(QLatin1Char('h'), Qt::CaseInsensitive))
        t.chop(1);
    bool ok = false;
    const qulonglong v = t.toULongLong(&ok, 16);
    // The 64-bit type matters for width 32, where the top bit is bit 32 and would not fit in 32
    // bits.
    const qulonglong top = qulonglong{1} << width;
    // At width 16 top is 10000H: 1021H lies below it and passes, 11021H has exactly that bit above
    // the low 16 and passes, 21021H has 20000H there and is refused.
    if (!ok || t.isEmpty() || (v >= top && (v & ~(top - 1)) != top))
        throw ArgumentError{QStringLiteral("%1 takes a word of %2 bits in hex, not %3").arg(name).arg(width).arg(shown(text))};
    // Both spellings end up the same, 11021H and 1021H as 1021H.
    return static_cast<std::uint32_t>(v & (top - 1));
}

// A code with the name its rows carry, which includes the word only if the user gave one.
struct Listed {
    Code code;
    QString label;
};

// Keeps the order of the list, which is also the order of the output. The result holds at least
// one code, or an ArgumentError is thrown.
std::vector<Listed> parseCodes(const QString &text)
{
    std::vector<Listed> out;
    // Empty items are kept by split(), so "parity,,sum8" or an empty list is refused as an unknown
    // code instead of being passed over.
    const QStringList items = text.split(u',');
    for (const QString &raw : items) {
        const QString item = raw.trimmed();
        const QString name = item.section(u':', 0, 0).toLower();
        // Tells "crc16:" from "crc16": the first hands an empty word to the reader, which refuses
        // it, and only the second gets the default.
        const bool hasWord = item.contains(u':');
        const QString word = item.section(u':', 1);
        Code c;
        if (name == QStringLiteral("parity"))
            c = parity();
        else if (name == QStringLiteral("sum8"))
            c = sum8();
        else if (name == QStringLiteral("inet16"))
            c = inet16();
        else if (name == QStringLiteral("fletcher16"))
            c = fletcher16();
        else if (name == QStringLiteral("crc8"))
            c = crc8Of(hasWord ? parseGenerator(word) : kGen107);
        else if (name == QStringLiteral("crc16"))
            c = crc(16, hasWord ? parseWideWord(word, 16, name) : 0x1021u);
        else if (name == QStringLiteral("crc32"))
            c = crc(32, hasWord ? parseWideWord(word, 32, name) : 0x04C11DB7u);
        else
            throw ArgumentError{QStringLiteral("unknown code %1 (parity, sum8, inet16, fletcher16, crc8, crc16, crc32)")
                                    .arg(shown(item))};
        // The sums and parity have been built by now without looking at the word, so a stray one
        // as in "sum8:07" has to be refused here.
        if (hasWord && c.family != Family::Crc)
            throw ArgumentError{QStringLiteral("%1 takes no word").arg(name)};
        // Codes are compared, not spellings, so "crc16,crc16:11021" is a duplicate: both are the
        // 16-bit CRC with 1021H.
        for (const Listed &l : out)
            if (l.code == c)
                throw ArgumentError{QStringLiteral("code %1 is listed twice").arg(shown(item))};
        QString label = QString::fromStdString(c.name());
        if (hasWord) // as the user writes it: crc8's 9-bit word, the wider ones without their top bit
            label += u':' + QString::fromStdString(c.wordText()).chopped(1).mid(c.width == 8 ? 0 : 1);
        out.push_back({c, label});
    }
    return out;
}

// The checked command line. The range first to last is inclusive, and both ends are equal when
// --errors picks a single size. For random frames only the length of data is meant, and model says
// so.
struct Request {
    QByteArray data;
    DataModel model = DataModel::Actual;
    bool burst = false;
    int first = 1, last = kMaxFlips;
    std::vector<Listed> codes;
    bool tsv = false;
    QString what; // the data as the text format's header names it
};

// Returns the frame without its CRC byte, once that byte has been found right. The other codes get
// the same data and add their own check values later.
QByteArray dataFromFrame(const QString &hex, const std::vector<Listed> &codes)
{
    QString why;
    const auto parsed = parseHexBytes(hex, &why);
    if (!parsed)
        throw ArgumentError{QStringLiteral("--frame must be hex bytes such as 6162635F: %1").arg(why)};
    const QByteArray frame = *parsed;
    if (frame.size() < 2)
        throw ArgumentError{QStringLiteral("--frame needs at least one data byte and the CRC-8 byte")};
    // The limit counts data bytes, so the frame may be one byte longer, and the refusal takes that
    // byte off again.
    if (frame.size() > kMaxCodeDataBytes + 1)
        throw ArgumentError{QStringLiteral("--frame takes at most %1 data bytes, not %2").arg(kMaxCodeDataBytes).arg(frame.size() - 1)};
    // Without an 8-bit CRC in the list the default word checks the frame; with several, the last
    // one does. The OR puts back the ninth bit, so a poly of 07H gives 107H.
    int word = kGen107;
    for (const Listed &l : codes)
        if (l.code.family == Family::Crc && l.code.width == 8)
            word = static_cast<int>(0x100u | l.code.poly);
    const QByteArray data = frame.chopped(1);
    const auto crc = static_cast<std::uint8_t>(
        referenceCrc(reinterpret_cast<const std::uint8_t *>(data.constData()), static_cast<std::size_t>(data.size()), word));
    // back() is a plain char, which may be signed: without the cast a byte of F4H could compare as
    // a negative number and never match.
    if (static_cast<std::uint8_t>(frame.back()) != crc)
        throw ArgumentError{QStringLiteral("--frame ends in %1H, not in the CRC of its data for %2H (%3H)")
                                .arg(QString::number(static_cast<std::uint8_t>(frame.back()), 16).rightJustified(2, u'0').toUpper(),
                                     QString::number(word, 16).toUpper(),
                                     QString::number(crc, 16).rightJustified(2, u'0').toUpper())};
    return data;
}

Request parse(const Invocation &in)
{
    const CodesOptions &o = own();
    Request r;
    // Has to come before the data, since dataFromFrame searches this list for its word.
    r.codes = in.isSet(o.codes) ? parseCodes(in.value(o.codes)) : std::vector<Listed>{};
    if (r.codes.empty())
        for (const Code &c : standardCodes())
            r.codes.push_back({c, QString::fromStdString(c.name())});

    // Exactly one source is allowed. --data-bytes is not counted, so alone it is refused here,
    // while beside --data it passes this test and fails the next.
    const int sources = int(in.isSet(o.data)) + int(in.isSet(o.frame)) + int(in.isSet(o.randomData));
    if (sources != 1)
        throw ArgumentError{QStringLiteral("codes needs one of --data, --frame or --data-bytes with --random-data")};
    if (in.isSet(o.dataBytes) != in.isSet(o.randomData))
        throw ArgumentError{QStringLiteral("--data-bytes and --random-data go together")};
    if (in.isSet(o.data)) {
        // The limit applies to the bytes after conversion to the code page, while the header
        // quotes the text as typed.
        r.data = toCodePage(in.value(o.data));
        if (r.data.isEmpty())
            throw ArgumentError{QStringLiteral("--data is empty: there is nothing to send")};
        if (r.data.size() > kMaxCodeDataBytes)
            throw ArgumentError{QStringLiteral("--data takes at most %1 bytes, not %2").arg(kMaxCodeDataBytes).arg(r.data.size())};
        r.what = QStringLiteral("the data \"%1\" (%2 bytes)").arg(in.value(o.data)).arg(r.data.size());
    } else if (in.isSet(o.frame)) {
        r.data = dataFromFrame(in.value(o.frame), r.codes);
        r.what = QStringLiteral("the data of the frame (%1 bytes)").arg(r.data.size());
    } else {
        const int d = wholeNumber(in.value(o.dataBytes), 1, kMaxCodeDataBytes,
                                  QStringLiteral("data bytes must be 1 to %1").arg(kMaxCodeDataBytes));
        // The zero bytes only give the buffer its length; the model set next asks for an average
        // over random data.
        r.data = QByteArray(d, '\0');
        r.model = DataModel::Random;
        r.what = QStringLiteral("random frames of %1 data bytes (every bit 0 or 1 alike)").arg(d);
    }

    // An absent option yields its default "random", so only a value the user typed can be refused.
    const QString kind = in.value(o.kind);
    if (kind != QStringLiteral("random") && kind != QStringLiteral("burst"))
        throw ArgumentError{QStringLiteral("kind must be random or burst, not %1").arg(shown(kind))};
    r.burst = kind == QStringLiteral("burst");
    // The kind has to be known by now, because it sets the lower limit. Without --errors the range
    // runs on to kMaxFlips; with "--kind burst --errors 5" both ends become 5.
    r.first = r.burst ? kMinBurst : 1;
    if (in.isSet(o.errors)) {
        r.first = r.last = r.burst ? wholeNumber(in.value(o.errors), kMinBurst, kMaxFlips,
                                                 QStringLiteral("burst errors must be 3 to %1 bits").arg(kMaxFlips))
                                   : wholeNumber(in.value(o.errors), 1, kMaxFlips,
                                                 QStringLiteral("random errors must be 1 to %1 bits").arg(kMaxFlips));
    }
    r.tsv = parseFormat(in.value(options().format), {QStringLiteral("text"), QStringLiteral("tsv")})
            == QStringLiteral("tsv");
    return r;
}

} // namespace

// Only the format is the shared option; -d, -k and -e are this subcommand's own versions.
QList<QCommandLineOption> codesOptions()
{
    const CodesOptions &o = own();
    return {o.data, o.frame, o.dataBytes, o.randomData, o.kind, o.errors, o.codes, options().format};
}

int codesCommand(const Invocation &in)
{
    const Request r = parse(in);
    // The span views the buffer of r.data without copying; r is const and lives to the end of the
    // function, so the view stays valid.
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t *>(r.data.constData()),
                                             static_cast<std::size_t>(r.data.size()));
    // r.what is filled in last because it can quote the user's text: no later arg() can take a
    // percent sign in it for a marker.
    if (r.tsv)
        print(QStringLiteral("code\terrors\tnumerator\tdenominator\tprobability\texact\n"));
    else
        print(QStringLiteral("The chance that each code misses %1 of %2 to %3 bits, for %4.\n"
                             "A sum's misses depend on the data, parity's and a CRC's do not; \"<=\" marks an\n"
                             "upper bound where the exact figure would take too long.\n\n"
                             "code        bits  probability      fraction\n")
                  .arg(r.burst ? QStringLiteral("a burst") : QStringLiteral("a random error"))
                  .arg(r.first)
                  .arg(r.last)
                  .arg(r.what));
    for (const Listed &l : r.codes) {
        // One call covers both kinds and all sizes, so the loop below only picks entries out.
        const ChanceTable t = chances(l.code, encode(l.code, data), r.model);
        QString rows;
        for (int k = r.first; k <= r.last; ++k) {
            // The tables are indexed by the number of bits itself, so entry 2 is for two bits.
            const Chance &c = (r.burst ? t.burst : t.random)[static_cast<std::size_t>(k)];
            // Numerator and denominator are big integers written out in full, so no digits are
            // lost. A bound is marked "<=" in the text and "bound" in the last TSV column; a zero
            // chance is a bare 0 in the text, while TSV keeps both numbers.
            const QString num = QString::fromStdString(c.num.get_str()), den = QString::fromStdString(c.den.get_str());
            const QString p = QString::fromStdString(c.text());
            if (r.tsv)
                rows += QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\n")
                            .arg(l.label)
                            .arg(k)
                            .arg(num, den, p, c.exact ? QStringLiteral("yes") : QStringLiteral("bound"));
            else
                rows += QStringLiteral("%1  %2  %3 %4\n")
                            .arg(l.label.leftJustified(10))
                            .arg(k, 4)
                            .arg(QString((c.exact ? QString() : QStringLiteral("<=")) + p).leftJustified(16))
                            .arg(c.num == 0 ? QStringLiteral("0") : num + u'/' + den);
        }
        print(rows);
    }
    return 0;
}

} // namespace crc8::lab
