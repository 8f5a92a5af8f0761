#pragma once
// A label that keeps its top-left corner and takes the size of its text whenever the
// text or the font changes, as the layouts' self-sizing labels do. Set the text
// through this type: QLabel::setText is not virtual, so a call through a QLabel
// pointer changes the text without resizing.
//
// A window that sets many texts and fonts while it is built can hold the sizing back:
//
//   { AutoSizeLabel::DeferredSizing batch; ui->setupUi(this); applyFonts(); }
//
// Inside the batch a label only notes that it must be sized; the batch's end sizes each
// noted label once, with its final text and font.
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

    class DeferredSizing
    {
    public:
        DeferredSizing();
        ~DeferredSizing();
        DeferredSizing(const DeferredSizing &) = delete;
        DeferredSizing &operator=(const DeferredSizing &) = delete;
    };

protected:
    void changeEvent(QEvent *event) override;

private:
    void fitToText();
};
