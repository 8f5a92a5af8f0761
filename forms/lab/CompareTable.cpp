/*
 * Turns ready-made curves and profiles into table cells, one column a word. Three fixed measures
 * come first, then one row for each entry of comparedModels() in that list's order, so the header
 * labels and the row numbers below have to stay in step. The rows share one helper that writes the
 * cells and marks the highest score; its callers differ only in how they turn a word into a text
 * and a score.
 */
#include "forms/lab/CompareTable.h"

#include "core/CodePage.h"
#include "core/Hex.h"
#include "core/MissTally.h"
#include "forms/lab/CompareTexts.h"

#include <QCoreApplication>
#include <QTableWidget>

#include <algorithm>
#include <functional>

namespace {

const QColor kBestBackground(0xD4, 0xEE, 0xD4);

QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

void markBest(QTableWidgetItem *item)
{
    QFont f = item->font();
    f.setBold(true);
    item->setFont(f);
    item->setBackground(kBestBackground);
}

} // namespace

void fillCompareTable(QTableWidget &table, const std::vector<ComparedWord> &words, int dataBytes)
{
    // clear() drops the items and headers but keeps the table's dimensions, so both counts are set
    // anew before the headers go in.
    table.clear();
    const auto models = comparedModels();
    const chart::CompareChartTexts texts = compareChartTexts();
    QStringList rows{QCoreApplication::translate("ComparePage", "汉明距离"),
                     QCoreApplication::translate("ComparePage", "周期"),
                     QCoreApplication::translate("ComparePage", "x+1 整除")};
    for (const auto &m : models)
        rows << texts.modelName(m);
    table.setRowCount(int(rows.size()));
    table.setColumnCount(int(words.size()));
    table.setVerticalHeaderLabels(rows);
    QStringList columns;
    for (const auto &w : words)
        columns << crc8::generatorText(w.word);
    table.setHorizontalHeaderLabels(columns);

    // Each row: the cells and a score to mark the best by (higher is better).
    const auto fillRow = [&](int row, const std::function<std::pair<QString, double>(const ComparedWord &)> &value) {
        std::vector<double> scores;
        for (std::size_t c = 0; c < words.size(); ++c) {
            const auto [text, score] = value(words[c]);
            table.setItem(row, int(c), cell(text));
            scores.push_back(score);
        }
        // Without words the iterators below would both be the end and could not be dereferenced.
        if (scores.empty())
            return;
        const auto [low, high] = std::minmax_element(scores.begin(), scores.end());
        if (*low == *high)
            return; // all alike: none is the best
        // A tie marks each holder of the highest score: 4, 4, 2 marks the first two columns.
        for (std::size_t c = 0; c < words.size(); ++c)
            if (scores[c] == *high)
                markBest(table.item(row, int(c)));
    };
    // The data length itself is the index into the curve's tables. Neither pointer is checked, so
    // each word must come with its curve and profile.
    const auto at = [dataBytes](const ComparedWord &w) -> const crc8::MissTable & {
        return w.curve->tables[std::size_t(dataBytes)];
    };
    fillRow(0, [&](const ComparedWord &w) {
        const int d = crc8::hammingDistance(at(w));
        return std::pair{QString::number(d), double(d)};
    });
    fillRow(1, [&](const ComparedWord &w) {
        // A period of 0 means there is none; as a score it ranks below any positive period.
        const auto period = w.profile->period;
        return std::pair{period ? QString::number(period) : QCoreApplication::translate("ComparePage", "无"),
                         double(period)};
    });
    fillRow(2, [&](const ComparedWord &w) {
        const bool yes = w.profile->divisibleByXPlus1;
        const QString text = yes ? QCoreApplication::translate("ComparePage", "是")
                                 : QCoreApplication::translate("ComparePage", "否");
        return std::pair{text, yes ? 1.0 : 0.0};
    });
    for (std::size_t i = 0; i < models.size(); ++i) {
        // The exact order of the fractions, as a score: how many of the words are worse.
        std::vector<crc8::Fraction> values;
        for (const auto &w : words)
            values.push_back(crc8::rankValue(at(w), models[i]));
        // fillRow() asks for the words from left to right, once each, so this running index stays
        // in step with `values`.
        std::size_t column = 0;
        fillRow(3 + int(i), [&](const ComparedWord &) {
            const crc8::Fraction &mine = values[column++];
            // Counting avoids comparing rounded doubles: for values a < b = c the scores are 2, 0,
            // 0 and only a is marked.
            double better = 0;
            for (const auto &v : values)
                better += crc8::compare(mine, v) < 0 ? 1 : 0;
            return std::pair{QString::fromStdString(crc8::significantText(mine, 4)), better};
        });
        // Has to follow fillRow(), which puts the items in place.
        for (std::size_t c = 0; c < words.size(); ++c)
            table.item(3 + int(i), int(c))->setToolTip(crc8::fractionText(values[c]));
    }
}
