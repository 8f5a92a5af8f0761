#pragma once
// A long division of any size, drawn by the worked examples' figure rule at twice its
// pixel size, scrolling where it is wider or taller than the view; one column and one
// line of it can be marked (the step being shown), and the view follows the mark.
// Only what is in view is drawn, so a whole frame's division (over a thousand lines)
// scrolls and steps as fast as a short one.
//
//   view->setDivision(trace.division, 8);
//   view->setMark(column, row);
#include "controls/DivisionFigure.h"
#include "core/LongDivision.h"

#include <QAbstractScrollArea>

class DivisionView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    static constexpr int kScale = 2;

    explicit DivisionView(QWidget *parent = nullptr);

    // appendedDigits: the sender's zeros at the dividend's end, drawn green.
    void setDivision(const crc8::LongDivision &division, int appendedDigits);
    // The column and the line to mark (-1: none); scrolls them into view.
    void setMark(int column, int row);

    // Where a column and a line stand in the view's content, in view pixels.
    QRect cellRect(int column, int row) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateScrollBars();

    crc8::LongDivision m_division;
    FigureGeometry m_geometry;
    int m_appended = 0;
    int m_column = -1;
    int m_row = -1;
};
