#include "core/Snapshot.h"

namespace crc8 {

QString defaultSnapshotName(const QDateTime &now)
{
    return QStringLiteral("测试界面") + now.addDays(1).toString(QStringLiteral("yyyy-M-d_HHmm"));
}

QString snapshotPath(const QString &chosenPath)
{
    const qsizetype slash = chosenPath.lastIndexOf(u'/');
    const qsizetype nameLength = chosenPath.size() - (slash + 1);
    if (nameLength > 4)
        return chosenPath.chopped(4) + QStringLiteral(".bmp");
    return chosenPath + QStringLiteral(".bmp");
}

} // namespace crc8
