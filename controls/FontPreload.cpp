#include "controls/FontPreload.h"

#ifdef CRC8_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <mutex>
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
    if (!p.worker.joinable())
        p.worker = std::thread([] { FcInit(); });
#endif
}

void awaitFontPreload() { preload().join(); }
