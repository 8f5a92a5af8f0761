#pragma once
// What the program says on its terminal. Qt's routine remarks about the desktop session
// (a missing XDG_RUNTIME_DIR and the like) change nothing for this program and are
// dropped; every other message goes on to Qt's own handler. While the application object
// is being made, messages are held back: if it fails for want of a display, the user gets
// one line saying so and exit code 1 instead of Qt's abort; otherwise they go out as usual.
//
//   installMessageFilter();
//   Application app(argc, argv);
//   startupDone();
#include <QString>
#include <QtGlobal>

void installMessageFilter();
void startupDone();

// True for a message that only reports a quirk of the user's session.
bool isHarmlessMessage(QtMsgType type, const QString &message);

// The one line printed when no display can be reached; display is the DISPLAY setting.
QString noDisplayLine(const QString &display);
