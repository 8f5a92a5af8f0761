#pragma once
// The save dialog the lesson-sheet windows share (a sheet file is read with core's
// crc8::readSheetFile).
//
//   const QString path = askSaveFile(this, tr("保存"), tr("练习单 (*.crc8sheet)"), u"crc8sheet"_s, name);
#include <QString>

class QWidget;

// A file to write, of the type `filter` ("练习单 (*.crc8sheet)") or any, ending in `suffix`
// when none is typed; empty when the user cancels.
QString askSaveFile(QWidget *parent, const QString &title, const QString &filter, const QString &suffix,
                    const QString &suggested);
