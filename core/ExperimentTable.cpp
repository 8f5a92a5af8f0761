/*
 * Picks the error models to run and writes an experiment's outcomes as separated text. The two
 * functions share no state: the table takes its rows from the outcomes in the result, in the order
 * they have there. Cells are joined without quoting, so the separator must be a character that
 * occurs in no cell.
 */
#include "core/ExperimentTable.h"

#include <QStringList>

#include <algorithm>

namespace crc8 {

std::vector<ErrorModel> modelRange(int first, int last, bool random, bool burst)
{
    std::vector<ErrorModel> models;
    // Clamping comes before both loops, so modelRange(0, 4, true, true) gives random errors of 1,
    // 2, 3 and 4 bits, then bursts of 3 and 4.
    first = std::max(first, 1);
    last = std::min(last, kMaxErrorBits);
    for (int k = first; random && k <= last; ++k)
        models.push_back({ErrorKind::Random, k});
    for (int n = std::max(first, 3); burst && n <= last; ++n)
        models.push_back({ErrorKind::Burst, n});
    return models;
}

QString experimentTable(const ExperimentResult &result, QChar separator)
{
    // QString::number ignores the user's locale and writes a decimal point, so a comma can serve
    // as the separator.
    const auto number = [](double v) { return QString::number(v, 'g', 9); };
    const auto decimal = [](Count v) { return QString::fromStdString(toDecimal(v)); };
    QString out = QStringList{QStringLiteral("kind"), QStringLiteral("bits"), QStringLiteral("trials"),
                              QStringLiteral("misses"), QStringLiteral("observed"), QStringLiteral("low"),
                              QStringLiteral("high"), QStringLiteral("exact_numerator"),
                              QStringLiteral("exact_denominator"), QStringLiteral("exact"),
                              QStringLiteral("inside")}
                      .join(separator)
                  + u'\n';
    for (const auto &o : result.outcomes) {
        out += QStringList{o.model.kind == ErrorKind::Random ? QStringLiteral("random") : QStringLiteral("burst"),
                           QString::number(o.model.bits), QString::number(o.trials), QString::number(o.misses),
                           number(o.rate), number(o.interval.low), number(o.interval.high), decimal(o.exact.num),
                           decimal(o.exact.den), QString::fromStdString(significantText(o.exact)),
                           o.exactInside ? QStringLiteral("yes") : QStringLiteral("no")}
                   .join(separator)
               + u'\n';
    }
    return out;
}

} // namespace crc8
