#pragma once
// A label that keeps its top-left corner and takes the size of its text whenever the
// text or the font changes, as the layouts' self-sizing labels do. Set the text
// through this type: QLabel::setText is not virtual, so a call through a QLabel
// pointer changes the text without resizing.
#include <QLabel>

class AutoSizeLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

    void setText(const QString &text)
    {
        if (text == QLabel::text())
            return;
        QLabel::setText(text);
        adjustSize();
    }

protected:
    void changeEvent(QEvent *event) override;
};
