/*
 * Suggests a dated name for a snapshot and gives the chosen path its .bmp ending.
 */
#include "core/Snapshot.h"

#include <QCoreApplication>

namespace crc8 {

QString defaultSnapshotName(const QDateTime &now)
{
    return QCoreApplication::translate("crc8", "测试界面") + now.addDays(1).toString(QStringLiteral("yyyy-M-d_HHmm"));
}

QString snapshotPath(const QString &chosenPath)
{
    // Without a slash this is -1, so the whole string counts as the name.
    const qsizetype slash = chosenPath.lastIndexOf(u'/');
    const qsizetype nameLength = chosenPath.size() - (slash + 1);
    if (nameLength > 4)
        return chosenPath.chopped(4) + QStringLiteral(".bmp");
    return chosenPath + QStringLiteral(".bmp");
}

} // namespace crc8
