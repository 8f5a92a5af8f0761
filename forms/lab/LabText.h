#pragma once
// Small helpers the lab's pages share.
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QString>

namespace lab {

// Sets a text only when it changes: a label that is set repaints.
inline void setShown(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}

// Keeps room for `lines` lines of the label's text, top-aligned, so that the controls
// below stay in place when the text grows to that many lines.
inline void reserveLines(QLabel *label, int lines)
{
    label->setMinimumHeight(lines * label->fontMetrics().lineSpacing() + 2 * label->margin() + 2);
    label->setAlignment((label->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
}

// Room for `lines` lines of a text box's text before it scrolls.
inline void reserveLines(QPlainTextEdit *box, int lines)
{
    const int frame = 2 * box->frameWidth() + int(2 * box->document()->documentMargin());
    box->setMinimumHeight(lines * box->fontMetrics().lineSpacing() + frame + 2);
}

} // namespace lab
