/*
 * Declares the skill lesson: scene references for the hints and one component to switch off, and
 * handlers that move from hint to hint as game events arrive.
 */
#pragma once

#include <memory>

#include "core/hero_type.h"
#include "core/skill_slot.h"
#include "core/stage_record.h"
#include "menus/tutorials/tutorial_steps.h"
#include "platform/objects/ref.h"

namespace fern::platform {
class MethodTable;
}

namespace fern::ui {

// At progress 3: to the skill panel, choose a skill and upgrade it, then back to the stage list; hint to
// hint without bobbing.
class SkillTutorial : public TutorialSteps {
public:
    // Compared for equality in Start, so at progress 2 or 4 the object deactivates itself.
    static constexpr int progress = 3;

    // Switched off when the skill panel closes; may be empty.
    platform::Ref<platform::Behaviour> lockedComponent;
    // Shown together with hint2 in Start, while the later hints come up one at a time.
    platform::Ref<platform::GameObject> hint1;
    platform::Ref<platform::GameObject> hint2;
    platform::Ref<platform::GameObject> hint3;
    platform::Ref<platform::GameObject> hint4;
    platform::Ref<platform::GameObject> hint5;
    platform::Ref<platform::GameObject> hint6;
    platform::Ref<platform::GameObject> hint7;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // Called by name after a short delay, like DisableHeroColliders, through the table that
    // RegisterMethods fills.
    void BeginSteps();
    void DisableHeroColliders();

    static void RegisterMethods(platform::MethodTable& table);

private:
    void OnTeamViewToggled(bool shown);
    void OnHeroPanelToggled(bool shown);
    void OnHomeGuideStep();
    void OnSkillSelected(core::HeroType kind, core::SkillSlot slot);
    void OnSkillUpgraded();
    void OnSkillPanelClosed();
    void OnStageSelected(std::shared_ptr<core::StageRecord> stage);
};

}  // namespace fern::ui
