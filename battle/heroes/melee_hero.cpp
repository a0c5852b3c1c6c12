/*
 * Runs the melee hero's turn as a chain driven by the skeleton animation. Attack and UseSkill mark
 * the hero as having acted, choose targets where needed and start an animation. The events inside
 * that animation then do the moving, hitting, fading and buffing, and its end closes the turn and
 * lets auto mode go on. The steps share enemyTargets, which must be filled before the hitting
 * events fire, and buffTurns, which decides whether a delayed extra strike follows.
 */
#include "battle/heroes/melee_hero.h"

#include "battle/enemies/enemy_unit.h"
#include "battle/heroes/hero_kind_sounds.h"
#include "battle/heroes/hero_names.h"
#include "battle/units/hero_roster.h"
#include "core/audio_hub.h"
#include "core/skill_data.h"
#include "core/skill_slot.h"
#include "platform/base/random.h"
#include "platform/physics2d/collider_2d.h"
#include "platform/tween/tweens.h"

namespace fern::battle {

using core::HitInfo;
using platform::EaseType;
using platform::GameObject;
using platform::Random;
using platform::Ref;
using platform::Tweens;
using platform::Vector3;

namespace {

constexpr HeroKindSounds kMeleeSounds{HeroNames::meleeHurtClip, 1.0f, 0.65f};
constexpr core::SkillSlot kPlunderSkill = core::SkillSlot::Skill2;
constexpr HitEffectKind kExtraStrikeEffect = HitEffectKind::Crush;
constexpr HitEffectKind kKillEffect = HitEffectKind::Smoke;
constexpr float kKillPitch = 0.56f;
constexpr float kTeleportVolume = 0.7f;
constexpr float kTeleportPitch = 2.0f;
constexpr float kFadeVolume = 0.28f;

void PlayMeleeSound(std::string_view clip, float volume, float pitch) {
    core::AudioHub::PlaySfx(clip, core::SfxVolume{volume}, core::SfxPitch{pitch}, false, 0.0f);
}

const platform::Collider2D* ColliderOf(const GameObject* object) {
    return object ? object->GetComponent<platform::Collider2D>() : nullptr;
}

}  // namespace

void MeleeHero::Attack() {
    // The base call marks the hero as having acted before the animation starts, so no second
    // command gets in while it plays. The damage comes later, at attackEvent.
    HeroUnit::Attack();
    PlayThenIdle(HeroNames::attackAnimation);
}

void MeleeHero::UseSkill(core::SkillSlot skill) {
    HeroUnit::UseSkill(skill);
    switch (skill) {
        case core::SkillSlot::Skill1:
            UseBuff();
            break;
        case core::SkillSlot::Skill2:
            // Replaces whatever the player aimed at, so the skill can be released on its icon
            // without a target.
            enemyTargets = FindEnemyTargets(true);
            PlayThenIdle(HeroNames::skill2Animation);
            break;
        case core::SkillSlot::Skill3:
            if (skeleton) skeleton->state().SetAnimation(0, HeroNames::skill3Animation, false);
            enemyTargets = FindEnemyTargets(true);
            if (skeleton) skeleton->state().AddAnimation(0, HeroNames::idleAnimation, true, 0.0f);
            break;
        default:
            SkipUnknownSkill(skill);
            break;
    }
}

// Auto mode does not buff again while the buff still has phases to run.
void MeleeHero::UseBuff() {
    // With buffTurns at 2 an automatic hero attacks instead; at 0 it casts again, although a
    // strike at 0 still earns the extra one. The counter changes only when Buff runs at
    // skill1Event, not here.
    if (buffTurns > 0 && roster && roster->autoMode) {
        Attack();
    } else {
        if (skeleton) skeleton->state().SetAnimation(0, HeroNames::skill1Animation, false);
        SpawnEffect(EffectKind::Strike, false, GetAnchorPoint());
    }
    if (skeleton) skeleton->state().AddAnimation(0, HeroNames::idleAnimation, true, 0.0f);
}

void MeleeHero::OnPlayerPhase() {
    HeroUnit::OnPlayerPhase();
    // A buff cast at 3 reads 2, 1 and 0 in the next three phases, and strikes there still get the
    // extra one. The fourth phase takes it to -1 and stops the particles. It keeps falling after
    // that until Buff sets it again.
    const int before = buffTurns;
    buffTurns -= 1;
    if (before <= 0 && buffParticles) buffParticles->Stop();
}

void MeleeHero::OnAnimationEnd(platform::AnimationState& state, int) {
    // Only the hero's one-shot actions close the turn; the end of any other animation, such as the
    // idle loop, is ignored. EndAction comes before ContinueAuto so this action is finished before
    // auto mode moves on.
    const std::string ending = state.ToString();
    if (ending == HeroNames::attackAnimation || ending == HeroNames::skill1Animation ||
        ending == HeroNames::skill2Animation) {
        EndAction();
        ContinueAuto();
    }
    if (ending == HeroNames::skill3Animation) {
        EndAction();
        ContinueAuto();
    }
}

// Every test runs on each event, in this order.
void MeleeHero::OnAnimationEvent(platform::AnimationState& state, int,
                                 const platform::AnimationEvent& event) {
    const std::string& name = event.ToString();
    if (name == HeroNames::advanceEvent) Dash();
    if (name == HeroNames::returnEvent)
        Tweens::To(transform(), backSeconds, "position", startPosition, {.ease = EaseType::EaseOutSine});
    if (name == HeroNames::attackEvent) Strike();
    if (name == HeroNames::soundEvent) HeroKindSounds::PlayStep();
    // The same event name serves several animations, so the playing animation decides whether the
    // hero also jumps behind the target.
    if (name == HeroNames::effectEvent) Teleport(state.ToString() == HeroNames::skill3Animation);
    if (name == HeroNames::skill1Event) Buff();
    if (name == HeroNames::plunderEvent) Plunder();
    if (name == HeroNames::fadeEvent) Fade();
    if (name == HeroNames::assassinateEvent) Assassinate();
    if (name == HeroNames::reappearEvent) Reappear();
}

// The dash lands with a step; with no target left there is nowhere to run to.
void MeleeHero::Dash() {
    const platform::Collider2D* target = ColliderOf(FirstEnemyTarget());
    if (!target) return;
    // The goal is the lower left corner of the target's bounds, so the hero stops at its edge and
    // not inside it. The callback captures nothing and so does not depend on the hero still being
    // there.
    Tweens::To(transform(), dashSeconds, "position", target->bounds().min(),
               {.ease = EaseType::EaseOutSine, .onComplete = [] { HeroKindSounds::PlayStep(); }});
}

void MeleeHero::Strike() {
    HitEnemyTargets();
    // Zero still counts as buffed, matching the countdown in OnPlayerPhase.
    if (buffTurns >= 0) StartExtraStrike();
    PlayMeleeSound(HeroNames::bladeHitClip, 1.0f, 1.0f);
    AddRage(false, 0);
}

void MeleeHero::Teleport(bool behindTarget) {
    ResetRage();
    if (behindTarget) PlaceBehindTarget();
    SpawnEffect(EffectKind::Strike, false, GetAnchorPoint());
    PlayMeleeSound(HeroNames::teleportClip, kTeleportVolume, kTeleportPitch);
}

void MeleeHero::PlaceBehindTarget() {
    if (skeleton) {
        // Fade may have taken the hero to alpha 0, so it is made visible again and mirrored. This
        // happens before the target is looked up, so the hero does not stay invisible when no
        // target is left.
        skeleton->skeleton().a = 1.0f;
        skeleton->skeleton().flipX = true;
    }
    const platform::Collider2D* target = ColliderOf(FirstEnemyTarget());
    if (!target) return;
    const platform::Collider2D* own = Collider();
    const float halfWidth = own ? own->bounds().size().x * 0.5f : 0.0f;
    const platform::Bounds bounds = target->bounds();
    // Places the hero just past the right edge, at the target's foot. With a right edge at 4 and
    // an own width of 2, x becomes 5.
    transform()->SetPosition({bounds.max().x + halfWidth, bounds.min().y, bounds.min().z});
}

void MeleeHero::Buff() {
    if (buffParticles) buffParticles->Play();
    buffTurns = buffPhases;
    PlayMeleeSound(HeroNames::buffClip, 1.0f, 1.0f);
    ResetRage();
}

void MeleeHero::Plunder() {
    HitInfo hit = stats->RollSkill(kPlunderSkill);
    PlayMeleeSound(HeroNames::bladeHitClip, 1.0f, 1.0f);
    const int level = core::SkillData(heroType, kPlunderSkill).level;
    // The loop walks a copy, so a hit that changes enemyTargets cannot upset it.
    const std::vector<Ref<GameObject>> struck = enemyTargets;
    for (const Ref<GameObject>& target : struck) {
        auto* enemy = target ? target->GetComponent<EnemyUnit>() : nullptr;
        if (!enemy) continue;
        enemy->ReceiveHit(hit);
        // The upper bound grows with the skill's level: level 3 passes 1 and 5. Each target gets
        // its own draw, while the hit record is rolled once and shared.
        enemy->DropCoins(Random::Range(1, level + 2));
    }
    if (buffTurns >= 0) StartExtraStrike();
}

void MeleeHero::Fade() {
    if (skeleton) Tweens::To(skeleton.get(), fadeSeconds, "alpha", 0.0f);
    PlayMeleeSound(HeroNames::fadeClip, kFadeVolume, 1.0f);
}

float MeleeHero::KillThreshold(int agility) {
    // The division is between integers, so the chance moves in whole steps: agility 100 gives 33,
    // 149 gives 49, and 150 or more gives 50.
    return agility >= cappedAgility ? cappedKillChance : static_cast<float>(agility / 3);
}

void MeleeHero::Assassinate() {
    const float threshold = KillThreshold(stats->agility);
    // One roll decides for all targets: with a threshold of 33, a roll of 20 kills and a roll of
    // 60 deals the normal hit of the third skill.
    const float roll = Random::Range(0.0f, 100.0f);
    if (roll <= threshold) {
        HitInfo hit = stats->RollPhysical();
        hit.instantKill = true;
        hit.effect = kKillEffect;
        HitTargetsWith(hit);
        PlayMeleeSound(HeroNames::bladeHitClip, 1.0f, kKillPitch);
    } else {
        HitInfo hit = stats->RollSkill(core::SkillSlot::Skill3);
        HitTargetsWith(hit);
    }
}

void MeleeHero::Reappear() {
    if (skeleton) {
        // Undoes the mirroring and fading of the assassination, then puts the hero back at once,
        // without a tween.
        skeleton->skeleton().flipX = false;
        skeleton->skeleton().a = 1.0f;
    }
    transform()->SetPosition(startPosition);
}

// One record for every target, as it stands after each target took it.
void MeleeHero::HitTargetsWith(HitInfo& hit) {
    const std::vector<Ref<GameObject>> struck = enemyTargets;
    for (const Ref<GameObject>& target : struck)
        if (auto* enemy = target ? target->GetComponent<EnemyUnit>() : nullptr) enemy->ReceiveHit(hit);
}

void MeleeHero::StartExtraStrike() {
    StartCoroutine(StrikeRoutine());
}

platform::Routine MeleeHero::StrikeRoutine() {
    co_await platform::WaitForSeconds(extraStrikeDelay);
    // The damage is rolled after the wait, and HitTargetsWith reads enemyTargets at that moment,
    // so a target gone by then is skipped.
    HitInfo hit = stats->RollSkill(core::SkillSlot::Skill1);
    hit.effect = kExtraStrikeEffect;
    HitTargetsWith(hit);
}

void MeleeHero::ApplyDamage(HitInfo& hit) {
    // The base goes first, so the hurt sound is chosen from the record as the damage step left it.
    HeroUnit::ApplyDamage(hit);
    kMeleeSounds.PlayHurt(hit, *stats);
}

}  // namespace fern::battle
