#pragma once

#include "platform/base/enum_names.h"

namespace fern::core {

// A stage's kind. The three ordinary ones differ only in the look of their stage buttons; a token stage
// scales no enemy by its tier, pays Tokens instead of experience and has its own waves and HUD parts.
enum class StageMode { Regular0 = 0, Regular1 = 1, Regular2 = 2, Token = 3 };

constexpr auto EnumNamesOf(StageMode) {
    return platform::MakeEnumTable<StageMode>({
        {StageMode::Regular0, "Regular0"},
        {StageMode::Regular1, "Regular1"},
        {StageMode::Regular2, "Regular2"},
        {StageMode::Token, "Token"},
    });
}

}  // namespace fern::core
