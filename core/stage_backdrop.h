#pragma once

#include "platform/base/enum_names.h"

namespace fern::core {

// Which backdrop a stage shows: the battle scene activates the backdrop object named after the member.
enum class StageBackdrop { Meadow = 0, Forest = 1, Cavern = 2, Castle = 3 };

constexpr auto EnumNamesOf(StageBackdrop) {
    return platform::MakeEnumTable<StageBackdrop>({
        {StageBackdrop::Meadow, "Meadow"},
        {StageBackdrop::Forest, "Forest"},
        {StageBackdrop::Cavern, "Cavern"},
        {StageBackdrop::Castle, "Castle"},
    });
}

}  // namespace fern::core
