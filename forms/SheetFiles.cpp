/*
 * Runs a modal save dialog and turns its outcome into one path or an empty string.
 */
#include "forms/SheetFiles.h"

#include <QCoreApplication>
#include <QFileDialog>

QString askSaveFile(QWidget *parent, const QString &title, const QString &filter, const QString &suffix,
                    const QString &suggested)
{
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({filter, QCoreApplication::translate("SheetFiles", "所有文件 (*)")});
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(suggested);
    // exec() is asked first, so the name preselected above is not returned after a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
