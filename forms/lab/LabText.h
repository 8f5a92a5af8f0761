#pragma once
// Small helpers the lab's pages share.
#include <QLabel>
#include <QString>

namespace lab {

// Sets a text only when it changes: a label that is set repaints.
inline void setShown(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}

} // namespace lab
