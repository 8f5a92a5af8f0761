#pragma once
// A read-only view of the missed-detection log that looks and behaves like a wrapped,
// read-only plain-text field with a vertical scroll bar (same margins, wrapping, line
// positions, selection colours, scrolling by lines, following the newest line while
// the view is at the bottom), but lays out only the lines on screen: the log itself is
// a compact crc8::MissLog, so a run of hours costs a few bytes a record.
//
//   LogView *log = new LogView(parent);
//   log->clear();                          // the standard header alone
//   log->appendRecord(outcome);            // a missed detection
//   clipboard->setText(log->toPlainText()); // header and records, one per line
//
// The mouse selects text, Ctrl+A selects all, Ctrl+C copies the selection.
//
// Inside a BuildBatch (controls/BuildBatch.h) a view not on screen only notes that it
// must be laid out; the batch's end lays it out once, with its final font, size and text.
#include "core/MissLog.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>

#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class QMenu;
class QMimeData;
class QTextLayout;

class LogView : public QAbstractScrollArea
{
    Q_OBJECT
    Q_PROPERTY(QString plainText READ toPlainText WRITE setPlainText)
public:
    explicit LogView(QWidget *parent = nullptr);
    ~LogView() override;

    // Empties the log; `header` becomes its one line, as it is in every language.
    void setPlainText(const QString &header);
    // Empties the log under the standard header. The header and the records are
    // written when shown, copied or saved, in the language installed then.
    void clear();
    // The whole log: the header and every record, one per line.
    QString toPlainText() const { return m_log.text(); }
    // Adds the record of a missed detection as the last line.
    void appendRecord(const crc8::SendOutcome &outcome);

    const crc8::MissLog &log() const { return m_log; }
    // Lines of the log (the header and one per record), not lines on screen.
    qsizetype lineCount() const { return m_log.lineCount(); }

    // The menu the right button opens: Qt's own texts of a read-only text field, so
    // they come with Qt's translation.
    QMenu *createContextMenu();

    bool hasSelection() const;
    QString selectedText() const; // lines joined by '\n'

public Q_SLOTS:
    void selectAll();
    // The selection onto the clipboard as plain text; its text is made when it is pasted.
    void copy() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    // Where each screen line of one log line lies, from its text layout.
    struct Shape {
        std::vector<std::pair<qreal, qreal>> lines; // top and bottom of each screen line
        qreal height = 0;                           // of the whole log line, margin excluded
    };
    struct Pos {
        qsizetype line = 0;
        qsizetype offset = 0; // characters into the line; kEnd for its end
        auto operator<=>(const Pos &) const = default;
    };

    QTextLayout *layoutOf(qsizetype line) const;
    Shape shapeOf(qsizetype line) const;
    qreal blockHeight(qsizetype line, const Shape &shape) const;
    int screenLines(qsizetype line) const { return m_screenLines[static_cast<std::size_t>(line)]; }
    void empty();
    void addLine();
    void relayout();
    void resetLayouts();
    qint64 firstScreenLine(qsizetype line) const;
    // The log line holding screen line `screenLine`, and that screen line's index in it.
    std::pair<qsizetype, int> lineAtScreenLine(qint64 screenLine) const;
    qreal verticalOffset() const;
    qreal offsetOf(qint64 screenLine) const;
    qreal distance(qsizetype from, qsizetype to) const;
    void setTop(qint64 top);
    void scrollToLine(qsizetype line, int sub);
    void pageDown();
    void pageUp();
    void adjustScrollBars();
    bool lastLineShown() const;
    Pos hitTest(const QPoint &point) const;
    qsizetype lineLength(qsizetype line) const;
    QMimeData *selectionData() const;
    Pos normalised(Pos p) const;
    void moveCursor(Pos p, bool keepAnchor);
    void autoScroll();

    crc8::MissLog m_log;
    std::deque<std::uint16_t> m_screenLines;  // per log line, at the current width
    std::vector<qint64> m_chunkFirst;         // first screen line of every kChunk-th log line
    qint64 m_totalScreenLines = 0;
    int m_layoutWidth = -1;
    bool m_waitingForBatch = false; // laid out for real when the BuildBatch ends
    qint64 m_top = 0;       // the screen line at the top of the view
    qreal m_fraction = 0;   // of a pixel, left over by the last scroll
    // Whether the hex digits share one advance, so that lines of one wrap key wrap alike:
    // asked the first time a line with a key is shaped, and forgotten with the layouts.
    bool uniformHex() const;
    mutable std::optional<bool> m_uniformHex;

    mutable std::unordered_map<std::uint64_t, Shape> m_shapes;      // by wrap key
    mutable std::unordered_map<qsizetype, Shape> m_unsharedShapes;  // lines without a key
    mutable std::list<std::pair<qsizetype, std::unique_ptr<QTextLayout>>> m_layouts; // recent first

    Pos m_anchor;
    Pos m_cursor;
    bool m_selecting = false;
    QPoint m_dragPoint;
    QBasicTimer m_autoScroll;
};
