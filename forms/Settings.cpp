#include "forms/Settings.h"

#include <QSettings>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
// Not the application's name: that is the title its windows show, and it may change.
// Each call reads the file anew (Qt keeps it parsed), so a change made elsewhere shows.
std::unique_ptr<QSettings> store()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, u"crc8"_s, u"crc8"_s);
}

const QString kZoomKey = u"zoom"_s;
const QString kLabPlaceKey = u"lab/place"_s;
const QString kMainPlaceKey = u"main/place"_s;

int g_zoomInEffect = kMinZoom;

std::optional<QRect> rememberedPlace(const QString &key)
{
    const QVariant v = store()->value(key);
    if (v.typeId() != QMetaType::QRect)
        return std::nullopt;
    const QRect r = v.toRect();
    if (r.width() <= 0 || r.height() <= 0)
        return std::nullopt;
    return r;
}
} // namespace

int rememberedZoom()
{
    bool ok = false;
    const int zoom = store()->value(kZoomKey).toInt(&ok);
    return ok && zoom >= kMinZoom && zoom <= kMaxZoom ? zoom : kMinZoom;
}

void rememberZoom(int percent)
{
    store()->setValue(kZoomKey, std::clamp(percent, kMinZoom, kMaxZoom));
}

int zoomInEffect() { return g_zoomInEffect; }

void setZoomInEffect(int percent) { g_zoomInEffect = std::clamp(percent, kMinZoom, kMaxZoom); }

std::optional<QRect> rememberedLabPlace() { return rememberedPlace(kLabPlaceKey); }

void rememberLabPlace(const QRect &frame)
{
    store()->setValue(kLabPlaceKey, frame);
}

std::optional<QRect> rememberedMainPlace() { return rememberedPlace(kMainPlaceKey); }

void rememberMainPlace(const QRect &frame)
{
    store()->setValue(kMainPlaceKey, frame);
}
