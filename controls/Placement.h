#pragma once
#include <QRect>

#include <functional>
#include <optional>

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

// Where a window whose frame is `window` big goes beside the frame `anchor`, inside
// `screen` (a screen's available area): to the anchor's right, top edges level, where
// the screen has room; else to its left; else below it, left edges level; else at the
// place that covers the least of the anchor, and of equal places the one nearest to the
// right-hand one. Wherever it goes it stays inside the screen as far as it can.
//
//   placeBeside({166, 152, 691, 464}, {740, 600}, {0, 0, 1024, 768}) == QRect(284, 168, 740, 600)
QRect placeBeside(const QRect &anchor, const QSize &window, const QRect &screen);

// `frame` moved the least way that puts it inside `screen`; one larger than the screen
// is cut to the screen's size, its top left (where the title bar is) kept in view.
// A frame already inside comes back as it is.
QRect pullOntoScreen(const QRect &frame, const QRect &screen);

// What keeps a window's place between runs.
struct PlaceMemory
{
    std::function<std::optional<QRect>()> load;
    std::function<void(const QRect &frame)> save;
};

// Each time the program shows `window`, puts it beside the window `anchor` returns (see
// placeBeside; centred when there is none), until the user moves or resizes it. From then
// on it opens where the user left it, also after a restart through `memory`, and is pulled
// back onto a screen when that place is no longer visible. Any change of place or size
// while the window is shown, other than this placing, counts as the user's.
//
//   openBeside(this, [] { return TCForm::mainForm(); }, {rememberedLabPlace, rememberLabPlace});
void openBeside(QWidget *window, std::function<const QWidget *()> anchor, PlaceMemory memory);
