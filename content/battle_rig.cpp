/*
 * Adds two separate pieces to a battle scene: an effect spawner whose prefab fields are filled
 * from the resources, and an aim line with its sprite on a child object. Neither needs the other,
 * but the aim line takes its size from the loaded content data.
 */
#include "content/battle_rig.h"

#include <string>
#include <string_view>

#include "battle/effects/damage_number.h"
#include "battle/effects/effect_spawner.h"
#include "battle/heroes/aim_line.h"
#include "battle/units/battle_names.h"
#include "content/content_data.h"
#include "content/effect_prefabs.h"
#include "platform/objects/game_object.h"
#include "platform/objects/resources.h"
#include "platform/sprite/tk2d_sliced_sprite.h"
#include "platform/sprite/tk2d_text_mesh.h"

namespace fern::content {

using platform::GameObject;
using platform::Resources;

namespace {

// Gives null when the prefab is not found, or when it has no such component. The pointer leads to
// the component on the prefab itself, not on a copy in the scene.
template <class T>
T* RigPrefabComponent(std::string_view name) {
    GameObject* prefab = Resources::LoadPrefab(name);
    return prefab ? prefab->GetComponent<T>() : nullptr;
}

}  // namespace

void BattleRig::AddEffectSpawner() {
    auto* spawner = GameObject::Create(std::string(battle::BattleNames::effectSpawnerObject))
                        ->AddComponent<battle::EffectSpawner>();
    spawner->hitNumberPrefab = RigPrefabComponent<battle::DamageNumber>(EffectPrefabs::hitNumber);
    spawner->rewardNumberPrefab = RigPrefabComponent<platform::Tk2dTextMesh>(EffectPrefabs::rewardNumber);
    spawner->tokenRewardNumberPrefab =
        RigPrefabComponent<platform::Tk2dTextMesh>(EffectPrefabs::tokenRewardNumber);
    spawner->statusEffectPrefab = Resources::LoadPrefab(EffectPrefabs::statusMarker);
    spawner->stunMarkerPrefab = Resources::LoadPrefab(EffectPrefabs::stunMarker);
}

void BattleRig::AddAimLine() {
    GameObject* line = GameObject::Create("AimLine");
    GameObject* graphic = GameObject::Create("Line");
    graphic->transform()->SetParent(line->transform(), false);
    graphic->AddComponent<platform::Tk2dSlicedSprite>()->SetDimensions(
        ContentData::Current().battleHud.aimLineSize);
    line->AddComponent<battle::AimLine>();
    // The zero scale hides the child sprite too, while its dimensions stay as set above.
    line->transform()->SetLocalScale(platform::Vector3::zero());
}

}  // namespace fern::content
