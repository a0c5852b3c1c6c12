/*
 * Runs two ways of fighting through keyed animation events, with the freezing bolt as a special
 * case. Actions start an animation and, for the mage, the shot particles; hit events stop those
 * particles and deal damage. The flag boltInFlight_ links ShootFreezingBolt with OnTurnEndEvent:
 * while it is set, the turn-end event is ignored and the bolt's callback ends the turn instead.
 */
#include "battle/enemies/enemy_kind14.h"

#include "battle/effects/particles.h"
#include "battle/enemies/enemy_names.h"
#include "battle/heroes/hero_unit.h"
#include "platform/base/random.h"

namespace fern::battle {

using N = EnemyNames;
using platform::GameObject;
using platform::Ref;

namespace {

// A roll of 50 plays special A and 49 plays special B.
constexpr int kKind14SpecialAFrom = 50;

}  // namespace

void EnemyKind14::Setup() {
    EnemyUnit::Setup();
    Particles::Play(entranceParticles.get());
    Sfx(N::flareClip, 0.8f, 0.8f);
    PlayAnimation(BattleNames::entranceAnimation);
}

void EnemyKind14::NormalAction() {
    EnemyUnit::NormalAction();
    if (attackSet == Kind14AttackSet::FrostMage) {
        Particles::Play(shotParticles.get());
        PlayAnimation(BattleNames::attackAnimation);
    } else if (attackSet == Kind14AttackSet::FrostWitch) {
        PlayAnimation(N::secondAttackAnimation);
    } else {
        SkipAction();
    }
}

void EnemyKind14::SpecialAction() {
    EnemyUnit::SpecialAction();
    if (attackSet == Kind14AttackSet::FrostMage) {
        Particles::Play(shotParticles.get());
        PlayAnimation(N::special0HealAnimation);
    } else if (attackSet == Kind14AttackSet::FrostWitch) {
        const int roll = platform::Random::Range(0, 100);
        PlayAnimation(roll >= kKind14SpecialAFrom ? N::specialAAnimation : N::specialBAnimation);
    } else {
        SkipAction();
    }
}

void EnemyKind14::OnAnimationEvent(platform::AnimationState&, int, const platform::AnimationEvent& event) {
    const std::string& name = event.name;
    const std::string playing = CurrentAnimation();
    if (name == BattleNames::hitEvent) {
        OnHit(playing);
    } else if (name == N::heavyHitEvent) {
        OnHeavyHit();
    } else if (name == N::bigShotEvent) {
        ShootFreezingBolt();
    } else if (name == BattleNames::specialDoneEvent) {
        OnSpecialDone(playing);
    } else if (name == N::deathEvent) {
        Particles::Play(deathParticles.get());
        Sfx(N::flareClip, 1.0f, 2.0f);
    } else if (name == BattleNames::lungeEvent) {
        LungeToTarget(moveSeconds, 0.0f);
    } else if (name == BattleNames::returnEvent) {
        ReturnHome(moveSeconds);
    } else if (name == N::turnEndEvent) {
        OnTurnEndEvent();
    }
}

void EnemyKind14::OnHit(const std::string& playing) {
    // Stops the particles that the mage's actions started; the heavy hit does the same.
    Particles::Stop(shotParticles.get());
    if (attackSet == Kind14AttackSet::FrostWitch) {
        core::HitInfo hit = RollHit(HitEffectKind::Spark, 1.0f);
        HitTargets(hit);
    } else if (attackSet == Kind14AttackSet::FrostMage) {
        core::HitInfo hit = RollHit(HitEffectKind::Pierce, 1.0f);
        HitTargets(hit);
        Sfx(N::hitClip, 1.0f, 1.5f);
    }
    // Special A's hit is kept from adding gauge; a hit in another animation adds it.
    if (playing != N::specialAAnimation) AddGauge(false, 0);
}

void EnemyKind14::OnHeavyHit() {
    Particles::Stop(shotParticles.get());
    core::HitInfo hit = RollHit(HitEffectKind::Pierce, 3.0f);
    HitTargets(hit);
    Sfx(N::hitClip, 1.0f, 1.5f);
}

void EnemyKind14::ShootFreezingBolt() {
    // The hero is fixed at the moment of the shot and captured, so the freeze goes to the one
    // aimed at even if targets changes in flight. With no targets the bolt still flies, to
    // GetTargetHitPoint, and nobody is frozen.
    const Ref<GameObject> hero = targets.empty() ? Ref<GameObject>() : targets.front();
    Sfx(N::shotClip, 1.0f, 2.0f);
    ShowShotParticles(false);
    const platform::Vector3 to = hero ? HitPointOfHero(*hero) : GetTargetHitPoint();
    // Raised before Shoot: were the callback run at once, raising it afterwards would leave it set
    // and block later turn-end events.
    boltInFlight_ = true;
    Shoot(ProjectileKind::Spore, PositionOf(shotParticles.get()), to, [this, hero] {
        boltInFlight_ = false;
        core::HitInfo hit = RollHit(HitEffectKind::Release, 3.0f);
        HitTargets(hit);
        // The freeze comes before EndTurn, so the hero is already frozen when the turn passes on.
        if (HeroUnit* frozen = hero ? hero->GetComponent<HeroUnit>() : nullptr) frozen->Freeze();
        EndTurn();
    });
}

void EnemyKind14::OnSpecialDone(const std::string& playing) {
    SpawnEffectAtAnchor(EffectKind::Strike);
    if (playing == N::specialBAnimation) {
        // ShootFreezingBolt switches this object off, so it is switched on again before its
        // particles play.
        ShowShotParticles(true);
        Particles::Play(shotParticles.get());
    }
    ResetGauge();
}

// Ending here while the freezing bolt flies could hand the turn to the heroes before the freeze lands, and
// the frozen hero would act all the same.
void EnemyKind14::OnTurnEndEvent() {
    if (!boltInFlight_) EndTurn();
}

void EnemyKind14::ShowShotParticles(bool shown) {
    if (shotParticles) shotParticles->gameObject()->SetActive(shown);
}

void EnemyKind14::OnMoveDone() {
    Sfx(N::arrivalClip, 0.8f, 1.5f);
    // In the heal animation a finished move calls SpecialDoneRule, whereas the keyed special-done
    // event goes to OnSpecialDone.
    if (CurrentAnimation() == N::special0HealAnimation) SpecialDoneRule();
}

void EnemyKind14::ApplyDamage(core::HitInfo& hit) {
    EnemyUnit::ApplyDamage(hit);
    if (hp >= 1) {
        Sfx(N::flareClip, 0.6f, 1.0f);
    } else {
        Sfx(N::arrivalClip, 0.8f, 1.2f);
    }
}

}  // namespace fern::battle
