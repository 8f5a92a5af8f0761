#pragma once
// Window fixtures shared by several test executables.
#include "core/SimState.h"
#include "forms/CUnit.h"
#include "forms/Unit1.h"

#include <QSettings>
#include <QTemporaryDir>

// Windows remember things for the next run (the lab its place, the zoom); a test keeps
// the user's own settings untouched. Every test process that includes this file keeps
// its settings in a folder of its own, set before anything reads them and removed when
// the process ends.
inline const bool kScratchSettings = [] {
    static QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    return dir.isValid();
}();

// The main window as the program first shows it, on a zero simulator state: the state
// is process-wide and the channel remembers its last positions, so without this a
// test would see what an earlier one left behind. Wait for it to be exposed.
inline TForm1 *startMainWindow()
{
    crc8::simulatorState() = crc8::SimState{};
    auto *f = new TForm1(nullptr);
    f->show();
    return f;
}

// Stands in for the main window: the size of the real one, its caption from its layout.
class MainLike : public TCForm
{
public:
    MainLike()
    {
        setWindowTitle(QStringLiteral("CRC-8 Simulator"));
        resize(691, 464);
        completeFrame();
    }
};
