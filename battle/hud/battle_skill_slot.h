#pragma once

#include <optional>

#include "core/hero_type.h"
#include "core/skill_slot.h"
#include "core/skill_tooltip.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::core {
class HeroStats;
}

namespace fern::battle {

// One skill icon of the battle's skill panel: shows the skill's tooltip while pressed. Its object's name
// ends in its slot number, which a hero released on it reads.
class BattleSkillSlot : public platform::Behaviour {
public:
    static constexpr float pressedScale = 1.1f;
    static constexpr float pressSeconds = 0.2f;
    static constexpr float releaseSeconds = 0.1f;
    static constexpr float pressVolume = 0.5f;
    static constexpr float pressPitch = 2.0f;

    core::SkillSlot slot = core::SkillSlot::Skill1;
    // The pressed hero's kind; none while no hero is pressed.
    std::optional<core::HeroType> heroType;
    platform::Ref<core::SkillTooltip> tooltip;

    void OnEnable() override;
    void OnDisable() override;
    void OnMouseDown() override;
    void OnMouseUp() override;

    void OnHeroSelected(std::optional<core::HeroType> kind, core::HeroStats* stats);

private:
    void FillTooltip();
    void SetTooltipShown(bool shown);
};

}  // namespace fern::battle
