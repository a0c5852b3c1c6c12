/*
 * Maps a backdrop to its fixed name.
 */
#include "core/stage_backdrop.h"

namespace fern::core {

std::string_view StageBackdropName(StageBackdrop backdrop) {
    switch (backdrop) {
        case StageBackdrop::Meadow:
            return "Meadow";
        case StageBackdrop::Forest:
            return "Forest";
        case StageBackdrop::Cavern:
            return "Cavern";
        case StageBackdrop::Castle:
            return "Castle";
    }
    // Reached only by a value outside the four members, such as 4 cast to the type.
    return {};
}

}  // namespace fern::core
