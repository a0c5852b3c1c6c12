/*
 * Turns panel events into visibility switches for three parts of the HUD. The handlers keep no
 * record of which panels are open: each sets the parts it names and leaves the others, so a part's
 * visibility comes from the last event that touched it. First and second are swapped by several
 * panels, while third belongs to the reward panel alone.
 */
#include "widgets/hud_panel_switcher.h"

#include "core/event_hub.h"
#include "core/item_bag.h"
#include "core/progress_events.h"

namespace fern::ui {

using core::EventHub;
using core::ItemBag;
using core::ProgressEvents;

// Each Add needs its matching Remove in OnDisable, with the same event and handler, or a disabled
// switcher would go on changing the parts.
void HudPanelSwitcher::OnEnable() {
    EventHub::HeroPanelToggled.Add(this, &HudPanelSwitcher::OnHeroPanelToggled);
    ItemBag::ItemScreenToggled.Add(this, &HudPanelSwitcher::OnBagPanelToggled);
    EventHub::SkillSelected.Add(this, &HudPanelSwitcher::OnSkillSelected);
    EventHub::SkillUpgradePanelClosed.Add(this, &HudPanelSwitcher::OnSkillLevelChanged);
    ProgressEvents::PanelObjectChosen.Add(this, &HudPanelSwitcher::OnRewardPanelOpened);
    ProgressEvents::RewardPanelClosed.Add(this, &HudPanelSwitcher::OnRewardPanelClosed);
    EventHub::ItemUpgradePanelToggled.Add(this, &HudPanelSwitcher::OnItemUpgradePanelToggled);
    ItemBag::CapacityPromptToggled.Add(this, &HudPanelSwitcher::OnCapacityPanelToggled);
}

void HudPanelSwitcher::OnDisable() {
    EventHub::HeroPanelToggled.Remove(this, &HudPanelSwitcher::OnHeroPanelToggled);
    ItemBag::ItemScreenToggled.Remove(this, &HudPanelSwitcher::OnBagPanelToggled);
    EventHub::SkillSelected.Remove(this, &HudPanelSwitcher::OnSkillSelected);
    EventHub::SkillUpgradePanelClosed.Remove(this, &HudPanelSwitcher::OnSkillLevelChanged);
    ProgressEvents::PanelObjectChosen.Remove(this, &HudPanelSwitcher::OnRewardPanelOpened);
    ProgressEvents::RewardPanelClosed.Remove(this, &HudPanelSwitcher::OnRewardPanelClosed);
    EventHub::ItemUpgradePanelToggled.Remove(this, &HudPanelSwitcher::OnItemUpgradePanelToggled);
    ItemBag::CapacityPromptToggled.Remove(this, &HudPanelSwitcher::OnCapacityPanelToggled);
}

void HudPanelSwitcher::Show(const platform::Ref<platform::GameObject>& part, bool shown) {
    // A part left unset is skipped, so a switcher can be set up with fewer than three.
    if (part) part->SetActive(shown);
}

// The first part comes back as the hero screen closes, or nothing would bring it back before the scene
// loads again.
void HudPanelSwitcher::OnHeroPanelToggled(bool shown) {
    Show(first, !shown);
    Show(second, shown);
}

void HudPanelSwitcher::OnBagPanelToggled(bool shown) {
    Show(first, !shown);
    Show(second, shown);
}

// The hero and slot do not matter here; any selection brings back first and hides second.
void HudPanelSwitcher::OnSkillSelected(core::HeroType, core::SkillSlot) {
    Show(first, true);
    Show(second, false);
}

// Runs when the skill upgrade panel closes, whether or not a level was gained, and reverses what
// OnSkillSelected set.
void HudPanelSwitcher::OnSkillLevelChanged() {
    Show(first, false);
    Show(second, true);
}

// Only second and third trade places; the entries and title are not used, and first stays as it
// was.
void HudPanelSwitcher::OnRewardPanelOpened(const std::vector<RewardEntry>&, std::string) {
    Show(second, true);
    Show(third, false);
}

void HudPanelSwitcher::OnRewardPanelClosed() {
    Show(second, false);
    Show(third, true);
}

// Second is left alone, so it keeps whatever state another panel gave it.
void HudPanelSwitcher::OnItemUpgradePanelToggled(bool shown) {
    Show(first, !shown);
}

void HudPanelSwitcher::OnCapacityPanelToggled(bool shown) {
    Show(first, !shown);
    Show(second, shown);
}

}  // namespace fern::ui
