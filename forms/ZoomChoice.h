#pragma once
// The lab's choice of zoom for the program: a caption, the list ComboZoom (100 % to
// 300 %) and a note that a choice shows from the next start, since Qt fixes the scale
// when a program starts. The list shows the zoom the next start uses and remembers the
// user's choice at once; the note gives the zoom in effect where it differs.
//
//   m_zoom = new ZoomChoice(this); // a child of the lab window, placed by it
#include <QWidget>

class QComboBox;
class QLabel;

class ZoomChoice : public QWidget
{
    Q_OBJECT
public:
    explicit ZoomChoice(QWidget *parent = nullptr);

    QLabel *LabelZoom = nullptr;
    QComboBox *ComboZoom = nullptr;
    QLabel *LabelZoomNote = nullptr;

private:
    void showNote();
};
