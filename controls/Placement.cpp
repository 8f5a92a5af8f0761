#include "controls/Placement.h"

#include <QEvent>
#include <QGuiApplication>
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

class BesidePlacer : public QObject
{
public:
    BesidePlacer(QWidget *window, std::function<const QWidget *()> anchor, PlaceMemory memory)
        : QObject(window), m_window(window), m_anchor(std::move(anchor)), m_memory(std::move(memory))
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
    bool eventFilter(QObject *, QEvent *event) override
    {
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
    void place()
    {
        m_placing = true;
        const QWidget *anchor = m_anchor ? m_anchor() : nullptr;
        if (!m_userPlace && m_memory.load)
            m_userPlace = m_memory.load();
        const QSize frameExtra = outline(m_window).size() - m_window->size();
        if (m_userPlace) {
            const QRect frame = pullOntoScreen(*m_userPlace, screenFor(*m_userPlace, anchor));
            m_window->resize(frame.size() - frameExtra);
            m_window->move(frame.topLeft());
        } else if (anchor && anchor->isVisible() && anchor->screen()) {
            m_window->move(placeBeside(outline(anchor), outline(m_window).size(),
                                       anchor->screen()->availableGeometry())
                               .topLeft());
        } else {
            centreOnScreen(m_window);
        }
        m_placed = outline(m_window);
        m_placing = false;
    }

    void saveNow()
    {
        m_saveSoon.stop();
        if (m_unsaved && m_userPlace && m_memory.save)
            m_memory.save(*m_userPlace);
        m_unsaved = false;
    }

    QWidget *m_window;
    std::function<const QWidget *()> m_anchor;
    PlaceMemory m_memory;
    QTimer m_saveSoon;
    std::optional<QRect> m_userPlace; // where the user left the window
    QRect m_placed;                   // the frame as last placed or seen
    bool m_placing = false;
    bool m_unsaved = false;
};
} // namespace

void openBeside(QWidget *window, std::function<const QWidget *()> anchor, PlaceMemory memory)
{
    new BesidePlacer(window, std::move(anchor), std::move(memory));
}
