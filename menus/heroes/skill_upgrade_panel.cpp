/*
 * Shows one skill in a pop-up and lets the player unlock it, raise it or make it the hero's
 * choice. SkillSelected brings the hero kind and slot, which are stored first because Refresh,
 * Upgrade and ChooseSkill all work from that pair. Refresh reads the skill data anew and decides
 * which buttons, captions and markers show. Upgrade checks the cap, then the crystals, and only
 * then changes the skill and charges for it. Close raises the event on which the skill list
 * redraws its rows.
 */
#include "menus/heroes/skill_upgrade_panel.h"

#include <string>

#include "core/audio_hub.h"
#include "core/event_hub.h"
#include "core/save_store.h"
#include "core/shop_gate.h"
#include "core/shop_kind.h"
#include "core/skill_data.h"
#include "core/tutorial_hub.h"
#include "core/ui_utils.h"
#include "menus/heroes/skill_panel.h"
#include "platform/base/enum_names.h"
#include "platform/base/log.h"
#include "platform/objects/component.h"
#include "platform/text/number_format.h"
#include "platform/tween/tweens.h"
#include "widgets/texts.h"

namespace fern::ui {

using platform::Vector3;

namespace {

// Lets callers switch objects that may not be wired; an empty reference is skipped.
void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The second skill of the first hero kind has a fixed value: once unlocked there is nothing to raise.
bool IsFixedSkill(core::HeroType kind, core::SkillSlot slot) {
    return kind == core::HeroType::Hero1 && slot == core::SkillSlot::Skill2;
}

}  // namespace

void SkillUpgradePanel::Start() {
    // Hidden by scale and not by switching the object off, so the component stays enabled and
    // still hears SkillSelected.
    transform()->SetLocalScale(Vector3::zero());
}

void SkillUpgradePanel::OnEnable() {
    core::EventHub::SkillSelected.Add(this, &SkillUpgradePanel::OnSkillSelected);
}

void SkillUpgradePanel::OnDisable() {
    core::EventHub::SkillSelected.Remove(this, &SkillUpgradePanel::OnSkillSelected);
}

void SkillUpgradePanel::OnSkillSelected(core::HeroType kind, core::SkillSlot skill) {
    // Both fields must be set before Refresh below, which builds the skill data from them.
    heroKind = kind;
    slot = skill;
    platform::Tweens::To(transform(), popSeconds, "localScale", Vector3::one(),
                         {.ease = platform::EaseType::EaseOutBack});
    Fade(backdropAlpha);
    Refresh();
}

void SkillUpgradePanel::Refresh() {
    const core::SkillData s(heroKind, slot);
    if (nameText) nameText->SetText(s.name);
    if (levelText)
        levelText->SetText(std::string(Texts::skillLevelPrefix) +
                           platform::NumberFormat::Format(s.level, Texts::statNumberFormat));
    if (descriptionText) descriptionText->SetText(s.description);
    if (nextLevelText) nextLevelText->SetText(s.nextText);
    if (priceText)
        priceText->SetText(std::string(Texts::skillPricePrefix) + platform::NumberFormat::ToString(s.price));
    SetShown(lockIcon, s.locked);
    if (icon) core::UiUtils::SetSpriteByName(icon.get(), s.key);

    // Two cases count as finished: a level at the cap, and the fixed skill once it is unlocked,
    // whatever its level. With a cap of 10, an ordinary skill at 9 still shows the upgrade
    // controls and at 10 shows the maxed marker.
    if (s.level >= core::SaveStore::GetMaxSkillLevel() || (IsFixedSkill(heroKind, slot) && !s.locked)) {
        ShowUpgradeControls(false);
        SetShown(maxedMarker, true);
    } else {
        // The locked fixed skill unlocks for its price like any second skill.
        ShowUpgradeControls(true);
        SetShown(maxedMarker, false);
    }
    // Locked and unlocked skills share one button and price; just the caption tells whether the
    // tap unlocks or upgrades.
    SetShown(upgradeCaption, !s.locked);
    SetShown(unlockCaption, s.locked);

    const bool chosen = slot == SkillPanel::ChosenSkill(heroKind);
    SetShown(chosenMarker, chosen);
    // A locked skill can't be picked, so when it is not the chosen one both the marker and the
    // button are hidden.
    SetShown(chooseButton, !chosen && !s.locked);
    platform::Log::Info("Skill pop-up: slot " + std::to_string(SlotNumber()) + ", chosen " +
                        std::to_string(static_cast<int>(SkillPanel::ChosenSkill(heroKind))));
}

void SkillUpgradePanel::ShowUpgradeControls(bool shown) {
    SetShown(upgradeButton, shown);
    SetShown(upgradeCost, shown);
}

void SkillUpgradePanel::Upgrade() {
    const core::SkillData s(heroKind, slot);
    // At the cap (or the fixed skill unlocked) there is no next level to pay for.
    if (!s.locked && (s.level >= core::SaveStore::GetMaxSkillLevel() || IsFixedSkill(heroKind, slot))) {
        platform::Log::Info("Skill pop-up: the skill is at its highest level");
        return;
    }
    // When the crystals don't cover the price, nothing has been changed or charged yet.
    if (!core::ShopGate::Covers(core::ShopKind::Crystals, s.price)) return;
    // A tap does one step: a locked skill is unlocked and gets no level on top.
    if (s.locked) {
        core::SkillData::Unlock(heroKind, slot);
    } else {
        core::SkillData::LevelUp(heroKind, slot);
    }
    Refresh();
    // The local s was built before the change, so its price is still the one checked above, even
    // though Refresh has already shown the next one.
    core::SaveStore::ChangeCrystals(0, s.price);
    core::AudioHub::PlaySfx(Texts::selectSound, core::SfxVolume(1.0f), core::SfxPitch(upgradePitch), false,
                            0.0f);
    core::TutorialHub::RaiseSkillUpgraded();
}

void SkillUpgradePanel::ChooseSkill() {
    core::SaveStore::SetHeroSkillChoice(heroKind, slot);
    // Sets the two objects directly, as nothing else in the pop-up depends on the choice. The
    // skill list moves its marker when the pop-up closes.
    SetShown(chosenMarker, true);
    SetShown(chooseButton, false);
    core::AudioHub::PlaySfx(Texts::clickSound, core::SfxVolume(1.0f), core::SfxPitch(1.0f), false, 0.0f);
}

void SkillUpgradePanel::Close() {
    platform::Tweens::To(transform(), popSeconds, "localScale", Vector3::zero(),
                         {.ease = platform::EaseType::EaseInBack});
    Fade(0.0f);
    // Raised as the shrinking starts, so the skill list behind is redrawn without waiting for the
    // 0.3 seconds to pass.
    core::EventHub::RaiseSkillUpgradePanelClosed();
    core::AudioHub::PlaySfx(Texts::clickSound, core::SfxVolume(1.0f), core::SfxPitch(1.0f), false, 0.0f);
}

void SkillUpgradePanel::Fade(float alpha) {
    if (backdrop) StartCoroutine(core::UiUtils::FadeRoutine(backdrop.get(), alpha));
}

void SkillUpgradePanel::RegisterMethods(platform::MethodTable& table) {
    table.Method("Refresh", &SkillUpgradePanel::Refresh);
    table.Method("Upgrade", &SkillUpgradePanel::Upgrade);
    table.Method("ChooseSkill", &SkillUpgradePanel::ChooseSkill);
    table.Method("Close", &SkillUpgradePanel::Close);
}

}  // namespace fern::ui
