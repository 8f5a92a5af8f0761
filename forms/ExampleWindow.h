#pragma once
// What the two worked-example windows share: a fixed system frame with only the close
// button, a white background, the window font, no say over when the program ends, and
// a place in the middle of the screen the first time they are shown.
#include <QWidget>

inline constexpr Qt::WindowFlags kExampleWindowFlags = Qt::Window | Qt::WindowTitleHint
    | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint;

void dressExampleWindow(QWidget *window, QSize clientSize);
