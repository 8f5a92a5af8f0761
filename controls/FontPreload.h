#pragma once
// The first text a window lays out waits for the system's font configuration: fontconfig
// reads its configuration files and its caches, several milliseconds before anything can
// be drawn. startFontPreload() begins that work on a thread of its own, in main() as soon
// as the command line asks for windows, so that it runs while the application connects
// to the display and reads its settings; awaitFontPreload() waits for it to end, just
// before the system's fonts are first read.
//
//   startFontPreload();              // main(), once the command line asks for windows
//   ... QApplication, translations ...
//   awaitFontPreload();              // PrepareApplication(), before the fonts are read
//
// Both are harmless to skip: a program that never starts the preload loads its fonts
// where it first needs them, as Qt always does, and one that never waits still gets the
// same fonts (fontconfig lets only one configuration win, whoever loads it first).
// awaitFontPreload() returns at once when no preload is running; the program's end waits
// for a preload still running. Where no thread can be had, or the system has no
// fontconfig, the preload does nothing.

void startFontPreload();
void awaitFontPreload();
