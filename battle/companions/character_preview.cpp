/*
 * Spawns the prefab of the companion chosen for battle under this object, and replaces it when the
 * hero panel opens or the companion panel closes. Each spawn reads the chosen kind and grade anew
 * from CharacterProgress, so a respawn picks up a changed choice. The spawned object is a child,
 * so the tween that moves this transform on stage clear carries it along. Handlers are attached in
 * OnEnable and removed in OnDisable.
 */
#include "battle/companions/character_preview.h"

#include <string>

#include "battle/companions/companion_unit.h"
#include "battle/units/battle_names.h"
#include "core/character_progress.h"
#include "core/companion_kind.h"
#include "core/event_hub.h"
#include "core/game_events.h"
#include "core/keys.h"
#include "platform/base/enum_names.h"
#include "platform/objects/engine.h"
#include "platform/objects/resources.h"
#include "platform/objects/scene_manager.h"
#include "platform/tween/tweens.h"

namespace fern::battle {

using core::CharacterProgress;

void CharacterPreview::Start() {
    // Only this first spawn is tied to the battle scene; the panel handlers respawn in whatever
    // scene they run.
    if (platform::SceneManager::GetActiveSceneName() != core::Keys::battleSceneName) return;
    // A bonus left from an earlier battle, or from a preview elsewhere, must not carry into this one.
    CharacterProgress::CompanionXpBonus::Reset();
    Spawn();
}

void CharacterPreview::OnEnable() {
    core::GameEvents::StageClearStep.Add(this, &CharacterPreview::OnStageClearStep);
    core::EventHub::HeroPanelToggled.Add(this, &CharacterPreview::OnHeroPanelToggled);
    CharacterProgress::CompanionPanelToggled.Add(this, &CharacterPreview::OnCompanionPanelToggled);
}

void CharacterPreview::OnDisable() {
    core::GameEvents::StageClearStep.Remove(this, &CharacterPreview::OnStageClearStep);
    core::EventHub::HeroPanelToggled.Remove(this, &CharacterPreview::OnHeroPanelToggled);
    CharacterProgress::CompanionPanelToggled.Remove(this, &CharacterPreview::OnCompanionPanelToggled);
}

void CharacterPreview::Spawn() {
    const int kind = CharacterProgress::GetBattleKind();
    if (kind == 0) return;
    // The enum entry's name is part of the prefab's name, so renaming a CompanionKind entry means
    // renaming its prefab too.
    const std::string name = std::string(BattleNames::companionPrefix) +
                             std::string(platform::EnumName(static_cast<core::CompanionKind>(kind)));
    platform::GameObject* prefab = platform::Resources::LoadPrefab(name);
    if (!prefab) return;
    platform::GameObject* companion =
        platform::Instantiate(prefab, transform()->position(), platform::Quaternion::identity());
    if (auto* unit = companion->GetComponent<CompanionUnit>())
        unit->SetTierBadge(static_cast<int>(CharacterProgress::GetBattleGrade()));
    companion->transform()->SetParent(transform(), true);
    preview = companion;
}

void CharacterPreview::Respawn() {
    if (preview) platform::Destroy(preview.get());
    Spawn();
}

void CharacterPreview::OnStageClearStep(core::ClearStep step) {
    if (step != core::ClearStep::ProgressSaved || !victorySpot) return;
    // With the spot at y 1 the tween ends at y -1 after half a second.
    platform::Tweens::To(transform(), victorySeconds, "position",
                         victorySpot->position() + platform::Vector3{0.0f, -victoryDrop, 0.0f},
                         {.ease = platform::EaseType::EaseInSine});
}

void CharacterPreview::OnHeroPanelToggled(bool shown) {
    if (shown) Respawn();
}

// The companion hears the same event and destroys itself when the panel closes, so a new one is
// needed here.
void CharacterPreview::OnCompanionPanelToggled(bool shown) {
    if (!shown) Respawn();
}

}  // namespace fern::battle
