/*
 * Sends each address to the opener held in one static, built on first use, or to the desktop while
 * empty.
 */
#include "forms/Links.h"

#include <QDesktopServices>

namespace {
ExternalOpener &opener()
{
    static ExternalOpener o;
    return o;
}
} // namespace

void openExternal(const QString &address)
{
    const QUrl url(address);
    if (opener())
        opener()(url);
    else
        (void)QDesktopServices::openUrl(url);
}

ExternalOpener setExternalOpener(ExternalOpener o)
{
    return std::exchange(opener(), std::move(o));
}
