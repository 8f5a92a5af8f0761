#pragma once

class QString;

// What the application needs before its first window: the substitutes of the layouts'
// font faces and the window icon.
void PrepareApplication();

// Creates the program's windows, each once, and sets their global instance pointers;
// lets the About ball of every skinned window open the About box.
void CreateWindows();

class TFormLab;
class TForm1;

// Lets the lab follow the main window: it hears every send, reads the setting, can
// press Send, and the main window's lab button (Ctrl+L) shows it.
void linkLab(TFormLab *lab, TForm1 *main);

// Opens the lab and lets a student work the lesson sheet in the file (asking for the
// student's name or number); false when the file cannot be used.
bool openStudentSheet(const QString &path);
