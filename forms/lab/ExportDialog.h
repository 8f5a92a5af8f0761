#pragma once
// The save dialog of the lab's exports: a chart as PNG or SVG, or its numbers as CSV.
// The file's ending follows the type picked.
#include <QString>

class QWidget;

// The chosen path, or an empty text when the user cancels.
QString askExportPath(QWidget *parent, const QString &title, const QString &defaultName);
