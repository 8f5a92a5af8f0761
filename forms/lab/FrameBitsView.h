#pragma once
// A frame as bits, grouped by byte and wrapped to the width, that the student damages
// by hand: a click flips a bit (again: back), a drag flips the run from where it began
// to where the pointer is (a burst), the arrow keys move the cursor and Space flips.
// Flipped bits are marked; the CRC byte is tinted. Rows start with the position of their
// first bit, counted from 1 at the left as the main window names positions.
//
//   auto *bits = new FrameBitsView;
//   bits->setFrame(QByteArray("abc\x5F"));
//   connect(bits, &FrameBitsView::flipsChanged, page, &Page::showCheck);
#include <QByteArray>
#include <QWidget>

#include <vector>

class FrameBitsView : public QWidget
{
    Q_OBJECT
public:
    explicit FrameBitsView(QWidget *parent = nullptr);

    // The frame as sent; clears the flips.
    void setFrame(const QByteArray &frame);
    const QByteArray &frame() const { return m_frame; }
    int bitCount() const { return int(m_flipped.size()); }

    // Positions 0 .. bitCount()-1, 0 the first bit sent, ascending.
    std::vector<int> flippedPositions() const;
    int flippedCount() const { return m_count; }
    // Replaces the flips; positions outside the frame are left out.
    void setFlips(const std::vector<int> &positions);
    void clearFlips() { setFlips({}); }
    void flip(int position);
    QByteArray received() const;

    int cursorPosition() const { return m_cursor; }
    void setCursorPosition(int position);
    // The bit under a point of the widget, -1 for none, and a bit's cell.
    int positionAt(const QPoint &point) const;
    QRect bitRect(int position) const { return cellRect(position, metrics(), bytesPerRow(width())); }
    // Bits in one row at the current width.
    int bitsPerRow() const { return 8 * bytesPerRow(width()); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void flipsChanged();  // every change, during a drag too
    void editFinished();  // a click or drag released, or Space: one try of the student

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Metrics {
        int cell = 0, rowHeight = 0, byteGap = 0, label = 0;
    };
    Metrics metrics() const;
    int bytesPerRow(int width) const;
    QRect cellRect(int position, const Metrics &m, int perRow) const;
    void applyRun(int to);
    void updateCell(int position);

    QByteArray m_frame;
    std::vector<char> m_flipped;
    int m_count = 0;
    int m_cursor = 0;
    int m_anchor = -1;                // where a drag began, -1 when none
    int m_dragEnd = -1;
    std::vector<char> m_beforeDrag;   // the flips as the drag found them
};
