#pragma once
// An ellipse filling the widget: a brush inside a one-pixel pen. The main window uses
// it as the receiver's verdict lamp, so only the brush colour changes at run time.
#include <QColor>
#include <QWidget>

class EllipseShape : public QWidget
{
    Q_OBJECT
public:
    explicit EllipseShape(QWidget *parent = nullptr);

    QColor brushColor() const { return m_brush; }
    void setBrushColor(const QColor &color);
    QColor penColor() const { return m_pen; }
    void setPenColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_brush = Qt::white;
    QColor m_pen = Qt::black;
};
