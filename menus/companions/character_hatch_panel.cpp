/*
 * Runs one hatch from the first tap on the egg to the stored companion. Taps go through OnTap,
 * which cracks the egg until crackStages is used up and then calls Reveal to roll a kind and tier
 * and place a preview. Collect, registered by name, charges the draw, removes the preview and
 * stores what was rolled. The steps share crackIndex for the egg's progress and drawnKind for the
 * waiting companion, where 0 means there is none.
 */
#include "menus/companions/character_hatch_panel.h"

#include <string>

#include "battle/companions/companion_unit.h"
#include "battle/units/battle_names.h"
#include "core/audio_hub.h"
#include "core/character_progress.h"
#include "core/companion_kind.h"
#include "core/message_events.h"
#include "core/notice_kind.h"
#include "core/save_store.h"
#include "core/shop_gate.h"
#include "menus/companions/character_shop_panel.h"
#include "platform/base/enum_names.h"
#include "platform/base/log.h"
#include "platform/base/math.h"
#include "platform/base/random.h"
#include "platform/objects/engine.h"
#include "platform/objects/game_object.h"
#include "platform/objects/resources.h"
#include "platform/objects/transform.h"
#include "platform/tween/tweens.h"
#include "widgets/texts.h"

namespace fern::ui {

using core::CharacterProgress;
using platform::Vector3;

namespace {

void HatchSound(std::string_view clip, float volume, float pitch) {
    core::AudioHub::PlaySfx(clip, core::SfxVolume(volume), core::SfxPitch(pitch), false, 0.0f);
}

// The kind's enum name is part of the prefab name, so renaming a CompanionKind value means
// renaming its prefab too.
std::string CompanionPrefabName(int kind) {
    return std::string(battle::BattleNames::companionPrefix) +
           std::string(platform::EnumName(static_cast<core::CompanionKind>(kind)));
}

}  // namespace

// Puts the egg back to uncracked and upright, so each time it is enabled the taps start from the
// first stage.
void CharacterHatchPanel::OnEnable() {
    if (hiddenWhileHatching) hiddenWhileHatching->SetActive(false);
    crackIndex = 0;
    transform()->SetRotation(platform::Quaternion::identity());
    for (const platform::Ref<platform::GameObject>& stage : crackStages)
        if (stage) stage->SetActive(false);
    if (freeHint) freeHint->SetActive(!CharacterProgress::IsFirstDrawDone());
}

void CharacterHatchPanel::OnMouseDown() {
    OnTap();
}

void CharacterHatchPanel::ResetRotation() {
    // The tween has to be stopped first, or a shake still running would turn the egg again after
    // the reset.
    platform::Tweens::Kill(transform());
    transform()->SetRotation(platform::Quaternion::identity());
}

void CharacterHatchPanel::Crack() {
    // Quick taps can arrive within the 0.25 seconds of the last shake; starting upright keeps
    // their tilts from adding up.
    ResetRotation();
    const float tilt = static_cast<float>(platform::Random::Range(-maxTilt, maxTilt));
    platform::Tweens::Shake(transform(), shakeSeconds, "eulerAngles", Vector3{0.0f, 0.0f, tilt},
                            shakeAmplitude, shakePeriod);
    const float dx = static_cast<float>(platform::Random::Range(-1, 1));
    const float dy = static_cast<float>(platform::Random::Range(-1, 1));
    platform::Tweens::Shake(transform(), shakeSeconds, "position", Vector3{dx, dy, 0.0f}, shakeAmplitude,
                            shakePeriod);
    // The index is in range because OnTap calls Crack only while crackIndex is below the number of
    // stages.
    const platform::Ref<platform::GameObject>& stage = crackStages[static_cast<std::size_t>(crackIndex)];
    if (stage) stage->SetActive(true);
    ++crackIndex;
    HatchSound(eggTapSound, tapVolume, tapPitch);
}

void CharacterHatchPanel::OnTap() {
    // With three stages, taps one to three crack the egg and the fourth reveals. With no stages
    // the first tap reveals at once.
    if (crackIndex < static_cast<int>(crackStages.size())) {
        Crack();
    } else {
        Reveal();
        HatchSound(revealSound, 1.0f, 1.0f);
        if (revealParticles) revealParticles->Play();
        ResetRotation();
        if (platform::Transform* parent = transform()->parent()) parent->gameObject()->SetActive(false);
    }
    if (freeHint) freeHint->SetActive(false);
}

// Counts by name prefix, so another prefab whose name starts with companionPrefix would widen the
// range Reveal draws from.
int CharacterHatchPanel::CompanionKindCount() {
    const std::string_view prefix = battle::BattleNames::companionPrefix;
    int count = 0;
    for (const std::string& name : platform::PrefabRegistry::Names())
        if (name.starts_with(prefix)) ++count;
    return count;
}

int CharacterHatchPanel::RollTier() {
    const float roll = platform::Random::Range(0.0f, 100.0f);
    // The bounds belong to the lower tier: 65 gives tier 1, 65.5 and 95 give tier 2, and 97 gives
    // tier 3. That makes the chances about 65, 30 and 5 in 100.
    const int tier = roll <= tier1Roll ? 1 : roll <= tier2Roll ? 2 : 3;
    platform::Log::Info("CharacterHatchPanel: tier " + std::to_string(tier));
    return tier;
}

void CharacterHatchPanel::Reveal() {
    const int kinds = CompanionKindCount();
    if (kinds == 0) {
        platform::Log::Warning("CharacterHatchPanel: no companion prefabs; nothing revealed");
        return;
    }
    // The upper bound is exclusive for whole numbers, so four prefabs give 1 to 4 and never 0, the
    // mark for nothing drawn. This relies on the kinds being numbered from 1 without gaps, each
    // with its prefab.
    drawnKind = platform::Random::Range(1, kinds + 1);
    drawnTier = RollTier();
    platform::GameObject* prefab = platform::Resources::LoadPrefab(CompanionPrefabName(drawnKind));
    if (!prefab) return;
    platform::GameObject* companion =
        platform::Instantiate(prefab, transform()->position(), platform::Quaternion::identity());
    if (auto* unit = companion->GetComponent<battle::CompanionUnit>()) unit->SetTierBadge(drawnTier);
    if (resultPanel) resultPanel->SetActive(true);
    // Kept so that Collect can destroy the preview; what gets stored is drawnKind and drawnTier,
    // not this object.
    drawnPreview = companion;
}

// The free first draw costs nothing; a paid one is charged only now that a slot is sure to take the
// companion. Should the slot or the Gems have gone meanwhile, the companion waits and nothing is spent.
bool CharacterHatchPanel::ChargeDraw() {
    if (CharacterProgress::FirstFreeSlot() == 0) {
        core::MessageEvents::ShowNotice(core::NoticeKind::CompanionSlotsFull);
        return false;
    }
    // Must be read before Collect calls SetFirstDrawDone, or the free draw would be charged.
    if (!CharacterProgress::IsFirstDrawDone()) return true;
    if (!core::ShopGate::Covers(core::ShopKind::Gems, CharacterShopPanel::drawPrice)) return false;
    core::SaveStore::ChangeGems(0, CharacterShopPanel::drawPrice);
    return true;
}

void CharacterHatchPanel::Collect() {
    // A second press, or one before any reveal, has no companion to store.
    if (drawnKind == 0) {
        platform::Log::Info("CharacterHatchPanel: nothing revealed to collect");
        return;
    }
    // Nothing has changed up to here, so after a refusal the result panel and the rolled companion
    // remain and Collect can be pressed again.
    if (!ChargeDraw()) return;
    // Tells CharacterShopPanel that the hatch is over, which lets its Draw accept a new press.
    CharacterProgress::RaiseHatchPanelToggled(false);
    if (resultPanel) resultPanel->SetActive(false);
    if (hiddenWhileHatching) hiddenWhileHatching->SetActive(true);
    if (drawnPreview) platform::Destroy(drawnPreview.get());
    CharacterProgress::AddCompanion(drawnKind, drawnTier);
    // Cleared once the companion is stored, so a repeated press stops at the check above and
    // neither charges nor stores twice.
    drawnKind = 0;
    // Raised after AddCompanion, so listeners that read the list find the new companion in it.
    CharacterProgress::RaiseCompanionListChanged();
    CharacterProgress::SetFirstDrawDone();
    HatchSound(Texts::clickSound, 1.0f, 1.0f);
}

void CharacterHatchPanel::RegisterMethods(platform::MethodTable& table) {
    table.Method("Collect", &CharacterHatchPanel::Collect);
}

}  // namespace fern::ui
