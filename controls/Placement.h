#pragma once
class QWidget;

// Puts a top-level window, frame included, in the middle of the screen it is on.
void centreOnScreen(QWidget *window);

enum class Centring {
    FirstShow, // centred the first time it is shown; afterwards it stays where it was left
    EveryShow, // centred whenever the program shows it
};

// Centres the window as it is shown, before it paints:
//
//   centreWhenShown(this); // in the constructor
void centreWhenShown(QWidget *window, Centring when = Centring::FirstShow);
