/*
 * Sizes the label at once, or leaves that to an open batch.
 */
#include "controls/AutoSizeLabel.h"

#include "controls/BuildBatch.h"

#include <QEvent>

void AutoSizeLabel::fitToText()
{
    if (BuildBatch::active())
        BuildBatch::later(this, [](QWidget *label) { label->adjustSize(); });
    else
        adjustSize();
}

void AutoSizeLabel::changeEvent(QEvent *event)
{
    // QLabel takes in the new font before the text is measured.
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToText();
}
