#pragma once

class QString;

// What the application needs before its first window: the substitutes and aliases of the
// layouts' font faces (once the font preload has ended) and the window icon.
void PrepareApplication();

// Creates the program's windows, each once, and sets their global instance pointers;
// lets the About ball of every skinned window open the About box. The lab window is not
// among them: labWindow() builds it when it is first asked for, while what it must know
// of every send is kept from here on.
void CreateWindows();
// When set, hears the name of each step of CreateWindows() as it ends ("main window",
// "hidden windows", "shown"): bench/startup times them.
inline void (*createWindowsStep)(const char *step) = nullptr;
// Deletes what CreateWindows() and labWindow() made, the lab first, and clears their
// pointers. The program does it when its event loop ends.
void DestroyWindows();

class TFormLab;
class TForm1;

// The lab window, built and linked to the main window at the first call (the lab
// button, Ctrl+L, or whoever opens it); null before CreateWindows().
TFormLab *labWindow();

// Lets the lab follow the main window: it hears every send, reads the setting and the
// log, can press Send, and the main window's lab button (Ctrl+L) shows it.
void linkLab(TFormLab *lab, TForm1 *main);

// Opens the lab and lets a student work the lesson sheet in the file (asking for the
// student's name or number); false when the file cannot be used.
bool openStudentSheet(const QString &path);
