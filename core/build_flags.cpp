/*
 * Copies the component's two switches into GameFlags on waking, replacing the values held there.
 */
#include "core/build_flags.h"

#include "core/game_flags.h"

namespace fern::core {

BuildFlags::BuildFlags() : forceEnglish(FERN_FORCE_ENGLISH != 0), skipTutorials(FERN_SKIP_TUTORIALS != 0) {}

void BuildFlags::Awake() {
    GameFlags::forceEnglish = forceEnglish;
    GameFlags::skipTutorials = skipTutorials;
}

}  // namespace fern::core
