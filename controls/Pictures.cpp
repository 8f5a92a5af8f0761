#include "controls/Pictures.h"

#include <QHash>
#include <QImage>
#include <QImageReader>

QPixmap picture(const QString &path)
{
    // Images, not pixmaps: they may outlive the application object.
    static QHash<QString, QImage> read;
    auto it = read.constFind(path);
    if (it == read.constEnd()) {
        QImageReader reader(path, path.section(u'.', -1).toLatin1());
        reader.setAutoDetectImageFormat(false);
        it = read.insert(path, reader.read());
    }
    return QPixmap::fromImage(*it);
}

QIcon pictureIcon(const QString &normal, const QString &disabled)
{
    QIcon icon;
    icon.addPixmap(picture(normal), QIcon::Normal, QIcon::Off);
    if (!disabled.isEmpty())
        icon.addPixmap(picture(disabled), QIcon::Disabled, QIcon::Off);
    return icon;
}
