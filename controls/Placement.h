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

// Where a window and the main window it accompanies (the anchor) go together.
struct PairPlaces
{
    QRect anchor; // the anchor's frame, moved or as it was
    QRect window;
};

// Where a window that would be `window` big goes with the frame `anchor` on `screen`
// (an available area), leaving `keep` (a part of the anchor, in the anchor's own
// coordinates) uncovered:
// 1. beside the anchor where it stands, covering none of it, as placeBeside() does;
// 2. when the anchor may move and the screen's width holds both: side by side, the
//    pair centred on the screen, top edges level;
// 3. narrowed to no less than `leastWidth`, over the anchor's side outside `keep`, the
//    anchor at the screen's edge when it may move (the widest such place); the window
//    then takes the screen's height, for its pages lie in one column;
// 4. else where placeBeside() puts it, the anchor left where it is.
// The window is never higher than the screen.
//
//   placePair({166, 152, 691, 464}, {16, 212, 574, 222}, {740, 600}, 420, {0, 0, 1024, 768}, true)
//       == PairPlaces{{0, 152, 691, 464}, {590, 0, 434, 768}}
PairPlaces placePair(const QRect &anchor, const QRect &keep, const QSize &window, int leastWidth,
                     const QRect &screen, bool mayMoveAnchor);

// A place the user gave the window, kept where it fits: pulled onto the screen, and when
// that cuts it down (a place from a larger screen) or then covers `keep`, it shrinks to
// placePair()'s rule with its own size as the wish.
PairPlaces placeRemembered(const QRect &remembered, const QRect &anchor, const QRect &keep, int leastWidth,
                           const QRect &screen, bool mayMoveAnchor);

// What keeps a window's place between runs.
struct PlaceMemory
{
    std::function<std::optional<QRect>()> load;
    std::function<void(const QRect &frame)> save;
};

// How a window opens beside the main window.
struct BesideRule
{
    std::function<QWidget *()> anchor;  // the main window; may return null
    std::function<QRect()> keepInView;  // the part of it to leave uncovered, in its own coordinates
    QSize size;                         // the window's size where there is room
    int leastWidth = 0;                 // narrowed no further
    PlaceMemory memory;                 // the window's place as the user left it
    PlaceMemory anchorMemory;           // the anchor's place as the user left it
};

// Each time the program shows `window`, puts it with the anchor by placePair(); the first
// time in a run the anchor may move once, if it is still where the program put it
// (centred on its screen): to the place the user last gave it, else to make room. Once the
// user moves or resizes `window`, it opens there, also after a restart through `memory`,
// shrunk to the rule when that place no longer fits (placeRemembered()). A move of the
// anchor other than this placing is the user's and is kept through `anchorMemory`.
//
//   openBeside(this, {[] { return TCForm::mainForm(); }, keep, {740, 600}, 420,
//                     {rememberedLabPlace, rememberLabPlace}, {rememberedMainPlace, rememberMainPlace}});
void openBeside(QWidget *window, BesideRule rule);
