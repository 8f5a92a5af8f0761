#pragma once
// The application's hint (tooltip) behaviour, set by every skinned window when it is made:
// yellow hints that appear 100 ms after the mouse comes to rest, stay 25 s, and follow
// the mouse to a neighbouring control after 50 ms while one is showing.
//
// Qt fixes the delay for moving on to the next control at 20 ms and gives each tooltip a
// length-dependent display time; an application event filter holds early tooltips back
// and gives every widget without a duration of its own the 25 s.
#include <QtGlobal>

inline constexpr int HintPause = 100;
inline constexpr int HintShortPause = 50;
inline constexpr int HintHidePause = 25000;

// Idempotent: the style and the filter are installed once, the palette set each call.
void applyHintSettings();

// How much longer a tooltip that Qt is about to show must wait, in ms: 0 shows it now.
// `tipShowing` says whether a hint is up, `sinceMove` is the time since the mouse last moved.
int hintHoldBack(bool tipShowing, qint64 sinceMove);
