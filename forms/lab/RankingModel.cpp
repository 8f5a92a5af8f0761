/*
 * Turns a ranking into table rows: the leading entries first, then a gap row and the followed
 * words that stand lower. setRanking fills m_rows inside a model reset, and the view reads them
 * back through rowCount, columnCount and data. A row without a word is the gap, which gapRow finds
 * and data draws as an ellipsis. Nothing is sorted here, so the ranking has to arrive in the order
 * it is to be shown.
 */
#include "forms/lab/RankingModel.h"

#include "core/Hex.h"
#include "core/MissTally.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
const QColor kFollowedBackground(0xFF, 0xF4, 0xC8);
} // namespace

void RankingModel::setRanking(const std::vector<crc8::RankedWord> &ranking, const std::vector<int> &followed)
{
    beginResetModel();
    m_rows.clear();
    const auto isFollowed = [&](int word) { return std::find(followed.begin(), followed.end(), word) != followed.end(); };
    for (std::size_t i = 0; i < ranking.size() && i < kTopRows; ++i)
        m_rows.push_back({ranking[i], isFollowed(ranking[i].word)});
    bool gap = false;
    // With 30 ranked words and followed ones at indexes 3 and 14, rows 0 to 9 hold the top ten
    // with row 3 marked, row 10 is the gap and row 11 holds index 14.
    for (std::size_t i = kTopRows; i < ranking.size(); ++i) {
        if (!isFollowed(ranking[i].word))
            continue;
        // The gap goes in just before the first followed word found down here, so the table has at
        // most one and never ends with it.
        if (!gap)
            m_rows.push_back({std::nullopt, false});
        gap = true;
        m_rows.push_back({ranking[i], true});
    }
    endResetModel();
}

void RankingModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

std::optional<int> RankingModel::gapRow() const
{
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (!m_rows[i].word)
            return int(i);
    return std::nullopt;
}

int RankingModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int RankingModel::columnCount(const QModelIndex &parent) const
{
    // An empty model reports no columns either, so the header goes away together with the rows.
    return parent.isValid() || m_rows.empty() ? 0 : ColumnCount;
}

QVariant RankingModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    const Row &row = m_rows[std::size_t(index.row())];
    // The gap row has to be answered completely here, because the code below dereferences the
    // word.
    if (!row.word) {
        if (role == Qt::DisplayRole && index.column() == 0)
            return u"⋯"_s;
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return {};
    }
    const crc8::RankedWord &w = *row.word;
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case Rank: return QString::number(w.rank);
        case Word: return crc8::generatorText(w.word);
        case Distance: return QString::number(w.distance);
        case Probability: return QString::fromStdString(crc8::significantText(w.miss, 4));
        case Fraction: return crc8::fractionText(w.miss);
        }
        return {};
    case Qt::TextAlignmentRole:
        return int(index.column() == Fraction ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
        if (row.followed) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    case Qt::BackgroundRole:
        return row.followed ? QVariant(kFollowedBackground) : QVariant();
    }
    return {};
}

QVariant RankingModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Rank: return QCoreApplication::translate("ComparePage", "名次");
    case Word: return QCoreApplication::translate("ComparePage", "生成多项式");
    case Distance: return QCoreApplication::translate("ComparePage", "汉明距离");
    case Probability: return QCoreApplication::translate("ComparePage", "漏检概率");
    case Fraction: return QCoreApplication::translate("ComparePage", "精确分数");
    }
    return {};
}
