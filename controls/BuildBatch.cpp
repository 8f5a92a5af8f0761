/*
 * Queues widget work in one list shared by nested batches, and runs it in order when their count
 * falls to zero.
 */
#include "controls/BuildBatch.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace {
struct Pending {
    QPointer<QWidget> widget;
    void (*work)(QWidget *);
};

int depth = 0;
QList<Pending> &pending()
{
    static QList<Pending> list;
    return list;
}
} // namespace

BuildBatch::BuildBatch() { ++depth; }

BuildBatch::~BuildBatch()
{
    if (--depth > 0)
        return;
    // Emptying the list first lets work call later() without changing the list being walked.
    for (const Pending &p : std::exchange(pending(), {})) {
        if (p.widget)
            p.work(p.widget);
    }
}

bool BuildBatch::active() { return depth > 0; }

void BuildBatch::later(QWidget *widget, void (*work)(QWidget *))
{
    for (const Pending &p : pending()) {
        if (p.widget == widget && p.work == work)
            return;
    }
    pending().append({widget, work});
}
