#pragma once
// Files of the lesson-sheet windows: a sheet read whole and checked, and the save
// dialog they share.
//
//   QByteArray bytes;
//   QString error;
//   const auto sheet = readSheetFile(u"week3.crc8sheet"_s, &bytes, &error);
//   // no sheet: error says why in one line ("items[0].kind: ...", or why the file cannot be read)
#include "core/Sheet.h"

#include <optional>

class QWidget;

std::optional<crc8::Sheet> readSheetFile(const QString &path, QByteArray *bytes, QString *error);

// A file to write, of the type `filter` ("练习单 (*.crc8sheet)") or any, ending in `suffix`
// when none is typed; empty when the user cancels.
QString askSaveFile(QWidget *parent, const QString &title, const QString &filter, const QString &suffix,
                    const QString &suggested);
