/*
 * Plays a magic hero's turn, with animation events driving each step. Attack, Support and UseSkill
 * start an animation; damage waits for the hit event, where OnHitEvent starts the routine that
 * matches the running animation. That routine flies a bolt, rolls hits against enemyTargets and,
 * except for the first skill, pauses briefly and ends the action itself. The first skill ends its
 * action from OnAnimationEnd, and a support ends there or at its end mark. Init has to come first,
 * because the rolls need stats and the bolts start from the muzzle it looks up.
 */
#include "battle/heroes/healer_hero.h"

#include <string>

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
using platform::GameObject;
using platform::Ref;
using platform::Vector3;

namespace {

// The two numbers are the pitches of the hurt voice: 1.5 if the hero survives the hit, 1.0 if it
// is down.
constexpr HeroKindSounds kHealerSounds{HeroNames::healerHurtClip, 1.5f, 1.0f};
constexpr float kAttackCastSeconds = 1.0f;
constexpr float kAttackCastVolume = 0.6f;
constexpr float kSkill1CastSeconds = 3.0f;
constexpr float kSkill3CastSeconds = 2.5f;
constexpr float kSkillCastVolume = 0.5f;
constexpr HitEffectKind kMagicEffect = HitEffectKind::Impact;
constexpr HitEffectKind kStunEffect = HitEffectKind::Release;
// Hits of the normal attack: the magic roll rather than a skill.
constexpr core::SkillSlot kNoSkill{};

// Gives null when the parent, the named child or its particle system is absent, so a hero without
// that part can still be set up.
platform::ParticleSystem* ParticlesAt(platform::Transform* parent, std::string_view name) {
    platform::Transform* child = parent ? parent->Find(name) : nullptr;
    return child ? child->gameObject()->GetComponent<platform::ParticleSystem>() : nullptr;
}

void Cast(float seconds, float volume) {
    core::AudioHub::PlaySfx(HeroNames::castClip, core::SfxVolume{volume}, core::SfxPitch{1.0f}, true,
                            seconds);
}

}  // namespace

void HealerHero::Init() {
    LookUpParts();
    HeroUnit::Init();
}

void HealerHero::LookUpParts() {
    muzzle = transform()->Find(HeroNames::muzzleChild);
    attackParticles = ParticlesAt(muzzle.get(), HeroNames::attackParticlesChild);
    skill1Particles = ParticlesAt(transform()->Find(HeroNames::handChild), HeroNames::skill1ParticlesChild);
    skill2Particles = ParticlesAt(muzzle.get(), HeroNames::skill2ParticlesChild);
    skill3Particles = ParticlesAt(muzzle.get(), HeroNames::skill3ParticlesChild);
    healParticles = ParticlesAt(muzzle.get(), HeroNames::healParticlesChild);
}

void HealerHero::Attack() {
    HeroUnit::Attack();
    Particles::Play(attackParticles);
    Cast(kAttackCastSeconds, kAttackCastVolume);
    PlayThenIdle(HeroNames::attackAnimation);
}

void HealerHero::Support() {
    HeroUnit::Support();
    supporting = true;
    PlayThenIdle(HeroNames::supportAnimation);
}

void HealerHero::UseSkill(core::SkillSlot skill) {
    HeroUnit::UseSkill(skill);
    switch (skill) {
        case core::SkillSlot::Skill1:
            UseFallingBolt();
            break;
        case core::SkillSlot::Skill2:
            UseStunBolt();
            break;
        case core::SkillSlot::Skill3:
            UseBigBolt();
            break;
        default:
            SkipUnknownSkill(skill);
            break;
    }
}

// On an empty field the skill casts nothing and the turn waits for the wave's end.
void HealerHero::UseFallingBolt() {
    Cast(kSkill1CastSeconds, kSkillCastVolume);
    // This draw answers whether an enemy exists; SkillRoutine draws its target afresh at the hit
    // event, so the two may differ.
    if (FindEnemyTargets(true).empty()) return;
    Particles::Play(attackParticles);
    Particles::Play(skill1Particles);
    PlayThenIdle(HeroNames::skill1Animation);
}

void HealerHero::UseStunBolt() {
    if (skill2Particles) {
        // OnHitEvent switches this object off after the throw, so it has to be switched on again
        // before Play can show anything.
        skill2Particles->gameObject()->SetActive(true);
        skill2Particles->Play();
    }
    PlayThenIdle(HeroNames::skill2Animation);
}

void HealerHero::UseBigBolt() {
    Particles::Play(skill3Particles);
    Cast(kSkill3CastSeconds, kSkillCastVolume);
    PlayThenIdle(HeroNames::skill3Animation);
}

void HealerHero::OnAnimationEvent(platform::AnimationState& state, int track,
                                  const platform::AnimationEvent& event) {
    const std::string& name = event.ToString();
    const std::string animation = state.ToString();
    if (name == HeroNames::effectEvent) SpawnEffect(EffectKind::Strike, false, GetAnchorPoint());
    // The attack and the three skills share one hit event text, so the animation's name decides
    // which routine follows.
    if (name == HeroNames::attackEvent) OnHitEvent(animation);
    if (name == HeroNames::soundEvent) HeroKindSounds::PlayStep();
    if (animation == HeroNames::supportAnimation) OnSupportMark(event.stringValue);
    HeroUnit::OnAnimationEvent(state, track, event);
}

void HealerHero::OnHitEvent(const std::string& animation) {
    if (animation == HeroNames::attackAnimation) {
        StartCoroutine(AttackRoutine());
        Particles::Stop(attackParticles);
    } else if (animation == HeroNames::skill1Animation) {
        StartCoroutine(SkillRoutine());
    } else if (animation == HeroNames::skill2Animation) {
        core::AudioHub::PlaySfx(HeroNames::stunBoltClip, core::SfxVolume{1.0f}, core::SfxPitch{1.0f}, false,
                                0.0f);
        Particles::Stop(skill2Particles);
        if (skill2Particles) skill2Particles->gameObject()->SetActive(false);
        StartCoroutine(Skill2Routine());
    } else if (animation == HeroNames::skill3Animation) {
        StartCoroutine(Skill3Routine());
        Particles::Stop(skill3Particles);
    }
}

void HealerHero::OnSupportMark(const std::string& mark) {
    if (mark == HeroNames::healMark) {
        // Just the first ally is healed. If it is gone or is no hero, the particles still play and
        // the support ends as usual.
        GameObject* ally = allyTargets.empty() ? nullptr : allyTargets.front().get();
        if (auto* unit = ally ? ally->GetComponent<HeroUnit>() : nullptr) {
            HitInfo heal = stats->RollMagicKind1();
            unit->ReceiveHit(heal);
        }
        Particles::Play(healParticles);
    }
    if (mark == HeroNames::endMark) EndSupport();
}

void HealerHero::OnAnimationEnd(platform::AnimationState& state, int) {
    const std::string ending = state.ToString();
    if (ending == HeroNames::skill1Animation) {
        Particles::Stop(attackParticles);
        Particles::Stop(skill1Particles);
        ContinueAuto();
        EndAction();
        ResetRage();
    }
    if (ending == HeroNames::supportAnimation) EndSupport();
}

void HealerHero::EndSupport() {
    // The end mark and the animation's end both lead here. A second EndAction could raise the
    // enemy phase twice, so the flag lets the first caller through and stops the other.
    if (!supporting) return;
    supporting = false;
    EndAction();
}

// A target gone before the throw leaves nothing to fly to; the hits still follow.
platform::Routine HealerHero::FlightRoutine(Ref<GameObject> prefab, Vector3 lift, float seconds) {
    GameObject* target = FirstEnemyTarget();
    auto* enemy = target ? target->GetComponent<EnemyUnit>() : nullptr;
    if (!enemy || !prefab) co_return;
    // Without a muzzle the bolt starts at the hero's own position. With the muzzle at height 1,
    // the first skill's lift of 5 starts it at height 6.
    const Vector3 from = (muzzle ? muzzle->position() : transform()->position()) + lift;
    const Ref<GameObject> bolt = platform::Instantiate(prefab.get(), from, platform::Quaternion::identity());
    // The end point is read once, so the bolt does not follow an enemy that moves during the
    // flight.
    platform::Tweens::To(bolt->transform(), seconds, "position", enemy->GetCentrePoint(),
                         {.ease = platform::EaseType::EaseOutQuad});
    const auto* collider = target->GetComponent<platform::Collider2D>();
    bolt->transform()->LookAt(collider ? collider->bounds().center : target->transform()->position());
    while (bolt && platform::Tweens::IsTweening(bolt->transform()))
        co_await platform::WaitForNextFrame{};
    if (bolt) platform::Destroy(bolt.get());
}

void HealerHero::HitTargets(core::SkillSlot skill, HitEffectKind effect) {
    // Loops over a copy, because a hit can set off code that changes enemyTargets, as EndAction
    // does when it clears the list.
    const std::vector<Ref<GameObject>> struck = enemyTargets;
    for (const Ref<GameObject>& target : struck) {
        auto* enemy = target ? target->GetComponent<EnemyUnit>() : nullptr;
        if (!enemy) continue;
        // Rolled anew for each target, so several targets of one throw can take different damage.
        HitInfo hit = skill == kNoSkill ? stats->RollMagic() : stats->RollSkill(skill);
        hit.effect = effect;
        enemy->ReceiveHit(hit);
    }
}

// Unlike the skill routines, this one keeps the targets already in enemyTargets. With a flight of
// 0.3 seconds and a pause of 0.5, the action ends about 0.8 seconds after the hit event.
platform::Routine HealerHero::AttackRoutine() {
    co_await FlightRoutine(magicPrefab, Vector3::zero(), attackFlight);
    HitTargets(kNoSkill, kMagicEffect);
    AddRage(false, 0);
    co_await platform::WaitForSeconds(afterHitSeconds);
    ContinueAuto();
    EndAction();
}

// The skill's animation ends the action.
platform::Routine HealerHero::SkillRoutine() {
    enemyTargets = FindEnemyTargets(true);
    if (enemyTargets.empty()) co_return;
    co_await FlightRoutine(magicPrefab, skill1Lift, attackFlight);
    HitTargets(core::SkillSlot::Skill1, kMagicEffect);
}

platform::Routine HealerHero::Skill2Routine() {
    enemyTargets = FindEnemyTargets(true);
    if (enemyTargets.empty()) co_return;
    co_await FlightRoutine(skill2Prefab, Vector3::zero(), skill2Flight);
    // Rage is emptied before ContinueAuto, because AutoAct uses a skill whenever rage is full.
    ResetRage();
    HitTargets(core::SkillSlot::Skill2, kStunEffect);
    co_await platform::WaitForSeconds(afterHitSeconds);
    ContinueAuto();
    EndAction();
}

platform::Routine HealerHero::Skill3Routine() {
    enemyTargets = FindEnemyTargets(true);
    if (enemyTargets.empty()) co_return;
    co_await FlightRoutine(skill3Prefab, Vector3::zero(), skill3Flight);
    ResetRage();
    HitTargets(core::SkillSlot::Skill3, kMagicEffect);
    co_await platform::WaitForSeconds(afterHitSeconds);
    ContinueAuto();
    EndAction();
}

void HealerHero::ApplyDamage(HitInfo& hit) {
    // The base call comes first because PlayHurt judges by the hp left after the hit; asked
    // earlier, a killing blow would still sound like a survived one.
    HeroUnit::ApplyDamage(hit);
    kHealerSounds.PlayHurt(hit, *stats);
}

}  // namespace fern::battle
