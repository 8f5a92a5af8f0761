#pragma once
class QWidget;

// Puts a top-level window, frame included, in the middle of the screen it is on.
void centreOnScreen(QWidget *window);
