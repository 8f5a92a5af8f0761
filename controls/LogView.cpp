#include "controls/LogView.h"

#include "controls/BuildBatch.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOption>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr qsizetype kEnd = std::numeric_limits<qsizetype>::max();
constexpr std::size_t kChunk = 64; // log lines per entry of the screen-line index
constexpr std::size_t kLayoutCache = 16;
constexpr std::size_t kUnsharedShapes = 4096;
constexpr int kCursorWidth = 1;
constexpr int kAutoScrollMs = 100;

// The margin and text options of a plain-text document, which the field this view
// replaces lays its lines out with.
struct DocumentLook {
    qreal margin;
    QTextOption option;
    DocumentLook()
    {
        QTextDocument doc;
        margin = doc.documentMargin();
        option = doc.defaultTextOption();
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    }
};

const DocumentLook &look()
{
    static const DocumentLook l;
    return l;
}

// The clipboard's copy of a selection of the log. The text is made when somebody asks
// for it: a log of half a million long records is close to a gigabyte of text, which
// the copy button should not have to write out before it returns. The log is a snapshot,
// so what is sent or cleared after the copy does not change it.
class LogSelection : public QMimeData
{
public:
    LogSelection(crc8::MissLog log, qsizetype firstLine, qsizetype firstOffset, qsizetype lastLine,
                 qsizetype lastOffset)
        : m_log(std::move(log))
        , m_firstLine(firstLine)
        , m_firstOffset(firstOffset)
        , m_lastLine(lastLine)
        , m_lastOffset(lastOffset)
    {
    }

    QStringList formats() const override { return {QStringLiteral("text/plain")}; }
    bool hasFormat(const QString &mimeType) const override { return mimeType == QLatin1String("text/plain"); }

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType) const override
    {
        if (mimeType != QLatin1String("text/plain"))
            return {};
        if (!m_made) {
            m_text = m_log.text(m_firstLine, m_lastLine + 1);
            m_text.chop(m_log.line(m_lastLine).size() - m_lastOffset);
            m_text.remove(0, m_firstOffset);
            m_made = true;
        }
        return m_text;
    }

private:
    crc8::MissLog m_log;
    qsizetype m_firstLine, m_firstOffset, m_lastLine, m_lastOffset;
    mutable QString m_text;
    mutable bool m_made = false;
};

int clampToInt(qint64 v)
{
    return static_cast<int>(std::clamp<qint64>(v, 0, std::numeric_limits<int>::max()));
}

} // namespace

LogView::LogView(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // every line wraps
    verticalScrollBar()->setSingleStep(1);
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this](int action) {
        if (action == QAbstractSlider::SliderPageStepAdd)
            pageDown();
        else if (action == QAbstractSlider::SliderPageStepSub)
            pageUp();
    });
#ifndef QT_NO_CURSOR
    viewport()->setCursor(Qt::IBeamCursor);
#endif
    relayout();
}

LogView::~LogView() = default;

void LogView::setPlainText(const QString &header)
{
    m_log.setHeader(header);
    empty();
}

void LogView::clear()
{
    m_log.useStandardHeader();
    empty();
}

void LogView::empty()
{
    m_log.clear();
    m_anchor = m_cursor = Pos{};
    m_selecting = false;
    m_autoScroll.stop();
    m_top = 0;
    m_fraction = 0;
    relayout();
    viewport()->update();
}

void LogView::appendRecord(const crc8::SendOutcome &outcome)
{
    // As in a plain-text field: the view follows the new line only when it shows the end
    // of the log, and a selection reaching the end grows with it.
    const bool follow = isVisible() && lastLineShown();
    const qsizetype last = lineCount() - 1;
    const bool growSelection =
        hasSelection() && std::max(normalised(m_anchor), normalised(m_cursor)) == Pos{last, lineLength(last)};
    m_log.append(outcome);
    addLine();
    if (growSelection) {
        Pos &end = m_anchor < m_cursor ? m_cursor : m_anchor;
        end = Pos{last + 1, kEnd};
    }
    adjustScrollBars();
    if (follow)
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    viewport()->update();
}

QTextLayout *LogView::layoutOf(qsizetype line) const
{
    for (auto it = m_layouts.begin(); it != m_layouts.end(); ++it) {
        if (it->first == line) {
            m_layouts.splice(m_layouts.begin(), m_layouts, it);
            return it->second.get();
        }
    }
    auto layout = std::make_unique<QTextLayout>(m_log.line(line), font(), viewport());
    layout->setTextOption(look().option);
    layout->setCacheEnabled(true);
    const qreal margin = look().margin;
    const qreal width = m_layoutWidth > 0 ? qreal(m_layoutWidth) : qreal(std::numeric_limits<int>::max());
    const qreal available = width - 2 * margin;
    qreal height = 0;
    layout->beginLayout();
    for (QTextLine l = layout->createLine(); l.isValid(); l = layout->createLine()) {
        l.setLeadingIncluded(true);
        l.setLineWidth(available);
        l.setPosition(QPointF(margin, height));
        height += l.height();
        if (l.leading() < 0)
            height += std::ceil(l.leading());
    }
    layout->endLayout();
    m_layouts.emplace_front(line, std::move(layout));
    if (m_layouts.size() > kLayoutCache)
        m_layouts.pop_back();
    return m_layouts.front().second.get();
}

LogView::Shape LogView::shapeOf(qsizetype line) const
{
    const auto measure = [&] {
        const QTextLayout *layout = layoutOf(line);
        Shape s;
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QRectF r = layout->lineAt(i).naturalTextRect();
            s.lines.emplace_back(r.top(), r.bottom());
        }
        s.height = layout->boundingRect().bottom();
        return s;
    };
    auto key = m_log.wrapKey(line);
    if (key && !uniformHex())
        key.reset();
    if (key) {
        auto it = m_shapes.find(*key);
        if (it == m_shapes.end())
            it = m_shapes.emplace(*key, measure()).first;
        return it->second;
    }
    auto it = m_unsharedShapes.find(line);
    if (it == m_unsharedShapes.end()) {
        if (m_unsharedShapes.size() >= kUnsharedShapes)
            m_unsharedShapes.clear();
        it = m_unsharedShapes.emplace(line, measure()).first;
    }
    return it->second;
}

qreal LogView::blockHeight(qsizetype line, const Shape &shape) const
{
    return shape.height + (line == lineCount() - 1 ? look().margin : 0);
}

void LogView::addLine()
{
    const auto line = static_cast<qsizetype>(m_screenLines.size());
    if (m_screenLines.size() % kChunk == 0)
        m_chunkFirst.push_back(m_totalScreenLines);
    const auto count = m_waitingForBatch
        ? std::uint16_t{1}
        : static_cast<std::uint16_t>(std::clamp<std::size_t>(shapeOf(line).lines.size(), 1, 0xFFFF));
    m_screenLines.push_back(count);
    m_totalScreenLines += count;
}

void LogView::resetLayouts()
{
    m_layouts.clear();
    m_shapes.clear();
    m_unsharedShapes.clear();
    m_uniformHex.reset();
}

// Measuring the 256 digit pairs takes about a millisecond, and a view is laid out anew
// several times while its window is built: only a line that has a wrap key asks.
bool LogView::uniformHex() const
{
    if (!m_uniformHex) {
        const QFontMetricsF fm(font(), viewport());
        static const QString hex = QStringLiteral("0123456789ABCDEF");
        const qreal advance = fm.horizontalAdvance(hex.front());
        bool uniform = true;
        for (QChar a : hex) {
            for (QChar b : hex) {
                // Pairs as well as single characters: kerning would make a run's width depend on its digits.
                if (fm.horizontalAdvance(a) != advance || fm.horizontalAdvance(QString(a) + b) != 2 * advance)
                    uniform = false;
            }
        }
        m_uniformHex = uniform;
    }
    return *m_uniformHex;
}

// Lays every line out anew for the current width and font. Lines of one wrap key are
// measured once, so even a long log is quick when the hex digits share one advance.
void LogView::relayout()
{
    // Inside a batch a view not on screen counts each line as one screen line, which
    // keeps every index valid at no cost; a view on screen lays out at once, as the
    // student may be reading it.
    m_waitingForBatch = BuildBatch::active() && !isVisible();
    if (m_waitingForBatch)
        BuildBatch::later(this, [](QWidget *view) { static_cast<LogView *>(view)->relayout(); });
    m_layoutWidth = m_waitingForBatch ? -1 : viewport()->width();
    resetLayouts();
    const auto [topLine, topSub] = m_totalScreenLines > 0 ? lineAtScreenLine(m_top) : std::pair<qsizetype, int>{0, 0};
    m_screenLines.clear();
    m_chunkFirst.clear();
    m_totalScreenLines = 0;
    for (qsizetype line = 0; line < lineCount(); ++line)
        addLine();
    // The same screen line of the same log line stays on top, as far as it still exists.
    const qsizetype keep = std::min(topLine, lineCount() - 1);
    m_top = firstScreenLine(keep) + std::min(topSub, screenLines(keep) - 1);
    adjustScrollBars();
}

qint64 LogView::firstScreenLine(qsizetype line) const
{
    const auto l = static_cast<std::size_t>(line);
    const std::size_t chunk = l / kChunk;
    qint64 first = m_chunkFirst[chunk];
    for (std::size_t i = chunk * kChunk; i < l; ++i)
        first += m_screenLines[i];
    return first;
}

std::pair<qsizetype, int> LogView::lineAtScreenLine(qint64 screenLine) const
{
    screenLine = std::clamp<qint64>(screenLine, 0, m_totalScreenLines - 1);
    const auto chunk = static_cast<std::size_t>(
        std::upper_bound(m_chunkFirst.begin(), m_chunkFirst.end(), screenLine) - m_chunkFirst.begin() - 1);
    qint64 first = m_chunkFirst[chunk];
    std::size_t line = chunk * kChunk;
    while (line + 1 < m_screenLines.size() && first + m_screenLines[line] <= screenLine)
        first += m_screenLines[line++];
    return {static_cast<qsizetype>(line), static_cast<int>(screenLine - first)};
}

// How far the top of the view lies below the top of its first log line, as the field
// this view replaces counts it: the bottom of the screen line above, or the margin above
// the header at the very top, plus what is left of the last scroll's fraction of a pixel.
qreal LogView::verticalOffset() const
{
    return offsetOf(m_top) + m_fraction;
}

qreal LogView::offsetOf(qint64 screenLine) const
{
    const auto [line, sub] = lineAtScreenLine(screenLine);
    if (sub > 0) {
        const Shape s = shapeOf(line);
        return s.lines[static_cast<std::size_t>(std::min<int>(sub, static_cast<int>(s.lines.size())) - 1)].second;
    }
    return line == 0 ? -look().margin : 0;
}

// Where log line `to` begins, measured from the top of log line `from` as a plain-text
// field measures it: it gives up beyond two views and returns an approximation then.
qreal LogView::distance(qsizetype from, qsizetype to) const
{
    qreal offset = 0;
    qsizetype line = from;
    qreal height = blockHeight(line, shapeOf(line));
    const int first = static_cast<int>(height);
    const int view = viewport()->height();
    while (line < to && offset - first <= 2 * view) {
        offset += height;
        ++line;
        height = blockHeight(line, shapeOf(line));
    }
    while (line > to && offset + first >= -view) {
        --line;
        height = blockHeight(line, shapeOf(line));
        offset -= height;
    }
    if (line > to)
        offset -= blockHeight(to, shapeOf(to));
    return offset;
}

// The view scrolls by whole pixels; the fraction a scroll leaves over is carried into
// the next, as in the field this view replaces, so that both draw lines at the same rows.
void LogView::setTop(qint64 top)
{
    if (top == m_top)
        return;
    if (viewport()->updatesEnabled() && viewport()->isVisible() && m_top < m_totalScreenLines) {
        const qreal moved = -distance(lineAtScreenLine(m_top).first, lineAtScreenLine(top).first) + verticalOffset()
            - offsetOf(top);
        const auto whole = static_cast<int>(moved);
        m_fraction = whole != 0 ? moved - whole : 0;
    } else {
        m_fraction = 0;
    }
    m_top = top;
    viewport()->update();
}

void LogView::scrollToLine(qsizetype line, int sub)
{
    QScrollBar *bar = verticalScrollBar();
    bar->setValue(clampToInt(std::min<qint64>(firstScreenLine(line) + sub, bar->maximum())));
}

// Page down: the first screen line that did not fit completely comes to the top.
void LogView::pageDown()
{
    const qreal bottom = verticalOffset() + viewport()->height();
    qsizetype line = lineAtScreenLine(m_top).first;
    qreal y = 0;
    qreal height = blockHeight(line, shapeOf(line));
    while (y + height <= bottom) {
        if (line + 1 >= lineCount())
            return; // the end shows: the scroll bar's own page step applies
        y += height;
        ++line;
        height = blockHeight(line, shapeOf(line));
    }
    const Shape s = shapeOf(line);
    int sub = 0;
    while (sub + 1 < static_cast<int>(s.lines.size()) && s.lines[static_cast<std::size_t>(sub)].second <= bottom - y)
        ++sub;
    scrollToLine(line, sub);
}

// Page up: the screen line a view's height above the top comes to the top.
void LogView::pageUp()
{
    const qreal top = verticalOffset() - viewport()->height();
    const qsizetype first = lineAtScreenLine(m_top).first;
    qsizetype line = first;
    qreal y = 0;
    while (y >= top && line > 0) {
        --line;
        y -= blockHeight(line, shapeOf(line));
    }
    const Shape s = shapeOf(line);
    const auto count = static_cast<int>(s.lines.size());
    int sub = 0;
    while (sub < count && s.lines[static_cast<std::size_t>(sub)].first < top - y)
        ++sub;
    if (sub == count) {
        if (line + 1 < lineCount() && line + 1 != first) {
            ++line;
            sub = 0;
        } else {
            --sub;
        }
    }
    scrollToLine(line, sub);
}

// The range runs to the top line that shows the end of the log; a page is the number
// of screen lines that fit above the end.
void LogView::adjustScrollBars()
{
    QScrollBar *bar = verticalScrollBar();
    int maximum = 0;
    int page = 0;
    if (isVisible()) {
        const qreal visible = viewport()->rect().height() - look().margin - 1;
        qreal y = 0;
        qint64 fromBottom = 0;
        for (qsizetype line = lineCount() - 1; line >= 0; --line) {
            const Shape s = shapeOf(line);
            y += blockHeight(line, s);
            const auto count = static_cast<qint64>(s.lines.size());
            if (y > visible) {
                qint64 k = 0;
                while (k < count && s.lines[static_cast<std::size_t>(k)].first < y - visible)
                    ++k;
                fromBottom += count - k;
                break;
            }
            fromBottom += count;
        }
        maximum = clampToInt(m_totalScreenLines - fromBottom);
        page = clampToInt(fromBottom);
    } else {
        maximum = clampToInt(m_totalScreenLines - 1);
        const int spacing = fontMetrics().lineSpacing();
        page = spacing != 0 ? viewport()->height() / spacing : 0;
    }
    bar->setRange(0, maximum);
    bar->setPageStep(page);
    bar->setValue(clampToInt(m_top));
    setTop(bar->value());
}

bool LogView::lastLineShown() const
{
    const qsizetype last = lineCount() - 1;
    const qreal bottom = distance(lineAtScreenLine(m_top).first, last) + blockHeight(last, shapeOf(last));
    return bottom - verticalOffset() <= viewport()->rect().bottom();
}

void LogView::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    QRect exposed = event->rect();
    const int width = viewport()->width();
    // Full-width selections stop short of the right margin.
    exposed.setRight(std::min(exposed.right(), width - static_cast<int>(look().margin) + kCursorWidth));
    painter.setClipRect(exposed);
    painter.setPen(palette().text().color());

    QTextCharFormat selected;
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    selected.setBackground(palette().brush(group, QPalette::Highlight));
    selected.setForeground(palette().brush(group, QPalette::HighlightedText));
    QStyleOption option;
    option.initFrom(this);
    if (style()->styleHint(QStyle::SH_RichText_FullWidthSelection, &option, this))
        selected.setProperty(QTextFormat::FullWidthSelection, true);
    const bool anySelection = hasSelection();
    const Pos from = anySelection ? normalised(std::min(m_anchor, m_cursor)) : Pos{};
    const Pos to = anySelection ? normalised(std::max(m_anchor, m_cursor)) : Pos{};

    QPointF offset(0, -verticalOffset());
    for (qsizetype line = lineAtScreenLine(m_top).first; line < lineCount(); ++line) {
        const qreal height = blockHeight(line, shapeOf(line));
        if (offset.y() + height >= exposed.top() && offset.y() <= exposed.bottom()) {
            QTextLayout *layout = layoutOf(line);
            QList<QTextLayout::FormatRange> selections;
            if (anySelection) {
                // Positions as a plain-text document counts them: a line's length
                // includes its line break, so a selection running on past a line's
                // end marks the break as well.
                const qsizetype length = layout->text().size() + 1;
                const qsizetype start = line == from.line ? from.offset : (line > from.line ? -1 : length);
                const qsizetype end = line == to.line ? to.offset : (line < to.line ? length : -1);
                if (start < length && end > 0 && end > start)
                    selections.append({static_cast<int>(start), static_cast<int>(end - start), selected});
            }
            layout->draw(&painter, offset, selections, exposed);
        }
        offset.ry() += height;
        if (offset.y() > viewport()->height())
            break;
    }
}

void LogView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (viewport()->width() != m_layoutWidth)
        relayout();
    else
        adjustScrollBars();
}

void LogView::showEvent(QShowEvent *event)
{
    QAbstractScrollArea::showEvent(event);
    adjustScrollBars();
}

void LogView::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    // Another language rewrites the header and the records.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LanguageChange)
        relayout();
    viewport()->update();
}

void LogView::scrollContentsBy(int, int)
{
    setTop(verticalScrollBar()->value());
}

void LogView::keyPressEvent(QKeyEvent *event)
{
    QScrollBar *bar = verticalScrollBar();
    if (event == QKeySequence::SelectAll) {
        selectAll();
    } else if (event == QKeySequence::Copy) {
        copy();
    } else if (event->key() == Qt::Key_Space) {
        bar->triggerAction((event->modifiers() & Qt::ShiftModifier) ? QAbstractSlider::SliderPageStepSub
                                                                      : QAbstractSlider::SliderPageStepAdd);
    } else if (event->key() == Qt::Key_Home && event->modifiers() == Qt::NoModifier) {
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
    } else if (event->key() == Qt::Key_End && event->modifiers() == Qt::NoModifier) {
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
    } else {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

LogView::Pos LogView::hitTest(const QPoint &point) const
{
    qsizetype line = lineAtScreenLine(m_top).first;
    qreal top = -verticalOffset();
    qreal height = blockHeight(line, shapeOf(line));
    while (line + 1 < lineCount() && top + height <= point.y()) {
        top += height;
        ++line;
        height = blockHeight(line, shapeOf(line));
    }
    while (line > 0 && top > point.y()) {
        --line;
        top -= blockHeight(line, shapeOf(line));
    }
    const QTextLayout *layout = layoutOf(line);
    const qreal y = point.y() - top;
    int offset = 0;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine l = layout->lineAt(i);
        const QRectF r = l.naturalTextRect();
        if (r.top() > y) {
            offset = std::min(offset, l.textStart());
        } else if (r.bottom() <= y) {
            offset = std::max(offset, l.textStart() + l.textLength());
        } else {
            offset = l.xToCursor(point.x(), QTextLine::CursorBetweenCharacters);
            break;
        }
    }
    return {line, offset};
}

qsizetype LogView::lineLength(qsizetype line) const
{
    return m_log.line(line).size();
}

LogView::Pos LogView::normalised(Pos p) const
{
    p.line = std::clamp<qsizetype>(p.line, 0, lineCount() - 1);
    p.offset = std::min(p.offset, lineLength(p.line));
    return p;
}

bool LogView::hasSelection() const
{
    return m_anchor != m_cursor && normalised(m_anchor) != normalised(m_cursor);
}

QMimeData *LogView::selectionData() const
{
    const Pos from = normalised(std::min(m_anchor, m_cursor));
    const Pos to = normalised(std::max(m_anchor, m_cursor));
    return new LogSelection(m_log, from.line, from.offset, to.line, to.offset);
}

QString LogView::selectedText() const
{
    if (!hasSelection())
        return {};
    const std::unique_ptr<QMimeData> data(selectionData());
    return data->text();
}

void LogView::selectAll()
{
    m_anchor = Pos{};
    m_cursor = Pos{lineCount() - 1, kEnd};
    viewport()->update();
}

void LogView::copy() const
{
    if (hasSelection())
        QGuiApplication::clipboard()->setMimeData(selectionData());
}

void LogView::moveCursor(Pos p, bool keepAnchor)
{
    if (!keepAnchor)
        m_anchor = p;
    m_cursor = p;
    viewport()->update();
}

void LogView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    moveCursor(hitTest(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
    m_selecting = true;
    m_dragPoint = event->position().toPoint();
}

void LogView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_selecting || !(event->buttons() & Qt::LeftButton))
        return;
    m_dragPoint = event->position().toPoint();
    moveCursor(hitTest(m_dragPoint), true);
    // Dragging past the top or bottom scrolls on while the button is held.
    if (viewport()->rect().contains(m_dragPoint))
        m_autoScroll.stop();
    else if (!m_autoScroll.isActive())
        m_autoScroll.start(kAutoScrollMs, this);
}

void LogView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_selecting = false;
    m_autoScroll.stop();
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (hasSelection() && clipboard->supportsSelection())
        clipboard->setMimeData(selectionData(), QClipboard::Selection);
}

void LogView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const Pos at = hitTest(event->position().toPoint());
    const QString text = m_log.line(at.line);
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    words.setPosition(at.offset);
    qsizetype start = at.offset;
    if (!words.isAtBoundary() || !(words.boundaryReasons() & QTextBoundaryFinder::StartOfItem))
        start = std::max<qsizetype>(words.toPreviousBoundary(), 0);
    words.setPosition(start);
    const qsizetype end = words.toNextBoundary();
    m_anchor = Pos{at.line, start};
    m_cursor = Pos{at.line, end < 0 ? text.size() : end};
    m_selecting = true;
    viewport()->update();
}

void LogView::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_autoScroll.timerId())
        autoScroll();
    else
        QAbstractScrollArea::timerEvent(event);
}

void LogView::autoScroll()
{
    QScrollBar *bar = verticalScrollBar();
    if (m_dragPoint.y() < 0)
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (m_dragPoint.y() >= viewport()->height())
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    const QRect r = viewport()->rect();
    moveCursor(hitTest(QPoint(std::clamp(m_dragPoint.x(), r.left(), r.right()),
                             std::clamp(m_dragPoint.y(), r.top(), r.bottom()))),
              true);
}

QMenu *LogView::createContextMenu()
{
    // The texts and context of a read-only text field's menu.
    const auto qtText = [](const char *text) { return QCoreApplication::translate("QWidgetTextControl", text); };
    auto *menu = new QMenu(this);
    QAction *copyAction = menu->addAction(qtText("&Copy"), this, &LogView::copy);
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setEnabled(hasSelection());
    menu->addSeparator();
    QAction *all = menu->addAction(qtText("Select All"), this, &LogView::selectAll);
    all->setShortcut(QKeySequence::SelectAll);
    return menu;
}

void LogView::contextMenuEvent(QContextMenuEvent *event)
{
    const std::unique_ptr<QMenu> menu(createContextMenu());
    menu->exec(event->globalPos());
}

void LogView::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void LogView::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}
