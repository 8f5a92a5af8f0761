// `expected` and `analyze`: exact figures, no draws.
#include "core/CodePage.h"
#include "core/GeneratorProfile.h"
#include "core/Hex.h"
#include "core/MissProbability.h"
#include "core/MissTally.h"
#include "lab/Commands.h"

namespace crc8::lab {
namespace {

QString probabilityText(const Fraction &f) { return QString::fromStdString(significantText(f)); }

QString padded(const QString &s, int width) { return s.leftJustified(width); }

// These words fill the kind column of the TSV output, so changing them changes what a script
// reading it sees.
const char *kindName(ErrorKind k) { return k == ErrorKind::Random ? "random" : "burst"; }

QString polyText(int word) { return QString::fromStdString(gf2::text(static_cast<gf2::Poly>(word))); }

} // namespace

// Reads the arguments before it computes or prints, so a refusal comes at once and leaves stdout
// empty. Both formats then take their figures from the same table and differ only in layout.
int expectedCommand(const Invocation &in)
{
    const Options &o = options();
    const int generator = parseGenerator(in.required(o.generator));
    const QString format = parseFormat(in.value(o.format), {QStringLiteral("text"), QStringLiteral("tsv")});
    const int dataBytes = parseDataBytes(in.required(o.dataBytes));

    const MissTable table = missProbabilities(generator, dataBytes);
    // The order of this list is the order of the TSV rows: random errors by rising size, then
    // bursts.
    std::vector<ErrorModel> models;
    for (int k = 1; k <= kMaxErrorBits; ++k)
        models.push_back({ErrorKind::Random, k});
    // Both ends of a burst are flipped and only the bits between are left to chance, so 3 is the
    // least length with anything to vary: 101 or 111.
    for (int n = 3; n <= kMaxErrorBits; ++n)
        models.push_back({ErrorKind::Burst, n});

    // TSV names the kind in each row, so the rows need no section headings and can be filtered by
    // column.
    if (format == QStringLiteral("tsv")) {
        print(QStringLiteral("kind\tbits\tnumerator\tdenominator\tprobability\n"));
        for (const auto &m : models) {
            // The fraction is printed in full beside its rounded decimal form, so a reader can
            // recompute the figure exactly.
            const Fraction &f = table[m];
            print(QStringLiteral("%1\t%2\t%3\t%4\t%5\n")
                      .arg(QLatin1String(kindName(m.kind)))
                      .arg(m.bits)
                      .arg(QString::fromStdString(toDecimal(f.num)), QString::fromStdString(toDecimal(f.den)),
                           probabilityText(f)));
        }
        return 0;
    }
    // The frame length includes the CRC byte: 3 data bytes make 8 * (3 + 1) = 32 bits.
    print(QStringLiteral("Generator %1 = %2, %3 data bytes (a frame of %4 bits)\n"
                         "Chance that the receiver passes a damaged frame:\n")
              .arg(generatorText(generator), polyText(generator))
              .arg(dataBytes)
              .arg(8 * (dataBytes + 1)));
    // Goes through the models once for each kind, so each section gets its own explanation and
    // column heads.
    for (const ErrorKind kind : {ErrorKind::Random, ErrorKind::Burst}) {
        print(kind == ErrorKind::Random
                  ? QStringLiteral("\nrandom errors: k distinct bits, every set of k bits equally likely\n")
                  : QStringLiteral("\nburst errors: n bits from the first flipped to the last flipped, "
                                   "each bit between flipped with chance 1/2\n"));
        print(QStringLiteral("  bits  probability  fraction\n"));
        for (const auto &m : models)
            if (m.kind == kind)
                print(QStringLiteral("  %1  %2 %3\n")
                          .arg(m.bits, 4)
                          .arg(padded(probabilityText(table[m]), 12), fractionText(table[m])));
    }
    return 0;
}

// Computes one profile and prints it either as key and value rows or as sentences. The TSV branch
// returns early, so a new property has to be added to both halves.
int analyzeCommand(const Invocation &in)
{
    const Options &o = options();
    const int generator = parseGenerator(in.required(o.generator));
    const QString format = parseFormat(in.value(o.format), {QStringLiteral("text"), QStringLiteral("tsv")});

    const GeneratorProfile p = analyzeGenerator(generator);
    const QString poly = polyText(generator);
    const QString product = QString::fromStdString(factorsText(p));
    // Two digits with a leading zero, so a check value of 7 reads 07. The text format adds the H,
    // the TSV row does not.
    const QString check = QStringLiteral("%1").arg(int{p.check}, 2, 16, QLatin1Char('0')).toUpper();
    // An empty name means that no catalogued CRC matches: TSV shows "-" and the text format a
    // sentence.
    const QString catalogue = QString::fromStdString(p.catalogueName);

    if (format == QStringLiteral("tsv")) {
        // One entry for each factor, in the order of p.factors, joined with blanks into a single
        // field. A period of 0 means there is none and shows as "-".
        QStringList periods;
        for (const auto &f : p.factors)
            periods << (f.period ? QString::number(f.period) : QStringLiteral("-"));
        // Each row is one key and one value, and the heading goes through the same helper, so the
        // output stays at two columns.
        const auto row = [](const QString &key, const QString &value) { print(key + u'\t' + value + u'\n'); };
        row(QStringLiteral("item"), QStringLiteral("value"));
        row(QStringLiteral("generator"), QString::number(generator, 16).toUpper());
        row(QStringLiteral("polynomial"), poly);
        row(QStringLiteral("factors"), product);
        row(QStringLiteral("factor_periods"), periods.join(u' '));
        row(QStringLiteral("divisible_by_x_plus_1"), p.divisibleByXPlus1 ? QStringLiteral("yes") : QStringLiteral("no"));
        row(QStringLiteral("period"), p.period ? QString::number(p.period) : QStringLiteral("-"));
        row(QStringLiteral("primitive"), p.primitive ? QStringLiteral("yes") : QStringLiteral("no"));
        row(QStringLiteral("check"), check);
        row(QStringLiteral("catalogue"), catalogue.isEmpty() ? QStringLiteral("-") : catalogue);
        // Two rows for each distance, so distance 4 gives hd4_data_bits and hd4_data_bytes. The
        // limits differ: 0 data bits is printed as a number, while 0 whole bytes becomes "-".
        for (const auto &d : p.distance) {
            row(QStringLiteral("hd%1_data_bits").arg(d.distance),
                d.dataBits < 0 ? QStringLiteral("-") : QString::number(d.dataBits));
            row(QStringLiteral("hd%1_data_bytes").arg(d.distance),
                d.dataBytes < 1 ? QStringLiteral("-") : QString::number(d.dataBytes));
        }
        return 0;
    }

    print(QStringLiteral("Generator %1 = %2\nFactors over GF(2): %3\n").arg(generatorText(generator), poly, product));
    // Each factor is passed as a list of one, so the formatter used for lists of factors writes it
    // here too.
    for (const auto &f : p.factors) {
        const QString name = QString::fromStdString(gf2::factorsText({f}));
        QString about = f.period ? QStringLiteral("period %1").arg(f.period) : QStringLiteral("no period");
        if (f.primitive)
            about += QStringLiteral(", primitive");
        print(QStringLiteral("  %1 %2\n").arg(padded(name, 30), about));
    }
    // A multiple of x+1 has an even number of terms, so an error with an odd number of bits cannot
    // be one. 107H = x^8+x^2+x+1 has four terms and is divisible. A word with an odd number of
    // terms, such as 11DH with five, is itself an odd error that passes.
    if (p.divisibleByXPlus1)
        print(QStringLiteral("x+1 divides it: every odd number of flipped bits is caught.\n"));
    else
        print(QStringLiteral("x+1 does not divide it: some errors of an odd number of bits pass.\n"));
    // The factor x^8 in the division already supplies every factor x of G, so these detect
    // nothing. 106H = x(x^7+x+1) leaves x^7+x+1 to do the work, and 100H = x^8 leaves 1, which
    // divides every error. No period exists either, because x^e-1 has a constant term and x cannot
    // divide it.
    if (p.divisibleByX) {
        const auto odd = gf2::oddPart(static_cast<gf2::Poly>(generator));
        print(odd == 1 ? QStringLiteral("x divides it and nothing else does: every CRC is 00H, every damaged "
                                        "frame passes.\n")
                       : QStringLiteral("x divides it: the receiver divides E(x)*x^8 by it, so only %1 "
                                        "catches errors.\n")
                             .arg(QString::fromStdString(gf2::text(odd))));
        print(QStringLiteral("Period: none (x divides it).\n"));
    } else {
        print(QStringLiteral("Period: %1 (the least e with G dividing x^e-1); %2.\n")
                  .arg(p.period)
                  .arg(p.primitive ? QStringLiteral("primitive") : QStringLiteral("not primitive")));
    }
    print(QStringLiteral("Check value (CRC of \"123456789\"): %1H\n").arg(check));
    print(catalogue.isEmpty()
              ? QStringLiteral("Catalogue: no catalogued CRC-8 has this polynomial with init 0, no reflection "
                               "and no final XOR.\n")
              : QStringLiteral("Catalogue: %1 (width 8, init 0, no reflection, no final XOR).\n").arg(catalogue));
    print(QStringLiteral("\nLongest data at which every error of fewer than d bits is caught:\n"
                         "  d  data bits  data bytes\n"));
    // The tests for "none" come first, so `throughout` has a say only where a length exists. Its
    // "+" is added before padding and therefore keeps the columns aligned.
    for (const auto &d : p.distance) {
        const QString bits = d.dataBits < 0 ? QStringLiteral("none")
                                            : QString::number(d.dataBits) + (d.throughout ? QStringLiteral("+") : QString());
        const QString bytes = d.dataBytes < 1 ? QStringLiteral("none")
                                              : QString::number(d.dataBytes) +
                    (d.throughout ? QStringLiteral(" (every length)") : QString());
        print(QStringLiteral("  %1  %2 %3\n").arg(d.distance).arg(padded(bits, 10), bytes));
    }
    return 0;
}

} // namespace crc8::lab
