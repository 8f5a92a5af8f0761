/*
 * Filters a host widget's resize and show events and runs a layout callback when the width crosses
 * a threshold; the row and splitter overloads differ only in the callback they install.
 */
#include "controls/Reflow.h"

#include <QBoxLayout>
#include <QEvent>
#include <QPointer>
#include <QSplitter>
#include <QWidget>


namespace {
class Reflow : public QObject
{
public:
    Reflow(QWidget *host, int width, std::function<void(bool)> lay)
        : QObject(host), m_host(host), m_width(width), m_lay(std::move(lay))
    {
        host->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
            const bool narrow = m_host->width() < m_width;
            if (narrow != m_narrow) {
                // Stored before the call, so a resize that the callback sets off is compared with
                // the new state.
                m_narrow = narrow;
                m_lay(narrow);
            }
        }
        return false;
    }

private:
    QWidget *m_host;
    int m_width;
    std::function<void(bool)> m_lay;
    // Starts as wide: a host first shown wide gets no call, so its contents must already be laid
    // out for that.
    bool m_narrow = false;
};
} // namespace

void reflowBelow(QWidget *host, int width, std::function<void(bool narrow)> lay)
{
    new Reflow(host, width, std::move(lay));
}

void reflowBelow(QWidget *host, QBoxLayout *row, int width)
{
    // The row may be deleted before the host; the callback then does nothing.
    QPointer<QBoxLayout> guarded(row);
    new Reflow(host, width, [guarded](bool narrow) {
        if (guarded)
            guarded->setDirection(narrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    });
}

void reflowBelow(QWidget *host, QSplitter *row, int width)
{
    QPointer<QSplitter> guarded(row);
    new Reflow(host, width, [guarded](bool narrow) {
        if (guarded)
            guarded->setOrientation(narrow ? Qt::Vertical : Qt::Horizontal);
    });
}
