#pragma once
// Two columns while there is room, one below the other when the host is narrower: the
// lab narrows beside the main window on a small screen, and its pages follow through
// their own layouts.
//
//   reflowBelow(this, LayoutNumbers, 640);   // a page's two boxes, in its constructor
//   reflowBelow(this, Splitter, 640);        // a splitter turns vertical the same way
#include <functional>

class QBoxLayout;
class QSplitter;
class QWidget;

void reflowBelow(QWidget *host, QBoxLayout *row, int width);
void reflowBelow(QWidget *host, QSplitter *row, int width);
// Any other rearrangement: `lay(true)` when the host becomes narrower than `width`,
// `lay(false)` when it is wide again.
void reflowBelow(QWidget *host, int width, std::function<void(bool narrow)> lay);
