#pragma once

#include <functional>

#include "battle/effects/damage_number.h"
#include "battle/effects/effect_kinds.h"
#include "core/hit_info.h"
#include "platform/base/math.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"
#include "platform/sprite/tk2d_text_mesh.h"
#include "platform/time/routine.h"

namespace fern::battle {

// The battle's one effect factory: effect prefabs with their sounds, hit effects, floating numbers,
// projectiles that call back on arrival, status, stun and target markers and the sweeping hit object.
class EffectSpawner : public platform::Behaviour {
public:
    static constexpr float effectLifetime = 2.0f;
    static constexpr float flightSeconds = 0.3f;
    static constexpr float refreshedTurns = 3.0f;

    platform::Ref<DamageNumber> hitNumberPrefab;
    platform::Ref<platform::Tk2dTextMesh> rewardNumberPrefab;
    platform::Ref<platform::Tk2dTextMesh> tokenRewardNumberPrefab;
    platform::Ref<platform::GameObject> statusEffectPrefab;
    platform::Ref<platform::GameObject> stunMarkerPrefab;

    // The spawner of the battle scene, found by its object's name; none (and a log line) without one.
    static EffectSpawner* Find();

    void SpawnEffect(EffectKind kind, bool attach, platform::GameObject* parent, platform::Vector3 position);
    void ShowHitNumber(const core::HitInfo& hit, platform::Vector3 position);
    void SpawnHitEffect(HitEffectKind kind, platform::Vector3 position);
    void ShowRewardNumber(int amount, platform::Vector3 position, float rise);
    // For the caller to start as its own coroutine: the hit lands in the callback when the shot arrives. A
    // missing prefab ends it at once and the callback never runs.
    static platform::Routine ProjectileRoutine(ProjectileKind kind, std::function<void()> callback,
                                               bool faceTarget, platform::Vector3 from, platform::Vector3 to);
    void ApplyStatusEffect(StatusKind kind, platform::Transform* target);
    void AttachStunEffect(platform::Transform* target, platform::Vector3 position);
    void SpawnHitObject(HitObjectKind kind, const core::HitInfo& hit);
    static void AttachTargetMarker(platform::Transform* target, platform::Color colour, float size,
                                   platform::Vector3 position);

private:
    void RefreshOrAddStatus(StatusKind kind, platform::Transform* target, platform::Transform* body);
    void AddStatus(StatusKind kind, platform::Transform* target, platform::Transform* body);
    static void PlayRewardFade(platform::Tk2dTextMesh* number, platform::Vector3 position, float rise);
};

}  // namespace fern::battle
