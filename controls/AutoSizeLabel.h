#pragma once
// A label that keeps its top-left corner and takes the size of its text whenever the
// text or the font changes, as the layouts' self-sizing labels do. Set the text
// through this type: QLabel::setText is not virtual, so a call through a QLabel
// pointer changes the text without resizing.
//
// Inside a BuildBatch (controls/BuildBatch.h) a label only notes that it must be sized;
// the batch's end sizes it once, with its final text and font.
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
        fitToText();
    }

protected:
    void changeEvent(QEvent *event) override;

private:
    void fitToText();
};
