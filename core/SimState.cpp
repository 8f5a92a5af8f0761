/*
 * Keeps one simulator state, created on the first call.
 */
#include "core/SimState.h"

namespace crc8 {

SimState &simulatorState()
{
    static SimState state;
    return state;
}

} // namespace crc8
