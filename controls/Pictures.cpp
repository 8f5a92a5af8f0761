/*
 * Turns a resource path into a pixmap or icon, taking ready-made pixels where they decode and
 * otherwise having Qt read the file itself. picture() calls read() only for a path it has not met,
 * and its hash keeps the result even when that is null, so a failed read is not tried again.
 * pictureIcon() gets its pixmaps the same way.
 */
#include "controls/Pictures.h"

#include "controls/Pixels.h"

#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QResource>

namespace {
// Where the build puts a picture's pixels: :/pictures/send.png has them in
// :/pixels/pictures/send.pixels.
QString pixelsPath(const QString &path)
{
    if (!path.startsWith(u":/") || !path.endsWith(u".png"))
        return {};
    return QLatin1String(":/pixels/") + QStringView(path).mid(2).chopped(4) + QLatin1String(".pixels");
}

QImage read(const QString &path)
{
    const QString pixels = pixelsPath(path);
    if (!pixels.isEmpty()) {
        const QResource resource(pixels);
        // Compressed data would not be the pixels themselves, so such an entry falls through to
        // the image reader below.
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
            const QImage image = decodePixels(
                QByteArrayView(reinterpret_cast<const char *>(resource.data()), resource.size()));
            if (!image.isNull())
                return image;
        }
    }
    QImageReader reader(path, path.section(u'.', -1).toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
} // namespace

QPixmap picture(const QString &path)
{
    // Images, not pixmaps: they may outlive the application object.
    static QHash<QString, QImage> cache;
    auto it = cache.constFind(path);
    if (it == cache.constEnd())
        it = cache.insert(path, read(path));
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
