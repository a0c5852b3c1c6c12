/*
 * Draws one companion slot from the stored progress and turns button presses into changes of that
 * progress. Redraw reads the slot's kind, grade and level, makes a preview if a filled slot has
 * none, and fills texts, buttons and markers. Three CharacterProgress events, subscribed while the
 * panel is enabled, call the refresh methods after a choice, a list change or a removal. Each
 * button action first asks HoldsCompanion, so an empty slot only leaves a log line. Release
 * empties nothing itself: it raises the removal event and leaves the rest to the listeners.
 */
#include "menus/companions/character_upgrade_panel.h"

#include <string>

#include "battle/companions/companion_unit.h"
#include "battle/units/battle_names.h"
#include "core/audio_hub.h"
#include "core/character_progress.h"
#include "core/companion_kind.h"
#include "core/save_store.h"
#include "core/shop_gate.h"
#include "menus/companions/character_shop_panel.h"
#include "platform/base/enum_names.h"
#include "platform/base/log.h"
#include "platform/objects/engine.h"
#include "platform/objects/game_object.h"
#include "platform/objects/resources.h"
#include "platform/objects/transform.h"
#include "platform/render/particle_system.h"
#include "platform/text/number_format.h"
#include "widgets/texts.h"

namespace fern::ui {

using core::CharacterProgress;
using platform::Vector3;

namespace {

void UpgradePanelSound(std::string_view clip, float pitch) {
    core::AudioHub::PlaySfx(clip, core::SfxVolume(1.0f), core::SfxPitch(pitch), false, 0.0f);
}

void SetLabel(const platform::Ref<platform::Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

}  // namespace

// The 1 is taken off so that level 1 at grade 1 costs 1; level 10 at grade 3 costs 10 + 3 - 1 =
// 12.
int CharacterUpgradePanel::PriceOf(int level, int grade) {
    return level + grade - 1;
}

void CharacterUpgradePanel::Start() {
    Redraw();
}

void CharacterUpgradePanel::OnEnable() {
    CharacterProgress::CompanionChosen.Add(this, &CharacterUpgradePanel::RefreshBattleMark);
    CharacterProgress::CompanionListChanged.Add(this, &CharacterUpgradePanel::Redraw);
    CharacterProgress::CompanionRemoved.Add(this, &CharacterUpgradePanel::OnCompanionRemoved);
}

void CharacterUpgradePanel::OnDisable() {
    CharacterProgress::CompanionChosen.Remove(this, &CharacterUpgradePanel::RefreshBattleMark);
    CharacterProgress::CompanionListChanged.Remove(this, &CharacterUpgradePanel::Redraw);
    CharacterProgress::CompanionRemoved.Remove(this, &CharacterUpgradePanel::OnCompanionRemoved);
}

// Release raises this event with cleared false, when nothing has been emptied yet, and the preview
// must survive that. The slot is compared because the event also arrives for other panels' slots.
void CharacterUpgradePanel::OnCompanionRemoved(int removedSlot, bool cleared) {
    if (cleared && preview && removedSlot == slot) platform::Destroy(preview.get());
}

// The view comes first because it reloads kind, which RefreshEmpty then tests.
void CharacterUpgradePanel::Redraw() {
    RefreshView();
    RefreshEmpty();
    RefreshBattleMark();
}

// The prefab name is the prefix followed by the enumerator's name, so renaming a CompanionKind
// value means renaming its prefab. A missing prefab returns false and leaves preview as it was.
bool CharacterUpgradePanel::MakePreview() {
    const std::string name = std::string(battle::BattleNames::companionPrefix) +
                             std::string(platform::EnumName(static_cast<core::CompanionKind>(kind)));
    platform::GameObject* prefab = platform::Resources::LoadPrefab(name);
    if (!prefab) return false;
    platform::GameObject* made = platform::Instantiate(prefab);
    if (platform::GameObject* stage = platform::GameObject::Find(CharacterShopPanel::companionStageName))
        made->transform()->SetParent(stage->transform(), true);
    // Set after the parenting, so the place is the same with or without a stage: a panel at height
    // 1.0 puts the companion at 1.8.
    made->transform()->SetPosition(transform()->position() + Vector3{0.0f, previewRise, 0.0f});
    preview = made;
    return true;
}

void CharacterUpgradePanel::ShowTexts(const battle::CompanionUnit& unit, int grade, int level) {
    if (const auto info = unit.GetSkillInfo(slot, grade)) {
        SetLabel(titleText, info->title);
        SetLabel(descriptionText, info->description);
        SetLabel(nextLevelText, info->nextLevel);
    }
    // A negative index turns into a huge unsigned number, so the one comparison below rejects both
    // ends of the range and the title keeps its colour.
    const auto colour = static_cast<std::size_t>(unit.colourIndex);
    if (titleText && colour < tierColours.size()) titleText->SetColor(tierColours[colour]);
    SetLabel(levelText, level < unit.maxLevel ? std::string(companionLevelPrefix) +
                                                    platform::NumberFormat::Format(level, statNumberFormat)
                                              : std::string(companionMaxLevelText));
    SetLabel(priceText, std::string(pricePrefix) + std::to_string(PriceOf(level, grade)));
}

void CharacterUpgradePanel::ShowChild(std::string_view name, bool shown) {
    if (platform::Transform* child = transform()->Find(name)) child->gameObject()->SetActive(shown);
}

// An empty slot leaves texts and buttons untouched; RefreshEmpty shows the marker for it.
void CharacterUpgradePanel::RefreshView() {
    kind = CharacterProgress::GetSlotKind(slot);
    if (kind == 0) return;
    if (!preview && !MakePreview()) return;
    auto* unit = preview->GetComponent<battle::CompanionUnit>();
    if (!unit) return;
    const int grade = CharacterProgress::GetSlotGrade(slot);
    const int level = CharacterProgress::GetSlotLevel(slot);
    ShowTexts(*unit, grade, level);
    // Level 29 still shows the button; level 30 swaps it for the marker.
    ShowChild(upgradeButtonName, level < maxLevel);
    ShowChild(maxLevelMarkerName, level >= maxLevel);
    unit->SetTierBadge(grade);
}

void CharacterUpgradePanel::RefreshEmpty() {
    if (emptyMarker) emptyMarker->SetActive(kind == 0);
}

// The slot already chosen for battle offers neither button, so it can't be chosen again or
// released from here.
void CharacterUpgradePanel::RefreshBattleMark() {
    const bool offered = slot != CharacterProgress::GetBattleSlot();
    if (chooseButton) chooseButton->SetActive(offered);
    if (releaseButton) releaseButton->SetActive(offered);
}

bool CharacterUpgradePanel::HoldsCompanion(std::string_view action) const {
    // Asks the stored progress and not the kind field, which is only as fresh as the last
    // RefreshView.
    if (CharacterProgress::GetSlotKind(slot) != 0) return true;
    platform::Log::Info("CharacterUpgradePanel: slot " + std::to_string(slot) + " is empty; " +
                        std::string(action) + " does nothing");
    return false;
}

void CharacterUpgradePanel::PlayReaction() {
    if (!preview) return;
    if (auto* unit = preview->GetComponent<battle::CompanionUnit>()) unit->PlayShowcase();
}

void CharacterUpgradePanel::TryUpgrade() {
    if (!HoldsCompanion("an upgrade")) return;
    // Taken before the level rises, because this figure is charged below: from level 5 at grade 2
    // it is 6, while after UpgradeSlotLevel it would come out as 7.
    const int price = PriceOf(CharacterProgress::GetSlotLevel(slot), CharacterProgress::GetSlotGrade(slot));
    if (!core::ShopGate::Covers(core::ShopKind::Crystals, price)) return;
    CharacterProgress::UpgradeSlotLevel(slot);
    core::SaveStore::ChangeCrystals(0, price);
    RefreshView();
    PlayUpgradeEffect();
    UpgradePanelSound(companionUpgradeSound, upgradePitch);
    PlayReaction();
}

void CharacterUpgradePanel::PlayUpgradeEffect() {
    platform::GameObject* effect = platform::GameObject::Find(upgradeEffectName);
    if (!effect || !preview) return;
    const Vector3 at = preview->transform()->position();
    effect->transform()->SetPosition({at.x, at.y, effect->transform()->position().z});
    if (auto* particles = effect->GetComponent<platform::ParticleSystem>()) particles->Play();
}

void CharacterUpgradePanel::ChooseForBattle() {
    if (!HoldsCompanion("a battle choice")) return;
    CharacterProgress::SetBattleSlot(slot);
    CharacterProgress::SetBattleGrade(static_cast<float>(CharacterProgress::GetSlotGrade(slot)));
    CharacterProgress::SetBattleKind(kind);
    // Raised after the three values are stored, since RefreshBattleMark, one of its listeners,
    // reads the battle slot back.
    CharacterProgress::RaiseCompanionChosen();
    PlayReaction();
    UpgradePanelSound(Texts::clickSound, choosePitch);
}

void CharacterUpgradePanel::Release() {
    if (!HoldsCompanion("a release")) return;
    CharacterProgress::RaiseCompanionRemoved(slot, false);
    UpgradePanelSound(Texts::clickSound, 1.0f);
}

void CharacterUpgradePanel::RegisterMethods(platform::MethodTable& table) {
    table.Method("TryUpgrade", &CharacterUpgradePanel::TryUpgrade);
    table.Method("ChooseForBattle", &CharacterUpgradePanel::ChooseForBattle);
    table.Method("Release", &CharacterUpgradePanel::Release);
}

}  // namespace fern::ui
