#pragma once
// The comparison page's ranking as a table model: the best words for one length and one
// model, then, after a row "⋯", the words followed (the presets and the picked words)
// that stand lower. The followed words are marked wherever they stand.
//
//   RankingModel model;
//   view->setModel(&model);
//   model.setRanking(crc8::rankWords(tables, by), {0x107, 0x131});
#include "core/Ranking.h"

#include <QAbstractTableModel>

#include <optional>

class RankingModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int kTopRows = 10;
    enum Column { Rank, Word, Distance, Probability, Fraction, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setRanking(const std::vector<crc8::RankedWord> &ranking, const std::vector<int> &followed);
    void clear();
    // The row of "⋯" between the best words and the others, if there is one.
    std::optional<int> gapRow() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Row {
        std::optional<crc8::RankedWord> word; // none: the gap
        bool followed = false;
    };
    std::vector<Row> m_rows;
};
