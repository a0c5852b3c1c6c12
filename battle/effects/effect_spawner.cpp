/*
 * Builds the battle's visual effects from prefabs and plays their sounds. A prefab comes either
 * from a resource name joined from a prefix and the kind's name or from one of the prefab fields;
 * its copy is then given a timed destruction or hung on a unit. Copies hung on a unit are named
 * after their kind or role, and RefreshOrAddStatus relies on that name to find a running status. A
 * missing prefab is skipped, so the visual is simply left out.
 */
#include "battle/effects/effect_spawner.h"

#include <string>

#include "battle/effects/particle_tint.h"
#include "battle/effects/self_destruct_timer.h"
#include "battle/enemies/hit_tween_object.h"
#include "battle/units/battle_names.h"
#include "core/audio_hub.h"
#include "core/game_state.h"
#include "core/stage_mode.h"
#include "platform/base/enum_names.h"
#include "platform/base/log.h"
#include "platform/objects/engine.h"
#include "platform/objects/resources.h"
#include "platform/physics2d/collider_2d.h"
#include "platform/text/number_format.h"
#include "platform/tween/tweens.h"

namespace fern::battle {

using platform::EaseType;
using platform::GameObject;
using platform::Quaternion;
using platform::Transform;
using platform::Vector3;

namespace {

constexpr float kRewardRiseSeconds = 0.4f;
constexpr float kRewardHoldSeconds = 1.6f;
// Rise 0.4 plus hold 1.6, so the child text starts fading together with the number itself; change
// the three together.
constexpr float kRewardFadeAt = 2.0f;
constexpr float kRewardFadeSeconds = 1.0f;
constexpr float kRewardLifetime = 2.5f;
constexpr float kStunPopSeconds = 0.2f;
constexpr float kMarkerVolume = 0.5f;
constexpr float kMarkerPitch = 1.5f;

void Play(const std::optional<EffectSound>& sound) {
    if (sound)
        core::AudioHub::PlaySfx(sound->clip, core::SfxVolume{sound->volume}, core::SfxPitch{sound->pitch},
                                false, 0.0f);
}

// The enumerator's name is part of the resource name: Heal loads the prefix followed by Heal.
// Callers check the result for null.
GameObject* LoadNamed(std::string_view prefix, std::string_view name) {
    return platform::Resources::LoadPrefab(std::string(prefix) + std::string(name));
}

// The first text mesh below the number's own object.
platform::Tk2dTextMesh* ChildText(const platform::Tk2dTextMesh& number) {
    // The search starts at the children, so the number's own mesh is not the one returned.
    for (Transform* child : number.transform()->children())
        if (auto* found = child->gameObject()->GetComponentInChildren<platform::Tk2dTextMesh>(true))
            return found;
    return nullptr;
}

Vector3 ColliderCentre(const Transform& target, float z) {
    const auto* collider = target.gameObject()->GetComponent<platform::Collider2D>();
    // Without a collider the target's own position serves; either way the depth is the caller's.
    const Vector3 centre = collider ? collider->bounds().center : target.position();
    return {centre.x, centre.y, z};
}

}  // namespace

EffectSpawner* EffectSpawner::Find() {
    GameObject* object = GameObject::Find(BattleNames::effectSpawnerObject);
    EffectSpawner* spawner = object ? object->GetComponent<EffectSpawner>() : nullptr;
    if (!spawner) platform::Log::Warning("EffectSpawner: the battle scene has no effect spawner");
    return spawner;
}

void EffectSpawner::SpawnEffect(EffectKind kind, bool attach, GameObject* parent, Vector3 position) {
    if (GameObject* prefab = LoadNamed(BattleNames::effectPrefix, platform::EnumName(kind))) {
        GameObject* copy = platform::Instantiate(prefab, position, Quaternion::identity());
        // Attached copies get no timed destruction here; asking to attach with a null parent falls
        // back to the 2 s lifetime.
        if (attach && parent) {
            copy->transform()->SetParent(parent->transform(), true);
            copy->SetName(std::string(platform::EnumName(kind)));
        } else {
            platform::Destroy(copy, effectLifetime);
        }
    }
    // Outside the prefab test, so the sound plays even when no prefab was found; SpawnHitEffect
    // returns before its sound instead.
    Play(EffectKindSound(kind));
}

void EffectSpawner::ShowHitNumber(const core::HitInfo& hit, Vector3 position) {
    if (hitNumberPrefab) {
        GameObject* copy =
            platform::Instantiate(hitNumberPrefab->gameObject(), position, Quaternion::identity());
        if (auto* number = copy->GetComponent<DamageNumber>()) number->Show(hit);
    } else {
        platform::Log::Warning("EffectSpawner: no hit number prefab");
    }
    // Depends on the kind alone: a heal of 0, whose number reads as a miss, still gets the effect,
    // and so does a heal shown without a number prefab.
    if (hit.kind == core::HitInfo::healKind) SpawnEffect(EffectKind::Heal, false, nullptr, position);
}

void EffectSpawner::SpawnHitEffect(HitEffectKind kind, Vector3 position) {
    GameObject* prefab = LoadNamed(BattleNames::hitEffectPrefix, platform::EnumName(kind));
    if (!prefab) return;
    platform::Destroy(platform::Instantiate(prefab, position, Quaternion::identity()), effectLifetime);
    Play(HitEffectKindSound(kind));
}

void EffectSpawner::ShowRewardNumber(int amount, Vector3 position, float rise) {
    // A current stage has to be set by now, as its mode chooses between the two prefabs.
    const bool tokenStage = core::GameState::currentStage->mode == core::StageMode::Token;
    const platform::Ref<platform::Tk2dTextMesh>& prefab =
        tokenStage ? tokenRewardNumberPrefab : rewardNumberPrefab;
    if (!prefab) {
        platform::Log::Warning("EffectSpawner: no reward number prefab");
        return;
    }
    GameObject* copy = platform::Instantiate(prefab->gameObject(), position, Quaternion::identity());
    auto* number = copy->GetComponent<platform::Tk2dTextMesh>();
    number->SetText(std::string(BattleNames::plusPrefix) +
                    platform::NumberFormat::Format(amount, BattleNames::numberFormat));
    PlayRewardFade(number, position, rise);
    platform::Destroy(copy, kRewardLifetime);
}

void EffectSpawner::PlayRewardFade(platform::Tk2dTextMesh* number, Vector3 position, float rise) {
    platform::TweenSequence sequence;
    sequence.Append(number->transform(), kRewardRiseSeconds, "position", position + Vector3{0.0f, rise, 0.0f},
                    {.ease = EaseType::EaseInQuad});
    sequence.AppendInterval(kRewardHoldSeconds);
    sequence.Append(number, kRewardFadeSeconds, "alpha", 0.0f);
    if (platform::Tk2dTextMesh* child = ChildText(*number)) {
        // The child is tweened to the number's colour with zero alpha, so its own colour drifts to
        // the number's while it fades.
        platform::Color faded = number->color();
        faded.a = 0.0f;
        sequence.Insert(kRewardFadeAt, child, kRewardFadeSeconds, "color", faded);
    }
    platform::Tweens::Start(std::move(sequence));
}

platform::Routine EffectSpawner::ProjectileRoutine(ProjectileKind kind, std::function<void()> callback,
                                                   bool faceTarget, Vector3 from, Vector3 to) {
    GameObject* prefab = LoadNamed(BattleNames::effectPrefix, platform::EnumName(kind));
    if (!prefab) co_return;
    Play(ProjectileLaunchSound(kind));
    // The Ref lets the last line see whether the shot was already destroyed during the flight or
    // by the callback.
    platform::Ref<GameObject> shot = platform::Instantiate(prefab, from, prefab->transform()->rotation());
    if (faceTarget) shot->transform()->LookAt(to);
    platform::Tweens::To(shot->transform(), flightSeconds, "position", to);
    // Waits as long as the tween takes, so the callback runs as the shot reaches its goal, 0.3 s
    // after launch whatever the distance.
    co_await platform::WaitForSeconds(flightSeconds);
    if (callback) callback();
    if (shot) platform::Destroy(shot.get());
}

void EffectSpawner::ApplyStatusEffect(StatusKind kind, Transform* target) {
    Transform* body = target ? target->Find(BattleNames::bodyChild) : nullptr;
    if (!body) {
        platform::Log::Warning("EffectSpawner: the status target has no body; no status applied");
        return;
    }
    RefreshOrAddStatus(kind, target, body);
    // Heard for a refresh as well as for a new marker.
    Play(StatusKindSound(kind));
}

void EffectSpawner::RefreshOrAddStatus(StatusKind kind, Transform* target, Transform* body) {
    Transform* existing = body->Find(platform::EnumName(kind));
    auto* timer = existing ? existing->gameObject()->GetComponent<battle::SelfDestructTimer>() : nullptr;
    // A running status is set back to 3 turns, not added to: 1 left becomes 3, not 4. At 0 or
    // below the marker counts as spent and a new one is added.
    if (timer && timer->turnsLeft > 0.0f) {
        timer->turnsLeft = refreshedTurns;
        return;
    }
    AddStatus(kind, target, body);
}

void EffectSpawner::AddStatus(StatusKind kind, Transform* target, Transform* body) {
    if (!statusEffectPrefab) {
        platform::Log::Warning("EffectSpawner: no status marker prefab");
        return;
    }
    GameObject* marker = platform::Instantiate(
        statusEffectPrefab.get(), ColliderCentre(*target, body->position().z), Quaternion::identity());
    // Only the kind is handed over here; refreshedTurns applies to refreshes alone.
    if (auto* timer = marker->GetComponent<battle::SelfDestructTimer>()) timer->kind = static_cast<int>(kind);
    marker->transform()->SetParent(body, true);
    // RefreshOrAddStatus looks for this name, so a marker under another name would be stacked
    // rather than refreshed.
    marker->SetName(std::string(platform::EnumName(kind)));
}

void EffectSpawner::AttachStunEffect(Transform* target, Vector3 position) {
    if (!stunMarkerPrefab) {
        platform::Log::Warning("EffectSpawner: no stun marker prefab");
        return;
    }
    GameObject* marker = platform::Instantiate(stunMarkerPrefab.get(), position, Quaternion::identity());
    // Starts at nothing and grows to full size, passing it briefly, as EaseOutBack overshoots
    // before it settles.
    marker->transform()->SetLocalScale(Vector3::zero());
    marker->transform()->SetParent(target, true);
    marker->SetName(std::string(BattleNames::stunMarkerChild));
    platform::Tweens::To(marker->transform(), kStunPopSeconds, "localScale", Vector3::one(),
                         {.ease = EaseType::EaseOutBack});
}

void EffectSpawner::SpawnHitObject(HitObjectKind kind, const core::HitInfo& hit) {
    GameObject* prefab = LoadNamed(BattleNames::effectPrefix, platform::EnumName(kind));
    if (!prefab) return;
    // Created without a position or a scheduled destruction; the hit is all that Launch is given.
    GameObject* copy = platform::Instantiate(prefab);
    if (auto* sweep = copy->GetComponent<HitTweenObject>()) sweep->Launch(hit);
}

void EffectSpawner::AttachTargetMarker(Transform* target, platform::Color colour, float size,
                                       Vector3 position) {
    GameObject* prefab = platform::Resources::LoadPrefab(BattleNames::targetMarkerPrefab);
    // Tested before the sound, so a marker that cannot be shown is not heard either.
    if (!prefab || !target) return;
    core::AudioHub::PlaySfx(BattleNames::markerClip, core::SfxVolume{kMarkerVolume},
                            core::SfxPitch{kMarkerPitch}, false, 0.0f);
    GameObject* marker = platform::Instantiate(prefab);
    marker->transform()->SetPosition(position);
    marker->transform()->SetParent(target, true);
    // A prefab without a ParticleTint keeps its own colour and size.
    if (auto* tint = marker->GetComponent<ParticleTint>()) tint->Apply(colour, size);
    marker->SetName(std::string(BattleNames::targetMarkerChild));
}

}  // namespace fern::battle
