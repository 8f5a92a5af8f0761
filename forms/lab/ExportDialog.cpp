/*
 * Asks for a file name in a modal save dialog and keeps the default ending in step with the type
 * picked.
 */
#include "forms/lab/ExportDialog.h"

#include <QCoreApplication>
#include <QFileDialog>

using namespace Qt::StringLiterals;

QString askExportPath(QWidget *parent, const QString &title, const QString &defaultName)
{
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList filters{QCoreApplication::translate("ExportDialog", "PNG 图片 (*.png)"),
                              QCoreApplication::translate("ExportDialog", "SVG 图片 (*.svg)"),
                              QCoreApplication::translate("ExportDialog", "CSV 表格 (*.csv)")};
    // Paired with the filters by index, so a new type needs an entry at the same place in both
    // lists.
    const QStringList suffixes{u"png"_s, u"svg"_s, u"csv"_s};
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(suffixes.first());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, filters, suffixes](const QString &filter) {
        // The SVG filter has index 1 and gives "svg"; a filter not in the list gives -1 and falls
        // back to "png".
        dialog.setDefaultSuffix(suffixes.value(filters.indexOf(filter), suffixes.first()));
    });
    dialog.selectFile(defaultName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
