#pragma once
// Naming the window snapshot file.
#include <QDateTime>
#include <QString>

namespace crc8 {

// "测试界面" followed by tomorrow's date and the current hour and minute:
// 24 March 2008 14:07 gives 测试界面2008-3-25_1407. The word follows the installed
// translation (context "crc8").
QString defaultSnapshotName(const QDateTime &now);

// The path the picture is written to: the last four characters of the chosen path
// give way to ".bmp" (run5.txt -> run5.bmp, run5.jpeg -> run5..bmp). A file name of
// four characters or fewer keeps its name and gains ".bmp", so the cut never reaches
// into the folder the user chose.
QString snapshotPath(const QString &chosenPath);

} // namespace crc8
