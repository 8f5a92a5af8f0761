#include "lab/RankCommand.h"

#include "core/CodePage.h"
#include "core/Hex.h"
#include "core/MissTally.h"
#include "core/Ranking.h"

#include <algorithm>
#include <cstdio>
#include <limits>

using namespace crc8;

namespace {

struct BadArgument {
    QString text;
};

void print(const QString &s) { std::fputs(s.toUtf8().constData(), stdout); }

// "107", as analyze writes a word in its tables.
QString bareWord(int word) { return generatorText(word).chopped(1); }

QString described(const QString &value) { return value.isEmpty() ? QStringLiteral("an empty value") : value; }

int wholeNumber(const QString &text, int low, int high, const QString &what)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok || n < low || n > high)
        throw BadArgument{QStringLiteral("%1, not %2").arg(what, described(text))};
    return n;
}

struct Request {
    int dataBytes = 0;
    RankBy by;
    int top = 256;
    bool tsv = false;
};

Request parse(const QCommandLineParser &parser)
{
    const QStringList given = parser.optionNames();
    const auto isSet = [&given](const char *name) { return given.contains(QLatin1String(name)); };
    if (isSet("generator") || isSet("g"))
        throw BadArgument{QStringLiteral("rank ranks every word and takes no --generator")};
    if (!isSet("data-bytes") && !isSet("d"))
        throw BadArgument{QStringLiteral("rank needs --data-bytes")};

    Request r;
    r.dataBytes = wholeNumber(parser.value(QStringLiteral("data-bytes")), 1, kMaxDataLength,
                              QStringLiteral("data bytes must be 1 to %1").arg(kMaxDataLength));
    const QString kind = parser.value(QStringLiteral("kind"));
    if (kind != QStringLiteral("random") && kind != QStringLiteral("burst"))
        throw BadArgument{QStringLiteral("kind must be random or burst, not %1").arg(described(kind))};
    r.by.kind = kind == QStringLiteral("random") ? ErrorKind::Random : ErrorKind::Burst;
    const bool errors = isSet("errors") || isSet("e");
    if (errors && parser.isSet(QStringLiteral("worst")))
        throw BadArgument{QStringLiteral("--errors and --worst exclude each other")};
    if (errors)
        r.by.bits = r.by.kind == ErrorKind::Random
            ? wholeNumber(parser.value(QStringLiteral("errors")), 1, kMaxErrorBits,
                          QStringLiteral("random errors must be 1 to %1 bits").arg(kMaxErrorBits))
            : wholeNumber(parser.value(QStringLiteral("errors")), 3, kMaxErrorBits,
                          QStringLiteral("burst errors must be 3 to %1 bits").arg(kMaxErrorBits));
    if (parser.isSet(QStringLiteral("top")))
        r.top = wholeNumber(parser.value(QStringLiteral("top")), 1, std::numeric_limits<int>::max(),
                            QStringLiteral("top must be a whole number from 1"));
    const QString format = parser.value(QStringLiteral("format"));
    if (format != QStringLiteral("text") && format != QStringLiteral("tsv"))
        throw BadArgument{QStringLiteral("format must be text or tsv, not %1").arg(described(format))};
    r.tsv = format == QStringLiteral("tsv");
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
    for (int b = by.kind == ErrorKind::Random ? 1 : 3; b <= kMaxErrorBits; ++b)
        if (compare(table[{by.kind, b}], worst) == 0)
            return b;
    return 0;
}

void printText(const Request &r, const std::vector<MissTable> &tables, const std::vector<RankedWord> &ranking,
               std::size_t rows)
{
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
        QString line = QStringLiteral("%1  %2  %3  %4 %5")
                           .arg(w.rank, 5)
                           .arg(generatorText(w.word))
                           .arg(w.distance, 2)
                           .arg(QString::fromStdString(significantText(w.miss)).leftJustified(15),
                                fractionText(w.miss).leftJustified(worst ? 16 : 0));
        if (worst)
            line += QStringLiteral(" (%1 bits)").arg(worstAt(tables[static_cast<std::size_t>(w.word - 0x100)], r.by, w.miss));
        print(line + u'\n');
    }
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
    presets.sort();
    print(QStringLiteral("\nThe presets: %1 of 256.\n").arg(presets.join(QStringLiteral(", "))));
}

} // namespace

QList<QCommandLineOption> rankOptions()
{
    return {
        {{QStringLiteral("k"), QStringLiteral("kind")}, QStringLiteral("Error kind: random or burst (default random)."),
         QStringLiteral("kind"), QStringLiteral("random")},
        {{QStringLiteral("e"), QStringLiteral("errors")},
         QStringLiteral("Flipped bits of the model, random 1 to 12, burst 3 to 12."), QStringLiteral("count")},
        {QStringLiteral("worst"),
         QStringLiteral("The worst case over every number of bits of the kind (the default without --errors).")},
        {QStringLiteral("top"), QStringLiteral("Only the first N words (default all 256)."), QStringLiteral("count")},
    };
}

int runRank(const QCommandLineParser &parser, QString *error)
{
    Request r;
    try {
        r = parse(parser);
    } catch (const BadArgument &e) {
        if (error)
            *error = e.text;
        return -1;
    }
    const std::vector<MissTable> tables = tablesOfAllWords(r.dataBytes);
    const std::vector<RankedWord> ranking = rankWords(tables, r.by);
    const std::size_t rows = std::min(ranking.size(), static_cast<std::size_t>(r.top));
    if (!r.tsv) {
        printText(r, tables, ranking, rows);
        return 0;
    }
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
    return 0;
}
