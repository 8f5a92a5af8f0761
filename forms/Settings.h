#pragma once
// What the program remembers between runs: the zoom chosen in the lab window and where
// the user left the lab and the main window. One file for the user (on Linux ~/.config/crc8/crc8.conf, or
// under $XDG_CONFIG_HOME). The zoom is read before the application object exists, so
// the file's names are given here, not taken from the application.
//
//   const int zoom = rememberedZoom();  // 100 when nothing usable is stored
//   rememberZoom(150);
//
// A value someone edited into something unusable reads as absent; it is not rewritten
// until the user chooses anew.
#include <QRect>

#include <optional>

inline constexpr int kMinZoom = 100; // percent
inline constexpr int kMaxZoom = 300;

int rememberedZoom();
void rememberZoom(int percent);

// The zoom this run was started with (100 until start-up says otherwise).
int zoomInEffect();
void setZoomInEffect(int percent);

// The lab window's frame as the user last left it, in screen coordinates.
std::optional<QRect> rememberedLabPlace();
void rememberLabPlace(const QRect &frame);

// The main window's frame as the user last left it; it goes there when the lab first opens.
std::optional<QRect> rememberedMainPlace();
void rememberMainPlace(const QRect &frame);
