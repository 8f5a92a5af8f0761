#include "controls/FontPreload.h"

#ifdef CRC8_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <mutex>
#include <system_error>
#include <thread>

namespace {
struct Preload {
    std::mutex lock;
    std::thread worker;

    // A preload still running when the program ends is waited for, not cut off.
    ~Preload() { join(); }

    void join()
    {
        const std::scoped_lock hold(lock);
        if (worker.joinable())
            worker.join();
    }
};

Preload &preload()
{
    static Preload p;
    return p;
}
} // namespace

void startFontPreload()
{
#ifdef CRC8_HAVE_FONTCONFIG
    Preload &p = preload();
    const std::scoped_lock hold(p.lock);
    if (p.worker.joinable())
        return;
    try {
        p.worker = std::thread([] { FcInit(); });
    } catch (const std::system_error &) {
        // No thread to be had: the fonts load where they are first needed, as without.
    }
#endif
}

void awaitFontPreload() { preload().join(); }
