#pragma once

#include <string_view>

namespace fern::core {

// Which backdrop a stage shows: the battle scene activates the backdrop object named after the member.
enum class StageBackdrop { Meadow = 0, Forest = 1, Cavern = 2, Castle = 3 };

// The member name; empty for a value that is no member.
std::string_view StageBackdropName(StageBackdrop backdrop);

}  // namespace fern::core
