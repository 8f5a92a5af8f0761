#include "forms/SheetFiles.h"

#include <QCoreApplication>
#include <QFileDialog>

std::optional<crc8::Sheet> readSheetFile(const QString &path, QByteArray *bytes, QString *error)
{
    if (!crc8::readFileCapped(path, crc8::kMaxSheetFileBytes, bytes, error))
        return std::nullopt;
    return crc8::loadSheet(*bytes, error);
}

QString askSaveFile(QWidget *parent, const QString &title, const QString &filter, const QString &suffix,
                    const QString &suggested)
{
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({filter, QCoreApplication::translate("SheetFiles", "所有文件 (*)")});
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
