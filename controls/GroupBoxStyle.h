#pragma once
// Group boxes drawn the classic way: an etched frame whose top line runs through the
// middle of the caption, the caption standing on the line near the left end, so the
// box's controls lie inside the frame from the caption's height on.
//
// Flat toggle buttons drawn the classic way when down: sunken, with a dithered face.
class QGroupBox;
class QToolButton;

void useClassicGroupBoxLook(QGroupBox *box);
void useClassicDownLook(QToolButton *button);
