#pragma once

#include <string_view>
#include <vector>

#include "platform/base/statics.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"

namespace fern::core {

// The level of the formation: the sum of its heroes' levels over three, at least 1 once computed.
struct TeamLevel {
    static constexpr std::string_view labelObject = "TeamLevelLabel";
    static constexpr std::string_view logText = "Team level: ";

    // 0 until the first computation.
    inline static int level = 0;

    // One entry per formation slot; an empty entry adds nothing. Each member's statistics are loaded
    // afresh from the saved values, into the record its holders already point at.
    static void Compute(const std::vector<platform::Ref<platform::GameObject>>& members);
    // Nothing to do: the boot step calls it.
    static void Touch();

private:
    static int ReloadLevel(const platform::Ref<platform::GameObject>& member);
    static void ShowLevel();
    static void RestoreProcessStart();
    inline static const bool registered = platform::Statics::Register(&RestoreProcessStart);
};

}  // namespace fern::core
