/*
 * Ranks the 256 generator words at one data length and prints them as text or tsv, with a
 * comparison chart on request. The command line is first turned into one checked request; from its
 * length come the miss tables of every word, and from those the ranking that both printers and the
 * chart share. Cutting the list to the first N words affects only the printed rows, so the line on
 * the presets and the choice of curves still see the full ranking. The chart comes last, after the
 * printed output is flushed.
 */
#include "lab/RankCommand.h"

#include "chart/CompareCharts.h"
#include "core/CodePage.h"
#include "core/Crc8.h"
#include "core/Hex.h"
#include "core/MissTally.h"
#include "core/Ranking.h"
#include "lab/Plot.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace crc8::lab {
namespace {

// rank's own options. --kind and --errors share experiment's names and take a value as
// there, with rank's own meaning: one kind, one number of bits.
struct RankOptions {
    QCommandLineOption kind{{QStringLiteral("k"), QStringLiteral("kind")},
                            QStringLiteral("Error kind: random or burst (default random)."), QStringLiteral("kind"),
                            QStringLiteral("random")};
    QCommandLineOption errors{{QStringLiteral("e"), QStringLiteral("errors")},
                              QStringLiteral("Flipped bits of the model, random 1 to 12, burst 3 to 12."),
                              QStringLiteral("count")};
    QCommandLineOption worst{QStringLiteral("worst"),
                             QStringLiteral("The worst case over every number of bits of the kind (the default "
                                            "without --errors).")};
    QCommandLineOption top{QStringLiteral("top"), QStringLiteral("Only the first N words (default all 256)."),
                           QStringLiteral("count")};
};

// One set of options serves both the declaration in rankOptions and the lookups in parse, so the
// names and the default kind cannot drift apart.
const RankOptions &own()
{
    static const RankOptions o;
    return o;
}

// "107", as analyze writes a word in its tables.
QString bareWord(int word) { return generatorText(word).chopped(1); }

// `what` is the start of the error message and states the allowed range in words; the text given
// is added to it. It has to be kept in step with `low` and `high` by hand.
int wholeNumber(const QString &text, int low, int high, const QString &what)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok || n < low || n > high)
        throw ArgumentError{QStringLiteral("%1, not %2").arg(what, shown(text))};
    return n;
}

// The command line after checking. In `by`, a bit count of 0 stands for the worst case over the
// whole range; `top` may be larger than the number of words and is cut down in rankCommand.
struct Request {
    int dataBytes = 0;
    RankBy by;
    int top = 256;
    bool tsv = false;
    QString plot; // the chart's file, or empty
};

Request parse(const Invocation &in)
{
    const RankOptions &o = own();
    Request r;
    r.dataBytes = parseDataBytes(in.required(options().dataBytes));
    const QString kind = in.value(o.kind);
    if (kind != QStringLiteral("random") && kind != QStringLiteral("burst"))
        throw ArgumentError{QStringLiteral("kind must be random or burst, not %1").arg(shown(kind))};
    r.by.kind = kind == QStringLiteral("random") ? ErrorKind::Random : ErrorKind::Burst;
    // --worst is not stored anywhere: it asks for what happens without --errors anyway, so all it
    // needs is this check against a contradiction.
    if (in.isSet(o.errors) && in.isSet(o.worst))
        throw ArgumentError{QStringLiteral("--errors and --worst exclude each other")};
    // The lower end depends on the kind, so `kind` has to be settled first. Without --errors the
    // bit count is left untouched, which selects the worst case.
    if (in.isSet(o.errors))
        r.by.bits = r.by.kind == ErrorKind::Random
            ? wholeNumber(in.value(o.errors), 1, kMaxErrorBits,
                          QStringLiteral("random errors must be 1 to %1 bits").arg(kMaxErrorBits))
            : wholeNumber(in.value(o.errors), 3, kMaxErrorBits,
                          QStringLiteral("burst errors must be 3 to %1 bits").arg(kMaxErrorBits));
    if (in.isSet(o.top))
        r.top = wholeNumber(in.value(o.top), 1, std::numeric_limits<int>::max(),
                            QStringLiteral("top must be a whole number from 1"));
    r.tsv = parseFormat(in.value(options().format), {QStringLiteral("text"), QStringLiteral("tsv")})
            == QStringLiteral("tsv");
    // The plot file is checked here, before the tables are computed, so a bad name does not cost
    // the whole run.
    r.plot = plotPath(in);
    return r;
}

QString modelText(const RankBy &by)
{
    const bool random = by.kind == ErrorKind::Random;
    if (by.bits == 0)
        return random ? QStringLiteral("the worst case over random errors of 1 to 12 bits")
                      : QStringLiteral("the worst case over bursts of 3 to 12 bits");
    return random ? QStringLiteral("random errors of %1 bits").arg(by.bits)
                  : QStringLiteral("bursts of %1 bits").arg(by.bits);
}

// For a worst case, the number of bits at which the word reaches it (the fewest).
int worstAt(const MissTable &table, const RankBy &by, const Fraction &worst)
{
    // The comparison is between exact fractions, so no rounding can hide the match. Going upwards,
    // the first hit is the smallest number of bits; 0 comes back only if none matches.
    for (int b = by.kind == ErrorKind::Random ? 1 : 3; b <= kMaxErrorBits; ++b)
        if (compare(table[{by.kind, b}], worst) == 0)
            return b;
    return 0;
}

void printText(const Request &r, const std::vector<MissTable> &tables, const std::vector<RankedWord> &ranking,
               std::size_t rows)
{
    // The frame is the data plus one check byte: 16 data bytes give 8 * 17 = 136 bits.
    print(QStringLiteral("All 256 generator words for %1 data bytes (a frame of %2 bits), %3.\n"
                         "Ranked by the Hamming distance at this length (higher first), then by the exact\n"
                         "chance that a damaged frame passes (lower first); equal words share a rank.\n\n")
              .arg(r.dataBytes)
              .arg(8 * (r.dataBytes + 1))
              .arg(modelText(r.by)));
    const bool worst = r.by.bits == 0;
    print(QStringLiteral(" rank  word  hd  probability     fraction%1\n")
              .arg(worst ? QStringLiteral("         (worst at)") : QString()));
    for (std::size_t i = 0; i < rows; ++i) {
        const RankedWord &w = ranking[i];
        // The fraction is padded to 16 only when the "(worst at)" column follows it; otherwise the
        // width 0 avoids trailing spaces.
        QString line = QStringLiteral("%1  %2  %3  %4 %5")
                           .arg(w.rank, 5)
                           .arg(generatorText(w.word))
                           .arg(w.distance, 2)
                           .arg(QString::fromStdString(significantText(w.miss)).leftJustified(15),
                                fractionText(w.miss).leftJustified(worst ? 16 : 0));
        // The tables lie in word order from 100H, so word 107H has index 7, whatever its place in
        // the ranking.
        if (worst)
            line += QStringLiteral(" (%1 bits)").arg(worstAt(tables[static_cast<std::size_t>(w.word - 0x100)], r.by, w.miss));
        print(line + u'\n');
    }
    // Says so when the cut falls inside a tie. With --top 3 and ranks 1, 2, 2, 2, 2, 6 it reports
    // 2 more words of rank 2. Equal ranks must be neighbours, and `rows` is at least 1, so `rows -
    // 1` is a valid index.
    if (rows < ranking.size() && ranking[rows].rank == ranking[rows - 1].rank) {
        std::size_t more = 0;
        while (rows + more < ranking.size() && ranking[rows + more].rank == ranking[rows - 1].rank)
            ++more;
        print(QStringLiteral("  ... and %1 more %2 rank %3\n")
                  .arg(more)
                  .arg(more == 1 ? QStringLiteral("word shares") : QStringLiteral("words share"))
                  .arg(ranking[rows - 1].rank));
    }
    QStringList presets;
    for (const auto &w : ranking)
        if (w.word == 0x107 || w.word == 0x131)
            presets << QStringLiteral("%1 rank %2").arg(generatorText(w.word)).arg(w.rank);
    // They were collected in ranking order; sorting puts 107H first whichever of the two ranks
    // higher.
    presets.sort();
    print(QStringLiteral("\nThe presets: %1 of 256.\n").arg(presets.join(QStringLiteral(", "))));
}

void printTable(const std::vector<RankedWord> &ranking, std::size_t rows)
{
    print(QStringLiteral("rank\tword\thd\tnumerator\tdenominator\tprobability\n"));
    for (std::size_t i = 0; i < rows; ++i) {
        const RankedWord &w = ranking[i];
        print(QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\n")
                  .arg(w.rank)
                  .arg(bareWord(w.word))
                  .arg(w.distance)
                  .arg(QString::fromStdString(toDecimal(w.miss.num)), QString::fromStdString(toDecimal(w.miss.den)),
                       QString::fromStdString(significantText(w.miss))));
    }
}

// The words the chart compares: the two best, then the presets 107H and 131H; a preset
// among the best leaves its place to the next best.
std::vector<int> plottedWords(const std::vector<RankedWord> &ranking)
{
    const std::vector<int> presets{kGen107, kGen131};
    std::vector<int> words;
    for (const auto &w : ranking) {
        // Room is kept for both presets, so the loop stops after two other words: if 107H ranks
        // first, the words at places 2 and 3 are taken, unless 131H is one of them.
        if (words.size() + presets.size() >= 4)
            break;
        if (std::find(presets.begin(), presets.end(), w.word) == presets.end())
            words.push_back(w.word);
    }
    words.insert(words.end(), presets.begin(), presets.end());
    return words;
}

bool drawComparison(const Request &r, const std::vector<RankedWord> &ranking, QString *error)
{
    std::vector<MissCurve> curves;
    for (const int word : plottedWords(ranking))
        curves.push_back(missCurve(word));
    // The pointers are taken only once `curves` is complete, since a growing vector may move its
    // elements and leave earlier addresses dangling.
    std::vector<const MissCurve *> shown;
    for (const auto &c : curves)
        shown.push_back(&c);
    return chart::saveComparison(shown, r.by, {}, r.plot, error);
}

} // namespace

QList<QCommandLineOption> rankOptions()
{
    const RankOptions &o = own();
    return {options().dataBytes, options().format, o.kind, o.errors, o.worst, o.top, options().plot};
}

int rankCommand(const Invocation &in)
{
    const Request r = parse(in);
    const std::vector<MissTable> tables = tablesOfAllWords(r.dataBytes);
    const std::vector<RankedWord> ranking = rankWords(tables, r.by);
    // A --top above the number of words simply shows them all, and the printers can index up to
    // `rows` without a check of their own.
    const std::size_t rows = std::min(ranking.size(), static_cast<std::size_t>(r.top));
    if (r.tsv)
        printTable(ranking, rows);
    else
        printText(r, tables, ranking, rows);
    if (!r.plot.isEmpty()) {
        flushOutput(); // the ranking is out before the chart is drawn
        // The captures by reference hold because drawPlot calls the function before it returns. A
        // failed drawing ends in RunError, with the ranking already printed.
        drawPlot(in, [&](QString *error) { return drawComparison(r, ranking, error); });
    }
    return 0;
}

} // namespace crc8::lab
