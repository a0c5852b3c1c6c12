#pragma once

#include <optional>

#include "core/hero_type.h"
#include "core/skill_slot.h"
#include "platform/base/math.h"
#include "platform/canvas/image.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::core {
class HeroStats;
}

namespace fern::battle {

// Slides in the pressed hero's three skill icons while its rage is full; a locked skill shows the lock and
// takes no hero.
class BattleSkillPanel : public platform::Behaviour {
public:
    static constexpr float fullRage = 100.0f;
    static constexpr float slideSeconds = 0.3f;

    // The pressed hero's kind; none while no hero is pressed.
    std::optional<core::HeroType> heroType;
    platform::Vector3 homeLocalPosition;
    platform::Ref<platform::Image> skillIcon1;
    platform::Ref<platform::Image> skillIcon2;
    platform::Ref<platform::Image> skillIcon3;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnHeroSelected(std::optional<core::HeroType> kind, core::HeroStats* stats);

private:
    void SlideHome();
    void RefreshIcons();
    void ShowLockable(platform::Image* icon, core::HeroType kind, core::SkillSlot slot) const;
};

}  // namespace fern::battle
