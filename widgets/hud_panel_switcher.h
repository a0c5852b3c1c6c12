/*
 * Declares the switcher with its three optional parts and one handler for each event it listens
 * to.
 */
#pragma once

#include <string>
#include <vector>

#include "core/hero_type.h"
#include "core/skill_slot.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"

namespace fern::ui {
// Declaring the type is enough, as the header only names it inside a reference parameter.
struct RewardEntry;
}

namespace fern::ui {

// Shows and hides up to three parts of the home HUD as panels open and close over it.
class HudPanelSwitcher : public platform::Behaviour {
public:
    // Hidden while the hero, bag, item upgrade or capacity panel opens over it, and shown again as
    // that panel closes.
    platform::Ref<platform::GameObject> first;
    platform::Ref<platform::GameObject> second;
    // Changed by the two reward panel handlers and by no other.
    platform::Ref<platform::GameObject> third;

    void OnEnable() override;
    void OnDisable() override;

    void OnHeroPanelToggled(bool shown);
    void OnBagPanelToggled(bool shown);
    void OnSkillSelected(core::HeroType kind, core::SkillSlot slot);
    void OnSkillLevelChanged();
    void OnRewardPanelOpened(const std::vector<RewardEntry>& entries, std::string title);
    void OnRewardPanelClosed();
    void OnItemUpgradePanelToggled(bool shown);
    void OnCapacityPanelToggled(bool shown);

private:
    // Does nothing for an empty part.
    static void Show(const platform::Ref<platform::GameObject>& part, bool shown);
};

}  // namespace fern::ui
