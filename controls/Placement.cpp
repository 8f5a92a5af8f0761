#include "controls/Placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <utility>

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    QRect r(QPoint(), window->frameGeometry().size());
    r.moveCenter(screen->geometry().center());
    window->move(r.topLeft());
}

namespace {
// Sees the show event before the window's own handlers do. A spontaneous show (the
// window system restoring a minimised window) is no showing by the program.
class CentreOnShow : public QObject
{
public:
    CentreOnShow(QWidget *window, Centring when) : QObject(window), m_when(when) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            centreOnScreen(static_cast<QWidget *>(watched));
            if (m_when == Centring::FirstShow) {
                watched->removeEventFilter(this);
                deleteLater();
            }
        }
        return false;
    }

private:
    Centring m_when;
};
} // namespace

void centreWhenShown(QWidget *window, Centring when)
{
    window->installEventFilter(new CentreOnShow(window, when));
}

QRect placeBeside(const QRect &anchor, const QSize &window, const QRect &screen)
{
    // The range of the window's top-left corner that keeps it inside the screen.
    const int minX = screen.x();
    const int maxX = std::max(minX, screen.x() + screen.width() - window.width());
    const int minY = screen.y();
    const int maxY = std::max(minY, screen.y() + screen.height() - window.height());
    const auto at = [&](int x, int y) {
        return QRect(QPoint(std::clamp(x, minX, maxX), std::clamp(y, minY, maxY)), window);
    };
    const bool fitsHigh = window.height() <= screen.height();
    const bool fitsWide = window.width() <= screen.width();

    const int rightX = anchor.x() + anchor.width();
    if (fitsHigh && rightX >= screen.x() && rightX + window.width() <= screen.x() + screen.width())
        return at(rightX, anchor.y());
    const int leftX = anchor.x() - window.width();
    if (fitsHigh && leftX >= screen.x() && anchor.x() <= screen.x() + screen.width())
        return at(leftX, anchor.y());
    const int belowY = anchor.y() + anchor.height();
    if (fitsWide && belowY >= screen.y() && belowY + window.height() <= screen.y() + screen.height())
        return at(anchor.x(), belowY);

    // The covered area is the product of a horizontal and a vertical overlap, each
    // smallest at one end of its range: a corner of the range is as good as any place.
    const auto covered = [&](const QRect &r) {
        const QRect common = r.intersected(anchor);
        return qint64(common.width()) * common.height();
    };
    const QPoint wanted = at(rightX, anchor.y()).topLeft();
    const auto distance = [&](const QRect &r) { return (r.topLeft() - wanted).manhattanLength(); };
    QRect best = at(maxX, maxY);
    for (const QRect &r : {at(maxX, minY), at(minX, maxY), at(minX, minY)}) {
        if (covered(r) < covered(best) || (covered(r) == covered(best) && distance(r) < distance(best)))
            best = r;
    }
    return best;
}

QRect pullOntoScreen(const QRect &frame, const QRect &screen)
{
    const QSize size = frame.size().boundedTo(screen.size());
    const int x = std::clamp(frame.x(), screen.x(), screen.x() + screen.width() - size.width());
    const int y = std::clamp(frame.y(), screen.y(), screen.y() + screen.height() - size.height());
    return QRect(QPoint(x, y), size);
}

PairPlaces placePair(const QRect &anchor, const QRect &keep, const QSize &window, int leastWidth,
                     const QRect &screen, bool mayMoveAnchor)
{
    const QSize wish(window.width(), std::min(window.height(), screen.height()));
    const auto levelY = [&](int y, int height) {
        return std::clamp(y, screen.y(), std::max(screen.y(), screen.y() + screen.height() - height));
    };
    const int screenRight = screen.x() + screen.width();

    // 1. Beside the anchor where it stands.
    if (anchor.x() + anchor.width() + wish.width() <= screenRight && anchor.x() + anchor.width() >= screen.x())
        return {anchor, QRect(QPoint(anchor.x() + anchor.width(), levelY(anchor.y(), wish.height())), wish)};
    if (anchor.x() - wish.width() >= screen.x() && anchor.x() <= screenRight)
        return {anchor, QRect(QPoint(anchor.x() - wish.width(), levelY(anchor.y(), wish.height())), wish)};

    // 2. The pair side by side, centred.
    if (mayMoveAnchor && anchor.width() + wish.width() <= screen.width()) {
        const int height = std::max(anchor.height(), wish.height());
        const int x = screen.x() + (screen.width() - anchor.width() - wish.width()) / 2;
        const int y = screen.y() + std::max(0, (screen.height() - height) / 2);
        return {QRect(QPoint(x, y), anchor.size()), QRect(QPoint(x + anchor.width(), y), wish)};
    }

    // 3. Narrowed, over the anchor's part beyond `keep`; of equal widths the first.
    std::optional<PairPlaces> best;
    int bestWidth = 0;
    const auto consider = [&](const QRect &a) {
        const int rightFrom = a.x() + keep.x() + keep.width();
        const int rightWidth = std::min(wish.width(), screenRight - rightFrom);
        const int leftWidth = std::min(wish.width(), a.x() + keep.x() - screen.x());
        const int width = std::max(rightWidth, leftWidth);
        if (width < leastWidth || width <= bestWidth)
            return;
        bestWidth = width;
        const QSize size(width, screen.height());
        best = PairPlaces{a, QRect(QPoint(rightWidth >= leftWidth ? screenRight - width : screen.x(), screen.y()), size)};
    };
    const int anchorY = levelY(anchor.y(), anchor.height());
    consider(anchor);
    if (mayMoveAnchor) {
        consider(QRect(QPoint(screen.x(), anchorY), anchor.size()));
        consider(QRect(QPoint(screenRight - anchor.width(), anchorY), anchor.size()));
    }
    if (best)
        return *best;

    // 4. Nothing leaves it all in view.
    return {anchor, placeBeside(anchor, wish, screen)};
}

PairPlaces placeRemembered(const QRect &remembered, const QRect &anchor, const QRect &keep, int leastWidth,
                           const QRect &screen, bool mayMoveAnchor)
{
    const QRect pulled = pullOntoScreen(remembered, screen);
    if (pulled.size() == remembered.size() && !pulled.intersects(keep.translated(anchor.topLeft())))
        return {anchor, pulled};
    if (pulled == remembered)
        return {anchor, pulled}; // where the user put it on this very screen
    return placePair(anchor, keep, remembered.size(), leastWidth, screen, mayMoveAnchor);
}

namespace {
// A window's outline on the screen, frame included. A frameless window is its own frame:
// asking the window system for a frame it lacks gives nonsense while a window manager
// is still adopting the window (seen as a 1x1 frame under openbox).
QRect outline(const QWidget *w)
{
    return w->windowFlags().testFlag(Qt::FramelessWindowHint) ? w->geometry() : w->frameGeometry();
}

// The available area of the screen that shows most of `frame`; when none shows any of
// it, that of `fallback`'s screen (or the primary screen).
QRect screenFor(const QRect &frame, const QWidget *fallback)
{
    QRect best;
    qint64 bestArea = 0;
    for (const QScreen *s : QGuiApplication::screens()) {
        const QRect common = s->availableGeometry().intersected(frame);
        const qint64 area = qint64(common.width()) * common.height();
        if (area > bestArea) {
            bestArea = area;
            best = s->availableGeometry();
        }
    }
    if (bestArea > 0)
        return best;
    if (fallback && fallback->screen())
        return fallback->screen()->availableGeometry();
    const QScreen *primary = QGuiApplication::primaryScreen();
    return primary ? primary->availableGeometry() : frame;
}

// The frame a window has when the program centres it on its screen (centreOnScreen()).
QRect centredFrame(const QWidget *w)
{
    const QScreen *screen = w->screen();
    QRect r(QPoint(), outline(w).size());
    if (screen)
        r.moveCenter(screen->geometry().center());
    return r;
}

void moveFrameTo(QWidget *w, const QRect &frame)
{
    const QSize frameExtra = outline(w).size() - w->size();
    if (outline(w).size() != frame.size())
        w->resize(frame.size() - frameExtra);
    w->move(frame.topLeft());
}

class BesidePlacer : public QObject
{
public:
    BesidePlacer(QWidget *window, BesideRule rule)
        : QObject(window), m_window(window), m_rule(std::move(rule))
    {
        // A drag sends a move for every step of the mouse; the file is written once
        // the window has come to rest.
        m_saveSoon.setSingleShot(true);
        m_saveSoon.setInterval(300);
        connect(&m_saveSoon, &QTimer::timeout, this, &BesidePlacer::saveNow);
        window->installEventFilter(this);
    }

    ~BesidePlacer() override { saveNow(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window) {
            anchorEvent(event);
            return false;
        }
        switch (event->type()) {
        case QEvent::Show:
            // A spontaneous show (the window system restoring a minimised window) is
            // no opening by the program.
            if (!event->spontaneous())
                place();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (!m_placing && m_window->isVisible() && outline(m_window) != m_placed) {
                m_userPlace = outline(m_window);
                m_placed = *m_userPlace;
                m_unsaved = true;
                m_saveSoon.start();
            }
            break;
        case QEvent::Hide:
            saveNow();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void anchorEvent(QEvent *event)
    {
        const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Resize;
        if (!moved || m_placing || !m_anchor || !m_anchor->isVisible() || outline(m_anchor) == m_anchorPlaced)
            return;
        m_anchorPlaced = outline(m_anchor);
        m_anchorUnsaved = true;
        m_saveSoon.start();
    }

    void place()
    {
        m_placing = true;
        QWidget *anchor = m_rule.anchor ? m_rule.anchor() : nullptr;
        if (!m_userPlace && m_rule.memory.load)
            m_userPlace = m_rule.memory.load();
        if (anchor != m_anchor) {
            if (m_anchor)
                m_anchor->removeEventFilter(this);
            m_anchor = anchor;
            if (m_anchor)
                m_anchor->installEventFilter(this);
            m_anchorFirst = true;
        }
        if (anchor && anchor->isVisible() && anchor->screen())
            placeWith(anchor);
        else if (m_userPlace)
            moveFrameTo(m_window, pullOntoScreen(*m_userPlace, screenFor(*m_userPlace, anchor)));
        else
            centreOnScreen(m_window);
        m_placed = outline(m_window);
        m_placing = false;
    }

    void placeWith(QWidget *anchor)
    {
        // The first time in a run the anchor may move, once, if the program put it where
        // it is: to the user's own place for it, else to make room.
        bool mayMove = false;
        if (m_anchorFirst) {
            m_anchorFirst = false;
            if (outline(anchor) == centredFrame(anchor)) {
                const std::optional<QRect> given = m_rule.anchorMemory.load ? m_rule.anchorMemory.load() : std::nullopt;
                if (given)
                    moveFrameTo(anchor, pullOntoScreen(QRect(given->topLeft(), outline(anchor).size()),
                                                       screenFor(*given, anchor)));
                else
                    mayMove = true;
            }
        }
        const QRect keep = m_rule.keepInView ? m_rule.keepInView() : QRect();
        const QRect screen = anchor->screen()->availableGeometry();
        const PairPlaces places = m_userPlace
            ? placeRemembered(*m_userPlace, outline(anchor), keep, m_rule.leastWidth, screenFor(*m_userPlace, anchor),
                              mayMove)
            : placePair(outline(anchor), keep, m_rule.size.isValid() ? m_rule.size : outline(m_window).size(),
                        m_rule.leastWidth, screen, mayMove);
        if (places.anchor != outline(anchor))
            moveFrameTo(anchor, places.anchor);
        m_anchorPlaced = outline(anchor);
        moveFrameTo(m_window, places.window);
    }

    void saveNow()
    {
        m_saveSoon.stop();
        if (m_unsaved && m_userPlace && m_rule.memory.save)
            m_rule.memory.save(*m_userPlace);
        m_unsaved = false;
        if (m_anchorUnsaved && m_anchor && m_rule.anchorMemory.save)
            m_rule.anchorMemory.save(m_anchorPlaced);
        m_anchorUnsaved = false;
    }

    QWidget *m_window;
    BesideRule m_rule;
    QTimer m_saveSoon;
    std::optional<QRect> m_userPlace; // where the user left the window
    QRect m_placed;                   // the frame as last placed or seen
    QPointer<QWidget> m_anchor;       // the anchor last placed with
    QRect m_anchorPlaced;             // its frame as last placed or seen
    bool m_anchorFirst = true;        // the anchor has not been placed with yet
    bool m_placing = false;
    bool m_unsaved = false;
    bool m_anchorUnsaved = false;
};
} // namespace

void openBeside(QWidget *window, BesideRule rule)
{
    new BesidePlacer(window, std::move(rule));
}
