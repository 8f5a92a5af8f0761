#pragma once
// The zoom the program starts with. Qt takes its scale factor once, when the application
// object is made, from QT_SCALE_FACTOR; so the zoom is put there just before and the
// variable is put back just after, and programs this one starts (a browser for a link)
// see the user's own environment.
//
// The zoom multiplies whatever scale the desktop already gives Qt programs (a
// QT_SCALE_FACTOR of the user's, a screen's DPI): 100 % is the program as it always
// was, 200 % twice that.
//
//   ZoomAtStart zoom(startZoom(options));
//   Application app(argc, argv);
//   zoom.restore();
#include "app/CommandLine.h"

#include <QByteArray>

#include <optional>

// --zoom when given, else the zoom chosen in the lab window, else 100.
int startZoom(const StartOptions &options);

// What QT_SCALE_FACTOR must say for `percent` on top of `environment` (the variable's
// value, or nothing when unset); nothing when it can stay as it is. A value Qt would
// ignore counts as 1.
std::optional<QByteArray> scaleFactorFor(int percent, const std::optional<QByteArray> &environment);

class ZoomAtStart
{
public:
    explicit ZoomAtStart(int percent);
    ~ZoomAtStart() { restore(); }
    ZoomAtStart(const ZoomAtStart &) = delete;
    ZoomAtStart &operator=(const ZoomAtStart &) = delete;

    // Puts QT_SCALE_FACTOR back as the user had it.
    void restore();

private:
    std::optional<QByteArray> m_before;
    bool m_changed = false;
};
