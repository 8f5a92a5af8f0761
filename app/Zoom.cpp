/*
 * Works out the scale factor Qt is to read at start, sets it in the environment and later undoes
 * the change.
 */
#include "app/Zoom.h"

#include "forms/Settings.h"

namespace {
constexpr char kVariable[] = "QT_SCALE_FACTOR";

// Keeps unset apart from set but empty, so that restore() can bring back either.
std::optional<QByteArray> environmentValue()
{
    if (!qEnvironmentVariableIsSet(kVariable))
        return std::nullopt;
    return qgetenv(kVariable);
}
} // namespace

int startZoom(const StartOptions &options)
{
    return options.zoom != 0 ? options.zoom : rememberedZoom();
}

std::optional<QByteArray> scaleFactorFor(int percent, const std::optional<QByteArray> &environment)
{
    if (percent == 100)
        return std::nullopt;
    double factor = 1.0;
    if (environment) {
        bool ok = false;
        const double f = environment->toDouble(&ok);
        if (ok && f > 0)
            factor = f;
    }
    // A user's factor of 1.5 at 200 percent gives "3"; with none, 150 percent gives "1.5".
    return QByteArray::number(factor * percent / 100.0, 'g', 6);
}

ZoomAtStart::ZoomAtStart(int percent)
    : m_before(environmentValue())
{
    setZoomInEffect(percent);
    if (const std::optional<QByteArray> value = scaleFactorFor(percent, m_before)) {
        qputenv(kVariable, *value);
        m_changed = true;
    }
}

void ZoomAtStart::restore()
{
    if (!m_changed)
        return;
    // Cleared so that the destructor does nothing after an explicit restore().
    m_changed = false;
    if (m_before)
        qputenv(kVariable, *m_before);
    else
        qunsetenv(kVariable);
}
