#pragma once

#include <optional>

#include "core/hero_type.h"
#include "platform/base/event.h"

namespace fern::core {

class HeroStats;

// A hero pressed or released, and a hero released on a skill icon.
struct UnitEvents {
    // No kind and no stats when nothing is selected any more.
    inline static platform::Event<std::optional<HeroType>, HeroStats*> HeroSelected;
    inline static platform::Event<> HeroSkillUsed;

    static void RaiseHeroSelected(std::optional<HeroType> kind, HeroStats* stats);
    static void RaiseHeroSkillUsed();
};

}  // namespace fern::core
