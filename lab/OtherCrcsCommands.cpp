// `crc`, `catalogue`, and `analyze` / `expected` for every width.
#include "lab/OtherCrcsCommands.h"

#include "core/CodePage.h"
#include "core/CrcCatalogue.h"
#include "core/WideDistance.h"
#include "lab/TraceCommand.h"

#include <QFile>
#include <QFileInfo>

#include <bit>

namespace crc8::lab {
namespace {

// The options here are built on first use and then kept, so the option lists in withOtherCrcs and
// the handlers that call isSet() or value() work from one definition of each name. A
// function-local static also spares them any dependence on the order in which the globals of other
// source files are initialised.
const QCommandLineOption &algorithmOption()
{
    static const QCommandLineOption o{QStringLiteral("algorithm"),
                                      QStringLiteral("crc: a catalogue name, such as CRC-32/ISO-HDLC."),
                                      QStringLiteral("name")};
    return o;
}
// In analyze and expected the mere presence of this option picks the any-width handler, and with
// it the reading of --generator changes: the CRC-8 word 107 is written 07 under --width 8, since
// 107 has nine bits and parseValue refuses it.
const QCommandLineOption &widthOption()
{
    static const QCommandLineOption o{QStringLiteral("width"),
                                      QStringLiteral("Width of the CRC in bits, 3 to 32 (with it, --generator and "
                                                     "--poly are the polynomial without its top bit: 1021)."),
                                      QStringLiteral("bits")};
    return o;
}
const QCommandLineOption &polyOption()
{
    static const QCommandLineOption o{QStringLiteral("poly"),
                                      QStringLiteral("crc: the polynomial in hex without its top bit."),
                                      QStringLiteral("hex")};
    return o;
}
const QCommandLineOption &initOption()
{
    static const QCommandLineOption o{QStringLiteral("init"), QStringLiteral("crc: the initial register in hex (default 0)."),
                                      QStringLiteral("hex")};
    return o;
}
const QCommandLineOption &xoroutOption()
{
    static const QCommandLineOption o{QStringLiteral("xorout"), QStringLiteral("crc: the final XOR in hex (default 0)."),
                                      QStringLiteral("hex")};
    return o;
}
const QCommandLineOption &refinOption()
{
    static const QCommandLineOption o{QStringLiteral("refin"), QStringLiteral("crc: each byte enters least significant bit first.")};
    return o;
}
const QCommandLineOption &refoutOption()
{
    static const QCommandLineOption o{QStringLiteral("refout"), QStringLiteral("crc: the result is reflected.")};
    return o;
}
const QCommandLineOption &fileOption()
{
    static const QCommandLineOption o{QStringLiteral("file"), QStringLiteral("crc: the bytes of a file."),
                                      QStringLiteral("path")};
    return o;
}
// analyze takes this with or without --width, while expected refuses it without. Counting in bits
// lets a caller ask about data that is not a whole number of bytes.
const QCommandLineOption &lengthBitsOption()
{
    static const QCommandLineOption o{QStringLiteral("length-bits"),
                                      QStringLiteral("analyze: also the distance at N data bits; expected: N data bits."),
                                      QStringLiteral("bits")};
    return o;
}

// The handlers compare the parsed format with "tsv" alone and treat the other one as text, so a
// format added here needs a branch of its own in each of them.
const QStringList kFormats{QStringLiteral("text"), QStringLiteral("tsv")};

QString hex(std::uint32_t v, int width) { return QString::fromStdString(hexOfWidth(v, width)); }
QString yesNo(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }

// Reads a decimal number; text that is no number, or a number outside the limits, ends in
// ArgumentError. Code after this call relies on the range: a width is never 0, and it fits the
// 32-bit polynomial type.
int parseWidth(const QString &text)
{
    bool ok = false;
    const int w = text.trimmed().toInt(&ok);
    if (!ok || w < kMinCrcWidth || w > kMaxCrcWidth)
        throw ArgumentError{QStringLiteral("width must be 3 to 32, not %1").arg(shown(text))};
    return w;
}

// Hex with an optional 0x or H, at most 32 bits and no wider than `width`.
std::uint32_t parseValue(const QString &text, const QString &what, int width)
{
    // One mark at most is taken off, the prefix or else the suffix: 0x1021 and 1021H both leave
    // 1021, while 0x1021H leaves 1021H and fails the digit test below.
    QString t = text.trimmed();
    if (t.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive))
        t = t.mid(2);
    else if (t.endsWith(u'h', Qt::CaseInsensitive))
        t.chop(1);
    // Each character is tested here because toULongLong would also let a sign or surrounding
    // spaces through. Sixteen hex digits fill exactly 64 bits, so the conversion cannot overflow
    // and the width test sees the whole value.
    bool ok = !t.isEmpty() && t.size() <= 16;
    for (const QChar c : t)
        ok = ok && ((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'));
    const qulonglong v = ok ? t.toULongLong(&ok, 16) : 0;
    if (!ok)
        throw ArgumentError{QStringLiteral("%1 must be hex, not %2").arg(what, shown(text))};
    // A polynomial written with its top bit is refused here, not cut down: 11021 at width 16 is
    // above FFFF. The check also makes the narrowing cast below lossless.
    if (v > widthMask(width))
        throw ArgumentError{QStringLiteral("%1 %2 is wider than %3 bits").arg(what, t.toUpper()).arg(width)};
    return static_cast<std::uint32_t>(v);
}

// Both ends are included, so zero and negative numbers are refused along with anything above
// `max`. The caller passes the largest size its computation accepts, and the message shows it.
std::int64_t parsePositive(const QString &text, const QString &what, std::int64_t max)
{
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok);
    if (!ok || n < 1 || n > max)
        throw ArgumentError{QStringLiteral("%1 must be 1 to %2, not %3").arg(what).arg(max).arg(shown(text))};
    return n;
}

// "x^16+x^12+x^5+1" for x^width + poly.
QString generatorPolynomial(int width, std::uint32_t poly)
{
    // The term x^width is written first because `poly` does not hold it. Bit k stands for x^k,
    // read from the top down: 1021 at width 16 has bits 12, 5 and 0 set.
    QStringList terms{QStringLiteral("x^%1").arg(width)};
    for (int k = width - 1; k >= 0; --k)
        if ((poly >> k) & 1u)
            terms << (k == 0 ? QStringLiteral("1") : k == 1 ? QStringLiteral("x") : QStringLiteral("x^%1").arg(k));
    return terms.join(u'+');
}

// Turns the command line into one full parameter set, either copied from the catalogue or put
// together from the options. The two ways cannot be mixed, so a named algorithm is never computed
// with a changed parameter.
CrcParams paramsFrom(const Invocation &in)
{
    const bool named = in.isSet(algorithmOption());
    const bool byParams = in.isSet(widthOption()) || in.isSet(polyOption());
    // Equal flags mean both ways or neither. One of --width and --poly is enough to count as the
    // second way; required() then asks for the other. A lone --init counts as neither.
    if (named == byParams)
        throw ArgumentError{QStringLiteral("crc needs either --algorithm or --width with --poly, not %1")
                                .arg(named ? QStringLiteral("both") : QStringLiteral("neither"))};
    if (named) {
        // These would have no effect next to a catalogue name, so they are refused instead of
        // being silently ignored.
        for (const auto *o : {&initOption(), &xoroutOption(), &refinOption(), &refoutOption()})
            if (in.isSet(*o))
                throw ArgumentError{QStringLiteral("--%1 goes with --width, not with --algorithm").arg(o->names().constFirst())};
        const QString name = in.value(algorithmOption());
        const CatalogueEntry *e = findAlgorithm(name.trimmed().toStdString());
        if (!e)
            throw ArgumentError{QStringLiteral("unknown algorithm %1 (see crc8-lab catalogue)").arg(shown(name))};
        return e->params;
    }
    CrcParams p;
    // The width has to come first, as it bounds each of the values parsed after it.
    p.width = parseWidth(in.required(widthOption()));
    p.poly = parseValue(in.required(polyOption()), QStringLiteral("poly"), p.width);
    if (in.isSet(initOption()))
        p.init = parseValue(in.value(initOption()), QStringLiteral("init"), p.width);
    if (in.isSet(xoroutOption()))
        p.xorout = parseValue(in.value(xoroutOption()), QStringLiteral("xorout"), p.width);
    p.refin = in.isSet(refinOption());
    p.refout = in.isSet(refoutOption());
    return p;
}

int crcCommand(const Invocation &in)
{
    // Format, parameters and the choice of input are all checked before any byte is read, so a
    // mistake on the command line is reported without first going through a large file.
    const QString format = parseFormat(in.value(options().format), kFormats);
    const CrcParams p = paramsFrom(in);
    // Each option counts 1 when set, so a sum of 0 means no input and 2 or 3 means several; both
    // get the same message.
    const int sources = int{in.isSet(traceDataOption())} + int{in.isSet(traceFrameOption())} + int{in.isSet(fileOption())};
    if (sources != 1)
        throw ArgumentError{QStringLiteral("crc needs one of --data, --frame or --file")};

    const TableCrc crc(p);
    std::uint32_t reg = crc.start();
    qint64 bytes = 0;
    if (in.isSet(fileOption())) {
        QFile f(in.value(fileOption()));
        // A folder is turned away before the open, so the message can say plainly what is wrong
        // with the path.
        if (QFileInfo(f.fileName()).isDir())
            throw ArgumentError{QStringLiteral("cannot read %1: it is a folder").arg(f.fileName())};
        if (!f.open(QIODevice::ReadOnly))
            throw ArgumentError{QStringLiteral("cannot read %1: %2").arg(shown(f.fileName()), f.errorString())};
        QByteArray chunk;
        // The file goes through in pieces of at most 1 MiB with the register carried from one to
        // the next, so memory use does not grow with the file. An empty file skips the loop and
        // gives finish(start()) over 0 bytes.
        while (!(chunk = f.read(1 << 20)).isEmpty()) {
            reg = crc.update(reg, reinterpret_cast<const std::uint8_t *>(chunk.constData()), static_cast<std::size_t>(chunk.size()));
            bytes += chunk.size();
        }
        // read() returns an empty array both at the end of the file and on a failure; only error()
        // tells them apart. Without this test a CRC of the part read so far would be printed as
        // the result.
        if (f.error() != QFileDevice::NoError)
            throw RunError{QStringLiteral("cannot read %1: %2").arg(f.fileName(), f.errorString())};
    } else {
        QByteArray data;
        if (in.isSet(traceDataOption())) {
            // The CRC runs over the bytes toCodePage makes of the text, so the byte count printed
            // is that of the converted text and not the number of characters typed.
            data = toCodePage(in.value(traceDataOption()));
        } else {
            QString why;
            const auto parsed = parseHexBytes(in.value(traceFrameOption()), &why);
            if (!parsed)
                throw ArgumentError{QStringLiteral("--frame must be hex bytes such as 6162635F: %1").arg(why)};
            data = *parsed;
        }
        reg = crc.update(reg, reinterpret_cast<const std::uint8_t *>(data.constData()), static_cast<std::size_t>(data.size()));
        bytes = data.size();
    }
    const QString value = hex(crc.finish(reg), p.width);
    if (format == QStringLiteral("tsv")) {
        print(QStringLiteral("width\tpoly\tinit\trefin\trefout\txorout\tbytes\tcrc\n"));
        // Each arg() call fills the lowest markers still open: the width takes %1, the five
        // strings %2 to %6, then the byte count and the CRC. Moving a call moves its value to
        // another column.
        print(QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\t%8\n")
                  .arg(p.width)
                  .arg(hex(p.poly, p.width), hex(p.init, p.width), yesNo(p.refin), yesNo(p.refout), hex(p.xorout, p.width))
                  .arg(bytes)
                  .arg(value));
        return 0;
    }
    print(QStringLiteral("CRC: %1\n(width %2, poly %3, init %4, refin %5, refout %6, xorout %7; %8 bytes)\n")
              .arg(value)
              .arg(p.width)
              .arg(hex(p.poly, p.width), hex(p.init, p.width), yesNo(p.refin), yesNo(p.refout), hex(p.xorout, p.width))
              .arg(bytes));
    return 0;
}

int catalogueCommand(const Invocation &in)
{
    const QString format = parseFormat(in.value(options().format), kFormats);
    // 0 stands for no filter; it cannot clash with a real width because parseWidth accepts nothing
    // below 3.
    const int width = in.isSet(widthOption()) ? parseWidth(in.value(widthOption())) : 0;
    const bool tsv = format == QStringLiteral("tsv");
    print(tsv ? QStringLiteral("name\twidth\tpoly\tinit\trefin\trefout\txorout\tcheck\tresidue\n")
              : QStringLiteral("%1 width  %2 %3 refin  refout %4 %5 residue\n")
                    .arg(QStringLiteral("name").leftJustified(19), QStringLiteral("poly").leftJustified(9),
                         QStringLiteral("init").leftJustified(9), QStringLiteral("xorout").leftJustified(9),
                         QStringLiteral("check").leftJustified(9)));
    QStringList wrong;
    for (const auto &e : crcCatalogue()) {
        const CrcParams &p = e.params;
        if (width && p.width != width)
            continue;
        // The printed figures are the recomputed ones, and the stored ones serve only for
        // comparison. Entries left out by --width are not checked.
        const std::uint32_t check = checkValue(p), res = residue(p);
        // A mismatch is only noted here, so the whole table still comes out before the error after
        // the loop names every entry that differs.
        if (check != e.check || res != e.residue)
            wrong << QString::fromLatin1(e.name);
        const QStringList cells{QString::fromLatin1(e.name), QString::number(p.width), hex(p.poly, p.width),
                                hex(p.init, p.width), yesNo(p.refin), yesNo(p.refout), hex(p.xorout, p.width),
                                hex(check, p.width), hex(res, p.width)};
        if (tsv) {
            print(cells.join(u'\t') + u'\n');
        } else {
            // One width for each cell, in the order of `cells`; a new cell needs a new entry, or
            // the index runs past the end. The widths match the padding in the header line above.
            // The last is 0, which leaves no trailing spaces.
            static constexpr int kColumns[] = {19, 6, 9, 9, 6, 6, 9, 9, 0};
            QString line;
            for (qsizetype i = 0; i < cells.size(); ++i)
                line += cells[i].leftJustified(kColumns[i]) + (i + 1 < cells.size() ? QStringLiteral(" ") : QString());
            print(line + u'\n');
        }
    }
    if (!wrong.isEmpty())
        throw RunError{QStringLiteral("recomputed check value or residue differs from the catalogue: %1").arg(wrong.join(u' '))};
    return 0;
}

// A generator of any width: `poly` holds the coefficients below x^width, and the x^width term is
// implied by `width`.
struct WideGenerator {
    int width;
    std::uint32_t poly;
};

// Called only once --width is known to be set, hence value() for it and required() for the
// generator, whose absence has not been checked yet.
WideGenerator wideGenerator(const Invocation &in)
{
    const int width = parseWidth(in.value(widthOption()));
    return {width, parseValue(in.required(options().generator), QStringLiteral("generator"), width)};
}

// The distance at n data bits: "4", or "≥6" where no error of 5 bits or fewer passes and
// more cannot be settled.
QString distanceText(const WideGenerator &g, std::int64_t dataBits)
{
    // distanceAt counts the whole frame, check bits included: 100 data bits at width 16 ask for
    // the distance at 116.
    if (oddPartOf(g.width, g.poly).degree <= kMaxProfileDegree)
        return QString::number(distanceProfile(g.width, g.poly).distanceAt(dataBits + g.width));
    // With an odd part of too high a degree there is no profile, so the errors of few bits are
    // counted at this one length instead.
    const auto c = smallWeightCounts(g.width, g.poly, dataBits + g.width);
    const int d = c ? c->distance() : 0;
    return d >= 6 ? QStringLiteral("≥6") : QString::number(d);
}

// Tests the same degree as distanceText, so a length accepted here suits the method that will be
// used for it. The limits are for whole frames; taking off the width turns them into data bits.
std::int64_t maxDataBits(const WideGenerator &g)
{
    return (oddPartOf(g.width, g.poly).degree <= kMaxProfileDegree ? kMaxTabledFrameBits : kMaxCountedFrameBits) - g.width;
}

int wideAnalyze(const Invocation &in)
{
    const QString format = parseFormat(in.value(options().format), kFormats);
    const WideGenerator g = wideGenerator(in);
    // Parsed before the first print, so a length out of range gives an error alone and not half a
    // report. Empty means that no single length was asked for.
    std::optional<std::int64_t> lengthBits;
    if (in.isSet(lengthBitsOption()))
        lengthBits = parsePositive(in.value(lengthBitsOption()), QStringLiteral("length-bits"), maxDataBits(g));

    const OddPart h = oddPartOf(g.width, g.poly);
    const bool profiled = h.degree <= kMaxProfileDegree;
    // The profile is built only when the degree allows it; otherwise `p` is an empty stand-by that
    // is read only under `profiled`.
    const DistanceProfile p = profiled ? distanceProfile(g.width, g.poly) : DistanceProfile{};
    // At x = 1 a polynomial over two elements equals the parity of its number of terms, so an even
    // count means that x+1 divides it. x^16+x^12+x^5+1 has 4 terms and is divisible.
    const bool xPlus1 = std::popcount(h.word) % 2 == 0;
    // kUnlimited is a marker and must be tested before the value is treated as a number. A limit
    // below 1 becomes "-", as no data length reaches that distance.
    const auto limitText = [](std::int64_t v) {
        return v == DistanceProfile::kUnlimited ? QStringLiteral("any") : v < 1 ? QStringLiteral("-") : QString::number(v);
    };

    if (format == QStringLiteral("tsv")) {
        const auto row = [](const QString &key, const QString &value) { print(key + u'\t' + value + u'\n'); };
        row(QStringLiteral("item"), QStringLiteral("value"));
        row(QStringLiteral("width"), QString::number(g.width));
        row(QStringLiteral("generator"), hex(g.poly, g.width));
        row(QStringLiteral("polynomial"), generatorPolynomial(g.width, g.poly));
        row(QStringLiteral("divisible_by_x_plus_1"), xPlus1 ? QStringLiteral("yes") : QStringLiteral("no"));
        if (profiled) {
            row(QStringLiteral("period"), QString::number(p.period));
            // The row for distance 2 is printed even when maxDistance() is smaller, so there is at
            // least one distance row whenever there is a profile.
            for (int d = 2; d <= std::max(p.maxDistance(), 2); ++d)
                row(QStringLiteral("hd%1_data_bits").arg(d), limitText(p.dataBitsLimit(d)));
        }
        if (lengthBits)
            row(QStringLiteral("hd_at_length"), distanceText(g, *lengthBits));
        return 0;
    }
    print(QStringLiteral("Generator %1 (width %2) = %3\n")
              .arg(hex(g.poly, g.width))
              .arg(g.width)
              .arg(generatorPolynomial(g.width, g.poly)));
    print(xPlus1 ? QStringLiteral("x+1 divides it: every odd number of flipped bits is caught.\n")
                 : QStringLiteral("x+1 does not divide it: some errors of an odd number of bits pass.\n"));
    if (profiled) {
        print(QStringLiteral("Period: %1\n\nLongest data at which every error of fewer than d bits is caught:\n"
                             "  d  data bits\n")
                  .arg(p.period));
        for (int d = 2; d <= std::max(p.maxDistance(), 2); ++d)
            print(QStringLiteral("  %1  %2\n").arg(d, 2).arg(limitText(p.dataBitsLimit(d))));
    } else {
        print(QStringLiteral("Its full profile is beyond reach (2^%1 syndromes); ask --length-bits N for the "
                             "distance at one length.\n")
                  .arg(h.degree));
    }
    if (lengthBits)
        print(QStringLiteral("Hamming distance at %1 data bits: %2\n").arg(*lengthBits).arg(distanceText(g, *lengthBits)));
    return 0;
}

int wideExpected(const Invocation &in)
{
    const QString format = parseFormat(in.value(options().format), kFormats);
    const WideGenerator g = wideGenerator(in);
    const bool bytesGiven = in.isSet(options().dataBytes), bitsGiven = in.isSet(lengthBitsOption());
    // Equal flags mean both lengths or neither; either way there is no single length to compute.
    if (bytesGiven == bitsGiven)
        throw ArgumentError{QStringLiteral("expected --width needs either --data-bytes or --length-bits")};
    // The byte limit is rounded down before the check, so eight times an accepted number stays
    // within the bit limit: a limit of 1003 bits would allow 125 bytes, which is 1000 bits.
    const std::int64_t dataBits = bitsGiven
        ? parsePositive(in.value(lengthBitsOption()), QStringLiteral("length-bits"), maxDataBits(g))
        : 8 * parsePositive(in.value(options().dataBytes), QStringLiteral("data bytes"), maxDataBits(g) / 8);
    const auto t = wideMissTable(g.width, g.poly, dataBits + g.width);
    if (!t)
        throw RunError{QStringLiteral("no table for this length")};

    // One line of output for either format. `m` points into the table `t`, which must outlive the
    // rows.
    struct Row {
        const char *kind;
        int bits;
        const WideMiss *m;
    };
    std::vector<Row> rows;
    // The arrays are indexed by the number of bits itself, so entry 0 is passed over. Bursts start
    // at 3 bits, as they do in rank.
    for (int k = 1; k <= kWideErrorBits; ++k)
        rows.push_back({"random", k, &t->random[static_cast<std::size_t>(k)]});
    for (int k = 3; k <= kWideErrorBits; ++k)
        rows.push_back({"burst", k, &t->burst[static_cast<std::size_t>(k)]});
    // Where the table knows only a lower bound for the distance, the sign says so. The text report
    // alone shows this; the tsv rows carry only the chances.
    const QString distance = t->distanceAtLeast ? QStringLiteral("≥%1").arg(t->distance) : QString::number(t->distance);

    if (format == QStringLiteral("tsv")) {
        print(QStringLiteral("kind\tbits\tnumerator\tdenominator\tprobability\texact\n"));
        for (const auto &r : rows)
            print(QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\n")
                      .arg(QLatin1String(r.kind))
                      .arg(r.bits)
                      .arg(QString::fromStdString(r.m->p.num.get_str()), QString::fromStdString(r.m->p.den.get_str()),
                           QString::fromStdString(r.m->p.significant()),
                           r.m->exact ? QStringLiteral("yes") : QStringLiteral("bound")));
        return 0;
    }
    print(QStringLiteral("Generator %1 (width %2), %3 data bits (a frame of %4 bits); Hamming distance there: %5\n"
                         "Chance that the receiver passes a damaged frame (\"<=\": an upper bound, the exact "
                         "figure is out of reach):\n")
              .arg(hex(g.poly, g.width))
              .arg(g.width)
              .arg(dataBits)
              .arg(t->frameBits)
              .arg(distance));
    // Goes through the rows once for each kind, so every group gets its own heading. A bound has
    // "<=" put in front before the padding, which keeps the fraction column in line.
    for (const char *kind : {"random", "burst"}) {
        print(QStringLiteral("\n%1 errors\n  bits  probability      fraction\n").arg(QLatin1String(kind)));
        for (const auto &r : rows)
            if (qstrcmp(r.kind, kind) == 0)
                print(QStringLiteral("  %1  %2 %3\n")
                          .arg(r.bits, 4)
                          .arg(QString((r.m->exact ? QString() : QStringLiteral("<=")) +
                                       QString::fromStdString(r.m->p.significant()))
                                   .leftJustified(16),
                               QString::fromStdString(r.m->p.text())));
    }
    return 0;
}

// The pointer leads into `table` itself, so it holds only until the vector grows. A null result
// means there is no such row, and the caller then leaves that command out.
Subcommand *find(std::vector<Subcommand> &table, const QString &name)
{
    for (auto &c : table)
        if (c.name == name)
            return &c;
    return nullptr;
}

} // namespace

std::vector<Subcommand> withOtherCrcs(std::vector<Subcommand> table)
{
    const Options &o = options();
    if (Subcommand *analyze = find(table, QStringLiteral("analyze"))) {
        analyze->usage += QStringLiteral("\n  crc8-lab analyze --width 16 --generator 1021 [--length-bits N] [--format text|tsv]");
        analyze->options << widthOption() << lengthBitsOption();
        // The old handler is copied into the closure before `run` is overwritten, so the CRC-8
        // path still reaches it. Going through analyze->run at call time would find this new
        // function instead, and the pointer itself would no longer be good.
        analyze->run = [eightBit = analyze->run](const Invocation &in) {
            if (in.isSet(widthOption()))
                return wideAnalyze(in);
            if (!in.isSet(lengthBitsOption()))
                return eightBit(in);
            // The CRC-8 analysis as it stands, and the row asked for after it.
            const int word = parseGenerator(in.required(options().generator));
            // Here --generator is the nine-bit CRC-8 word; the mask drops its top bit to fit the
            // any-width form, so 107H becomes width 8 with polynomial 07.
            const WideGenerator g{8, static_cast<std::uint32_t>(word & 0xFF)};
            // Checked before the CRC-8 report is printed, so a bad length leaves no output behind.
            // The extra line then follows in the same format as that report.
            const auto bits = parsePositive(in.value(lengthBitsOption()), QStringLiteral("length-bits"), maxDataBits(g));
            const int status = eightBit(in);
            const bool tsv = in.value(options().format) == QStringLiteral("tsv");
            print(tsv ? QStringLiteral("hd_at_length\t%1\n").arg(distanceText(g, bits))
                      : QStringLiteral("Hamming distance at %1 data bits: %2\n").arg(bits).arg(distanceText(g, bits)));
            return status;
        };
    }
    if (Subcommand *expected = find(table, QStringLiteral("expected"))) {
        expected->usage += QStringLiteral("\n  crc8-lab expected --width 32 --generator 04C11DB7 (--data-bytes D | --length-bits N)"
                                          " [--format text|tsv]");
        expected->options << widthOption() << lengthBitsOption();
        // The CRC-8 table has no use for a length in bits, so without --width the option is an
        // error rather than being dropped unnoticed.
        expected->run = [eightBit = expected->run](const Invocation &in) {
            if (in.isSet(widthOption()))
                return wideExpected(in);
            if (in.isSet(lengthBitsOption()))
                throw ArgumentError{QStringLiteral("expected takes --length-bits with --width only")};
            return eightBit(in);
        };
    }
    // Added only after both lookups are finished with, because push_back may move the rows and
    // leave `analyze` and `expected` pointing at freed memory.
    table.push_back({QStringLiteral("crc"), QStringLiteral("the CRC of any width and parameters, or of a catalogue name"),
                     QStringLiteral("crc8-lab crc (--algorithm NAME | --width W --poly P [--init I] [--refin] [--refout]"
                                    " [--xorout X])\n           (--data TEXT | --frame HEX | --file PATH) [--format text|tsv]"),
                     {o.format, algorithmOption(), widthOption(), polyOption(), initOption(), refinOption(),
                      refoutOption(), xoroutOption(), traceDataOption(), traceFrameOption(), fileOption()},
                     crcCommand});
    table.push_back({QStringLiteral("catalogue"), QStringLiteral("the named CRCs with their check values, recomputed"),
                     QStringLiteral("crc8-lab catalogue [--width W] [--format text|tsv]"), {o.format, widthOption()},
                     catalogueCommand});
    return table;
}

} // namespace crc8::lab
