/*
 * Sets tooltip delays, display time and colours for the whole application. The proxy style answers
 * Qt's queries about delays, while an event filter on the application watches mouse moves and
 * tooltip requests. A request that comes too soon after the last move is stored and swallowed, and
 * a single-shot timer sends it again once the remaining wait is over; a move in between cancels
 * it.
 */
#include "controls/Hints.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

namespace {

class HintStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        switch (hint) {
        case SH_ToolTip_WakeUpDelay:
            return HintPause;
        // Qt's quick path to the next tooltip stays open as long as a hint can be up.
        case SH_ToolTip_FallAsleepDelay:
            return HintHidePause;
        default:
            return QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    }
};

class HintTiming : public QObject
{
public:
    explicit HintTiming(QObject *parent) : QObject(parent)
    {
        // Started at once, so elapsed() is valid even when a tooltip comes before the first move.
        sinceMove.start();
        replay.setSingleShot(true);
        connect(&replay, &QTimer::timeout, this, &HintTiming::showPending);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove) {
            sinceMove.restart();
            replay.stop();
        } else if (event->type() == QEvent::ToolTip && watched->isWidgetType() && !replaying) {
            auto *w = static_cast<QWidget *>(watched);
            if (w->toolTipDuration() < 0)
                w->setToolTipDuration(HintHidePause);
            const int wait = hintHoldBack(QToolTip::isVisible(), sinceMove.elapsed());
            if (wait > 0) {
                const auto *help = static_cast<QHelpEvent *>(event);
                pending = w;
                pendingPos = help->pos();
                pendingGlobal = help->globalPos();
                replay.start(wait);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void showPending()
    {
        if (!pending)
            return;
        QHelpEvent help(QEvent::ToolTip, pendingPos, pendingGlobal);
        replaying = true;
        QCoreApplication::sendEvent(pending, &help);
        replaying = false;
    }

    QElapsedTimer sinceMove;
    QTimer replay;
    // The widget may be deleted during the wait; the pointer then turns null and showPending does
    // nothing.
    QPointer<QWidget> pending;
    QPoint pendingPos, pendingGlobal;
    bool replaying = false;
};

} // namespace

int hintHoldBack(bool tipShowing, qint64 sinceMove)
{
    // With a hint up and 20 ms since the last move, 50 - 20 = 30 ms remain; with none up, 100 - 20
    // = 80.
    const qint64 pause = tipShowing ? HintShortPause : HintPause;
    return sinceMove < pause ? int(pause - sinceMove) : 0;
}

void applyHintSettings()
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app)
        return;
    if (!dynamic_cast<HintStyle *>(QApplication::style())) {
        // A fresh base: wrapping the application's own style would hand its ownership around.
        QStyle *base = QStyleFactory::create(QApplication::style()->name());
        // setStyle takes ownership of the new style, which in turn owns the base.
        QApplication::setStyle(new HintStyle(base));
    }
    // The filter is deleted with its parent, the application; the pointer then turns null, so a
    // later application gets a new filter.
    static QPointer<HintTiming> timing;
    if (!timing) {
        timing = new HintTiming(app);
        app->installEventFilter(timing);
    }
    QPalette tips = QToolTip::palette();
    tips.setColor(QPalette::ToolTipBase, QColor(255, 255, 0));
    tips.setColor(QPalette::ToolTipText, QColor(0, 0, 0));
    QToolTip::setPalette(tips);
}
