#pragma once
// Lines of code in a fixed-pitch face, one of them marked as the line being run, with a
// note (the values of its variables) standing to the right of it, or on a spare line
// under the listing where the view is too narrow for that.
//
//   listing->setLines(lines);
//   listing->setCurrent(3, QStringLiteral("CRC = 8E  Ch = 61  i = 2"));
#include <QStringList>
#include <QWidget>

class CodeListing : public QWidget
{
    Q_OBJECT
public:
    explicit CodeListing(QWidget *parent = nullptr);

    void setLines(const QStringList &lines);
    // -1: no line is being run.
    void setCurrent(int line, const QString &note);
    int current() const { return m_current; }
    const QString &note() const { return m_note; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList m_lines;
    int m_current = -1;
    QString m_note;
};
