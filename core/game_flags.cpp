/*
 * Sets both switches back to off, their values at process start.
 */
#include "core/game_flags.h"

namespace fern::core {

void GameFlags::RestoreProcessStart() {
    forceEnglish = false;
    skipTutorials = false;
}

}  // namespace fern::core
