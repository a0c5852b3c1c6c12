/*
 * Plays this hero's actions on two tracks that run side by side. Routines move the hero, start the
 * animations, wait fixed times and finish with EndAction, while the skeleton's events, received in
 * OnAreaEvent, deal the damage and drive the glows and sounds. The two sides meet in enemyTargets
 * and chosenSkill, which must be set before the hitting event arrives. A change to an animation's
 * length or to a wait therefore has to keep the events ahead of the action's end.
 */
#include "battle/heroes/area_hero.h"

#include <string>

#include "battle/effects/camera_shaker.h"
#include "battle/effects/particles.h"
#include "battle/enemies/enemy_unit.h"
#include "battle/heroes/hero_kind_sounds.h"
#include "battle/heroes/hero_names.h"
#include "core/audio_hub.h"
#include "core/skill_slot.h"
#include "platform/base/application.h"
#include "platform/physics2d/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/tween/tweens.h"

namespace fern::battle {

using core::HitInfo;
using platform::EaseType;
using platform::GameObject;
using platform::Ref;
using platform::Tweens;
using platform::Vector3;

namespace {

constexpr HeroKindSounds kSounds{HeroNames::areaHurtClip, 1.2f, 1.0f};
constexpr int kArmourStatus = 1;
constexpr HitEffectKind kGroundEffect = HitEffectKind::Ground;
constexpr float kHitPitch = 0.8f;
constexpr float kStrikePitch = 0.7f;
constexpr float kSwingVolume = 0.8f;
constexpr float kSwingPitch = 1.6f;
constexpr float kStrikeSwingPitch = 1.3f;
// The sweep runs to half way between the centre and the screen's right edge.
constexpr float kSweepShare = -0.5f;

void PlaySound(std::string_view clip, float volume, float pitch) {
    core::AudioHub::PlaySfx(clip, core::SfxVolume{volume}, core::SfxPitch{pitch}, false, 0.0f);
}

}  // namespace

void AreaHero::Setup() {
    HeroUnit::Setup();
    if (skeleton) skeleton->state().Event.Add(this, &AreaHero::OnAreaEvent);
}

void AreaHero::Attack() {
    StartCoroutine(AttackRoutine());
    HeroUnit::Attack();
}

void AreaHero::Support() {
    HeroUnit::Support();
    StartCoroutine(SupportRoutine());
}

void AreaHero::UseSkill(core::SkillSlot skill) {
    HeroUnit::UseSkill(skill);
    switch (skill) {
        case core::SkillSlot::Skill1:
            StartCoroutine(SkillRoutine());
            break;
        case core::SkillSlot::Skill2:
            StartCoroutine(RallyRoutine());
            break;
        case core::SkillSlot::Skill3:
            StartCoroutine(SweepRoutine());
            break;
        default:
            // No routine starts for such a skill, so none of the routines here would end the
            // action.
            SkipUnknownSkill(skill);
            break;
    }
}

platform::Routine AreaHero::AttackRoutine() {
    RunTo(TargetCorner());
    PlayAdvanceThen(HeroNames::attackAnimation);
    co_await platform::WaitForSeconds(attackHoldSeconds);
    ContinueAuto();
    RunBack();
    co_await platform::WaitForSeconds(backSeconds);
    // Idle first: handing the turn on can start this hero's next action at once, when every enemy ends
    // its turn without playing anything.
    if (skeleton) skeleton->state().SetAnimation(0, HeroNames::idleAnimation, true);
    EndAction();
}

// On an empty field the skill does nothing, but the action still ends: a phase opened between two waves
// (a companion's last blow) would otherwise leave the hero listed as busy for the rest of the battle.
platform::Routine AreaHero::SkillRoutine() {
    // Chosen before the run, because TargetCorner needs the first target to know where to go.
    enemyTargets = FindEnemyTargets(true);
    if (enemyTargets.empty()) {
        EndAction();
        co_return;
    }
    RunTo(TargetCorner());
    PlayAdvanceThen(HeroNames::skill1Animation);
    // Covers the 0.5 second dash; the next wait is the 1.6 seconds spent at the target, so the way
    // back starts after 2.1 seconds. The damage falls in StrikeOnEvent, which also resets the
    // rage.
    co_await platform::WaitForSeconds(skillWindUpSeconds);
    co_await platform::WaitForSeconds(skillHoldSeconds);
    RunBack();
    co_await platform::WaitForSeconds(backSeconds);
    if (skeleton) skeleton->state().SetAnimation(0, HeroNames::idleAnimation, true);
    ContinueAuto();
    EndAction();
}

platform::Routine AreaHero::SweepRoutine() {
    const platform::Camera* camera = platform::Camera::main();
    const Vector3 corner =
        camera ? camera->ScreenToWorldPoint({static_cast<float>(platform::Screen::width()),
                                             static_cast<float>(platform::Screen::height()), 0.0f})
               : Vector3::zero();
    // Comes to half of corner.x: a right edge at x = 12 gives 6. This is the half-way point as
    // long as the camera is centred on x = 0. Without a camera the hero runs to x = 0.
    const float x = corner.x + corner.x * kSweepShare;
    const Vector3 here = transform()->position();
    RunTo({x, here.y, here.z});
    PlayAdvanceThen(HeroNames::skill3Animation);
    // HitOnEvent reads this list when the animation's attack event arrives, so it is filled before
    // the wait. An empty field needs no early exit: the loop there finds nobody and the action
    // ends as usual.
    enemyTargets = FindEnemyTargets(false);
    // Done here because HitOnEvent leaves the rage alone during the sweep.
    ResetRage();
    co_await platform::WaitForSeconds(sweepHoldSeconds);
    ContinueAuto();
    RunBack();
    co_await platform::WaitForSeconds(backSeconds);
    if (skeleton) skeleton->state().SetAnimation(0, HeroNames::idleAnimation, true);
    EndAction();
}

platform::Routine AreaHero::SupportRoutine() {
    StartRally();
    co_await platform::WaitForSeconds(rallySeconds);
    SpawnEffectOnAllies(kArmourStatus);
    EndAction();
}

// The same cast as the support's, with three additions: the allies are replaced by all heroes, the
// rage is reset and ContinueAuto is called. SupportRoutine does not fill allyTargets itself.
platform::Routine AreaHero::RallyRoutine() {
    allyTargets = FindAllHeroes();
    StartRally();
    co_await platform::WaitForSeconds(rallySeconds);
    SpawnEffectOnAllies(kArmourStatus);
    ResetRage();
    ContinueAuto();
    EndAction();
}

void AreaHero::StartRally() {
    PlayThenIdle(HeroNames::rallyAnimation);
    Particles::Play(castParticles);
}

// Returns at once; the dash runs on during the caller's wait, which must be long enough to contain
// it.
void AreaHero::RunTo(Vector3 point) {
    Tweens::To(transform(), dashSeconds, "position", point, {.ease = EaseType::EaseOutSine});
}

// Callers wait the same backSeconds afterwards, so the hero is home before the action ends. The
// return animation does not loop, which is why they set the idle themselves.
void AreaHero::RunBack() {
    if (skeleton) skeleton->state().SetAnimation(0, HeroNames::returnAnimation, false);
    Tweens::To(transform(), backSeconds, "position", startPosition, {.ease = EaseType::EaseOutSine});
}

// The first call replaces what track 0 plays and the second queues behind it. Neither loops, so
// the caller has to bring the idle back.
void AreaHero::PlayAdvanceThen(std::string_view animation) {
    if (!skeleton) return;
    skeleton->state().SetAnimation(0, HeroNames::advanceAnimation, false);
    skeleton->state().AddAnimation(0, animation, false, 0.0f);
}

Vector3 AreaHero::TargetCorner() const {
    const GameObject* target = FirstEnemyTarget();
    const auto* collider = target ? target->GetComponent<platform::Collider2D>() : nullptr;
    return collider ? collider->bounds().min() : transform()->position();
}

// Every test runs on each event, in this order.
void AreaHero::OnAreaEvent(platform::AnimationState& state, int, const platform::AnimationEvent& event) {
    const std::string& name = event.ToString();
    // Taken once before the handlers act, so it names what was playing when the event arrived,
    // even if a hit changes the animation.
    const std::string animation = state.ToString();
    if (name == HeroNames::attackEvent) HitOnEvent(animation);
    if (name == HeroNames::skill1Event) StrikeOnEvent();
    if (name == HeroNames::shakeEvent) ShakeOnEvent();
    if (name == HeroNames::shakeEndEvent) Particles::Stop(shakeGlow);
    if (name == HeroNames::effectEvent) SpawnEffect(EffectKind::Strike, false, GetAnchorPoint());
    if (name == HeroNames::chargeEvent) {
        Particles::Play(chargeGlow);
        PlaySound(HeroNames::areaChargeClip, 1.0f, 1.0f);
    }
    if (name == HeroNames::soundEvent) HeroKindSounds::PlayStep();
}

// Each target still there takes its own roll: the sweep's skill roll, else a plain one.
void AreaHero::HitOnEvent(const std::string& animation) {
    const bool attacking = animation == HeroNames::attackAnimation;
    // Outside the loop, so a plain attack adds rage once for an event, however many targets it
    // strikes.
    if (attacking) AddRage(false, 0);
    // A copy, because a blow may fell an enemy and alter enemyTargets while the loop runs.
    const std::vector<Ref<GameObject>> struck = enemyTargets;
    for (const Ref<GameObject>& target : struck) {
        auto* enemy = target ? target->GetComponent<EnemyUnit>() : nullptr;
        if (!enemy) continue;
        // Rolled inside the loop because ReceiveHit writes into the record; what one enemy changes
        // does not reach the next.
        HitInfo hit =
            animation == HeroNames::skill3Animation ? stats->RollSkill(chosenSkill) : stats->RollPhysical();
        enemy->ReceiveHit(hit);
    }
    PlaySound(HeroNames::hammerHitClip, 1.0f, kHitPitch);
    if (attacking) PlaySound(HeroNames::swingClip, kSwingVolume, kSwingPitch);
}

// One record for every target, as it stands after each target took it.
void AreaHero::StrikeOnEvent() {
    Particles::Stop(chargeGlow);
    ResetRage();
    HitInfo hit = stats->RollSkill(chosenSkill);
    hit.effect = kGroundEffect;
    const std::vector<Ref<GameObject>> struck = enemyTargets;
    // The order of the targets matters here: what the first one changes in the record is what the
    // second one receives.
    for (const Ref<GameObject>& target : struck)
        if (auto* enemy = target ? target->GetComponent<EnemyUnit>() : nullptr) enemy->ReceiveHit(hit);
    PlaySound(HeroNames::hammerHitClip, 1.0f, kStrikePitch);
    PlaySound(HeroNames::swingClip, kSwingVolume, kStrikeSwingPitch);
    CameraShaker::ShakeSmall();
}

// The shake ends by itself after 1.8 seconds, while the glow is stopped separately by
// shakeEndEvent.
void AreaHero::ShakeOnEvent() {
    Tweens::Shake(transform(), shakeSeconds, "position", shakeOffset, shakeAmplitude, shakePeriod);
    Particles::Play(shakeGlow);
}

void AreaHero::ApplyDamage(HitInfo& hit) {
    HeroUnit::ApplyDamage(hit);
    // Comes after the base call, so the sound is picked from the record as the base left it.
    kSounds.PlayHurt(hit, *stats);
}

}  // namespace fern::battle
