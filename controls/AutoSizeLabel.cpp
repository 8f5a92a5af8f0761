/*
 * Resizes a label to its text at once, or, while any DeferredSizing object exists, queues it once
 * and resizes it when the outermost one is destroyed.
 */
#include "controls/AutoSizeLabel.h"

#include <QEvent>
#include <QList>
#include <QPointer>

#include <utility>

namespace {
int deferDepth = 0;
QList<QPointer<AutoSizeLabel>> &pendingLabels()
{
    static QList<QPointer<AutoSizeLabel>> pending;
    return pending;
}
} // namespace

AutoSizeLabel::DeferredSizing::DeferredSizing() { ++deferDepth; }

AutoSizeLabel::DeferredSizing::~DeferredSizing()
{
    if (--deferDepth > 0)
        return;
    // The shared list is emptied first, so nothing can change it during the loop. Labels destroyed
    // in the meantime have become null and are skipped.
    for (const QPointer<AutoSizeLabel> &label : std::exchange(pendingLabels(), {})) {
        if (label)
            label->adjustSize();
    }
}

void AutoSizeLabel::fitToText()
{
    if (deferDepth == 0) {
        adjustSize();
        return;
    }
    auto &pending = pendingLabels();
    if (!pending.contains(this))
        pending.append(this);
}

void AutoSizeLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToText();
}
