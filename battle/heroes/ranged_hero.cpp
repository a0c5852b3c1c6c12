/*
 * Turns the hero's chosen action into animations, arrows and hits. An attack or skill call starts
 * an animation, and its keyed events later launch the shots, so damage follows the animation and
 * not the call. A projectile routine waits out the flight, delivers the hits and, on the closing
 * shot, ends the action. The leap skill divides this work: one routine moves the hero and ends the
 * action, while another, started by an event, shoots the volley. The routines share enemyTargets,
 * which has to be filled before a shot event arrives, or that event launches nothing.
 */
#include "battle/heroes/ranged_hero.h"

#include "battle/effects/particles.h"
#include "battle/enemies/enemy_unit.h"
#include "battle/heroes/hero_kind_sounds.h"
#include "battle/heroes/hero_names.h"
#include "core/audio_hub.h"
#include "core/skill_slot.h"
#include "platform/objects/engine.h"
#include "platform/physics2d/collider_2d.h"
#include "platform/tween/tweens.h"

namespace fern::battle {

using core::HitInfo;
using platform::EaseType;
using platform::GameObject;
using platform::Ref;
using platform::Tweens;
using platform::Vector3;

namespace {

constexpr HeroKindSounds kRangedSounds{HeroNames::rangedHurtClip, 1.2f, 1.0f};
constexpr float kShotDelay = 0.4f;
constexpr float kLeapShotDelay = 0.6f;
constexpr float kShotVolume = 0.75f;
constexpr float kShotPitch = 1.5f;
constexpr float kRangedHitPitch = 2.0f;
constexpr float kChargeSoundSeconds = 2.0f;
constexpr float kChargeVolume = 0.6f;
constexpr HitEffectKind kArrowEffect = HitEffectKind::Spark;
constexpr HitEffectKind kBigShotEffect = HitEffectKind::Impact;

}  // namespace

void RangedHero::Attack() {
    PlayThenIdle(HeroNames::attackAnimation);
    Particles::Play(attackParticles);
    StartCoroutine(DelayedSoundRoutine(kShotDelay));
    HeroUnit::Attack();
}

void RangedHero::UseSkill(core::SkillSlot skill) {
    HeroUnit::UseSkill(skill);
    // The first and third skills pick their targets right here; the second leaves that to
    // VolleyRoutine, when its event comes.
    switch (skill) {
        case core::SkillSlot::Skill1:
            UseAimedShot();
            break;
        case core::SkillSlot::Skill2:
            StartCoroutine(SkillRoutine());
            break;
        case core::SkillSlot::Skill3:
            UseBigShot();
            break;
        default:
            SkipUnknownSkill(skill);
            break;
    }
}

// On an empty field nothing is shot and the turn waits for the wave's end.
void RangedHero::UseAimedShot() {
    enemyTargets = FindEnemyTargets(true);
    if (enemyTargets.empty()) return;
    PlayThenIdle(HeroNames::skill1Animation);
    Particles::Play(chargeParticles);
    Particles::Play(attackParticles);
    StartCoroutine(DelayedSoundRoutine(kShotDelay));
    SpawnEffect(EffectKind::Strike, false, GetAnchorPoint());
}

void RangedHero::UseBigShot() {
    enemyTargets = FindEnemyTargets(true);
    SpawnEffect(EffectKind::Strike, false, GetAnchorPoint());
    PlayThenIdle(HeroNames::skill3Animation);
    core::AudioHub::PlaySfx(HeroNames::bowChargeClip, core::SfxVolume{kChargeVolume}, core::SfxPitch{1.0f},
                            true, kChargeSoundSeconds);
}

platform::Routine RangedHero::DelayedSoundRoutine(float delay) {
    // Runs beside the shot without holding it up: the sound is timed from the start of the action,
    // 0.4 s for a shot and 0.6 s for the leap, so it has to be retuned if an animation's event
    // moves.
    co_await platform::WaitForSeconds(delay);
    core::AudioHub::PlaySfx(HeroNames::shotClip, core::SfxVolume{kShotVolume}, core::SfxPitch{kShotPitch},
                            false, 0.0f);
}

void RangedHero::OnAnimationEvent(platform::AnimationState& state, int track,
                                  const platform::AnimationEvent& event) {
    HeroUnit::OnAnimationEvent(state, track, event);
    const std::string& name = event.ToString();
    const std::string animation = state.ToString();
    if (name == HeroNames::attackEvent) Shoot(event, animation);
    if (name == HeroNames::skill2Event) StartCoroutine(VolleyRoutine());
    if (name == HeroNames::skill3Event) {
        Shoot(event, animation);
        if (glowParticles) glowParticles->gameObject()->SetActive(false);
    }
    if (name == HeroNames::glowEvent) ShowGlow();
    if (name == HeroNames::soundEvent) HeroKindSounds::PlayStep();
}

void RangedHero::Shoot(const platform::AnimationEvent& event, const std::string& animation) {
    // The routine takes the name by value because it outlives this call, and the caller's string
    // is gone before the shot lands.
    if (!enemyTargets.empty()) StartCoroutine(ProjectileRoutine(event.intValue, animation));
}

void RangedHero::ShowGlow() {
    if (!glowParticles) return;
    glowParticles->gameObject()->SetActive(true);
    glowParticles->Play();
}

// A target gone before its shot leaves nothing to fly to: the hits and the end of the action still follow.
platform::Routine RangedHero::ProjectileRoutine(int value, std::string animation) {
    // The plain attack gets an empty name, which LaunchShot takes as no trail to play.
    const std::string_view trail = animation == HeroNames::skill1Animation   ? HeroNames::skill1TrailChild
                                   : animation == HeroNames::skill3Animation ? HeroNames::skill3TrailChild
                                                                             : std::string_view{};
    // One projectile flies to the first target, yet HitWithShot strikes the whole target list when
    // it arrives.
    const Ref<GameObject> shot = LaunchShot(FirstEnemyTarget(), trail, EaseType::EaseOutQuad);
    // Waits on the tween itself, so the hit keeps in step if shotSeconds changes. A null shot ends
    // the loop at once.
    while (shot && Tweens::IsTweening(shot->transform()))
        co_await platform::WaitForNextFrame{};
    HitWithShot(animation);
    // Reached once per shot, so an attack with two keyed shots calls AddRage twice.
    if (animation == HeroNames::attackAnimation) {
        AddRage(false, 0);
    } else {
        ResetRage();
    }
    // Removed before the pause, or the arrow would hang at the target for another half second.
    if (shot) platform::Destroy(shot.get());
    co_await platform::WaitForSeconds(afterShotSeconds);
    if (value == chargeEndShot) Particles::Stop(chargeParticles);
    // Earlier shots end without closing the action. With event values 0, 0, 1, three routines run
    // and the third alone hands over the turn; a value of 2 stops the charge particles but does
    // not close it. The third skill closes on its shot whatever the value.
    if (value == lastShot || animation == HeroNames::skill3Animation) {
        ContinueAuto();
        EndAction();
    }
}

GameObject* RangedHero::LaunchShot(const GameObject* target, std::string_view trail, EaseType ease) {
    // Callers must expect null here. A returned shot is theirs to destroy; nothing in this method
    // removes it.
    if (!target || !projectilePrefab) return nullptr;
    GameObject* shot =
        platform::Instantiate(projectilePrefab.get(), MuzzlePoint(), platform::Quaternion::identity());
    shot->transform()->LookAt(target->transform()->position());
    const auto* collider = target->GetComponent<platform::Collider2D>();
    // Flies to the middle of the body where there is a collider, since the transform's origin may
    // lie elsewhere.
    const Vector3 to = collider ? collider->bounds().center : target->transform()->position();
    Tweens::To(shot->transform(), shotSeconds, "position", to, {.ease = ease});
    if (platform::Transform* child = trail.empty() ? nullptr : shot->transform()->Find(trail))
        if (auto* particles = child->gameObject()->GetComponent<platform::ParticleSystem>())
            particles->Play();
    return shot;
}

void RangedHero::HitWithShot(const std::string& animation) {
    // Works on a copy, so the loop stays valid whatever a hit does to the member list. Targets
    // already gone are skipped.
    const std::vector<Ref<GameObject>> struck = enemyTargets;
    for (const Ref<GameObject>& target : struck) {
        auto* enemy = target ? target->GetComponent<EnemyUnit>() : nullptr;
        if (!enemy) continue;
        // Rolled inside the loop, so each enemy gets its own result.
        HitInfo hit = ShotRoll(animation);
        enemy->ReceiveHit(hit);
        core::AudioHub::PlaySfx(HeroNames::arrowHitClip, core::SfxVolume{1.0f},
                                core::SfxPitch{kRangedHitPitch}, false, 0.0f);
    }
}

HitInfo RangedHero::ShotRoll(const std::string& animation) {
    if (animation == HeroNames::skill1Animation) {
        HitInfo hit = stats->RollSkill(core::SkillSlot::Skill1);
        hit.effect = kArrowEffect;
        return hit;
    }
    if (animation == HeroNames::skill3Animation) {
        HitInfo hit = stats->RollSkill(core::SkillSlot::Skill3);
        hit.effect = kBigShotEffect;
        return hit;
    }
    // The plain attack ends up here, as does any animation name not matched above.
    HitInfo hit = stats->RollPhysical();
    hit.effect = kArrowEffect;
    return hit;
}

platform::Routine RangedHero::SkillRoutine() {
    Particles::Play(leapParticles);
    StartCoroutine(DelayedSoundRoutine(kLeapShotDelay));
    if (skeleton) {
        skeleton->state().SetAnimation(0, HeroNames::advanceAnimation, false);
        // Queued on the same track, so it follows the advance instead of replacing it.
        skeleton->state().AddAnimation(0, HeroNames::skill2Animation, false, 0.0f);
    }
    Tweens::To(transform(), leapSeconds, "position", leapPoint, {.ease = EaseType::EaseOutSine});
    // The leap takes the first 0.5 s of the 1.667 s hold, leaving about 1.17 s at the leap point.
    // With the 0.5 s return the action ends some 2.17 s after it began. Nothing here waits for the
    // volley, so its event has to come early enough in that time.
    co_await platform::WaitForSeconds(leapHoldSeconds);
    PlayThenIdle(HeroNames::returnAnimation);
    Tweens::To(transform(), leapBackSeconds, "position", startPosition, {.ease = EaseType::EaseInSine});
    co_await platform::WaitForSeconds(leapBackSeconds);
    ContinueAuto();
    EndAction();
}

platform::Routine RangedHero::VolleyRoutine() {
    ResetRage();
    enemyTargets = FindEnemyTargets(false);
    for (const Ref<GameObject>& target : enemyTargets)
        if (GameObject* shot = LaunchShot(target.get(), HeroNames::skill1TrailChild, EaseType::Linear))
            platform::Destroy(shot, volleyLifetime);
    // One wait serves all the arrows: they fly for 0.25 s and are removed at 0.3 s, which is when
    // the hits are dealt.
    co_await platform::WaitForSeconds(volleyLifetime);
    const std::vector<Ref<GameObject>> struck = enemyTargets;
    for (const Ref<GameObject>& target : struck) {
        auto* enemy = target ? target->GetComponent<EnemyUnit>() : nullptr;
        if (!enemy) continue;
        HitInfo hit = stats->RollSkill(chosenSkill);
        hit.effect = kArrowEffect;
        enemy->ReceiveHit(hit);
    }
}

void RangedHero::ApplyDamage(HitInfo& hit) {
    // The base comes first because it may change the hit, and the hurt sound is chosen from what
    // it leaves.
    HeroUnit::ApplyDamage(hit);
    kRangedSounds.PlayHurt(hit, *stats);
}

Vector3 RangedHero::MuzzlePoint() const {
    // Without a muzzle the shots leave from the hero's own position.
    return muzzle ? muzzle->position() : transform()->position();
}

}  // namespace fern::battle
