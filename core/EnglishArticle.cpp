#include "core/EnglishArticle.h"

namespace crc8 {

bool takesAn(std::uint64_t n)
{
    // The number is read from its leading group of up to three digits ("eighty-eight
    // thousand ..."), so only that group decides.
    while (n >= 1000)
        n /= 1000;
    if (n == 11 || n == 18)
        return true;
    while (n >= 10)
        n /= 10;
    return n == 8;
}

} // namespace crc8
