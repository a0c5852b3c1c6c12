#pragma once

#include <array>

#include "core/hero_type.h"
#include "core/skill_slot.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"

namespace fern::core {
class HeroBody;
class UnitInfo;
}  // namespace fern::core

namespace fern::ui {

// The hero screen's list of the current hero's three skills, with a lock over the second and third while
// locked and a marker on the skill the hero uses on its own in battle. A row opens the upgrade pop-up.
class SkillPanel : public platform::Behaviour {
public:
    static constexpr float selectVolume = 0.8f;
    static constexpr float selectPitch = 2.0f;

    core::HeroType heroKind = core::HeroType::Hero1;
    std::array<platform::Ref<platform::Text>, 3> nameTexts;
    std::array<platform::Ref<platform::Text>, 3> levelTexts;
    // Over skills 2 and 3.
    std::array<platform::Ref<platform::GameObject>, 2> lockOverlays;
    std::array<platform::Ref<platform::Image>, 3> icons;
    std::array<platform::Ref<platform::GameObject>, 3> rowAnchors;
    platform::Ref<platform::GameObject> choiceMarker;

    void OnEnable() override;
    void OnDisable() override;

    void OnHeroChanged(core::HeroBody* hero, core::UnitInfo* info);
    void Refresh();
    void SelectSkill1();
    void SelectSkill2();
    void SelectSkill3();

    // The hero kind's chosen skill slot; one never chosen, or stored outside 1 to 3, reads as the first
    // (with a log line for the stored one).
    static core::SkillSlot ChosenSkill(core::HeroType kind);

    static void RegisterMethods(platform::MethodTable& table);

private:
    void Select(core::SkillSlot slot);
};

}  // namespace fern::ui
