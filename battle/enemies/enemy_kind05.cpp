/*
 * Plays a melee enemy's turn as a chain of animations. An action only chooses a clip; events
 * inside the clip then move the unit, roll the hit or spawn helpers, and the end of the clip
 * closes the turn. A variant with no clip for an action skips it. Summoning is forced the first
 * time and left to a roll afterwards.
 */
#include "battle/enemies/enemy_kind05.h"

#include <string>

#include "battle/enemies/enemy_names.h"
#include "platform/base/random.h"

namespace fern::battle {

using N = EnemyNames;

namespace {

constexpr float kKind05MoveSeconds = 0.33f;
constexpr int kKind05StrikeBelow = 50;
constexpr int kKind05CrowdedAbove = 4;
constexpr int kKind05Summoned = 2;

}  // namespace

void EnemyKind05::Setup() {
    EnemyUnit::Setup();
    PlayAnimation(BattleNames::entranceAnimation);
}

void EnemyKind05::NormalAction() {
    EnemyUnit::NormalAction();
    if (variant == Kind05Variant::Footman || variant == Kind05Variant::Sergeant ||
        variant == Kind05Variant::Captain) {
        PlayAnimation(BattleNames::attackAnimation);
    } else {
        SkipAction();
    }
}

void EnemyKind05::SpecialAction() {
    EnemyUnit::SpecialAction();
    if (variant == Kind05Variant::Sergeant) {
        PlayAnimation(N::specialStrikeAnimation);
    } else if (variant == Kind05Variant::Captain) {
        SummonOrStrike();
    } else {
        SkipAction();
    }
}

void EnemyKind05::SummonOrStrike() {
    // The first special summons without looking at how many enemies are already there; the flag
    // sends later ones to the roll below.
    if (!firstSummonDone) {
        firstSummonDone = true;
        PlayAnimation(N::summonAnimation);
        return;
    }
    const int roll = platform::Random::Range(0, 100);
    // A roll of 49 strikes and 50 summons, but with five or more enemies counted even 50 becomes a
    // strike, which keeps the field from filling up.
    const bool strike = roll < kKind05StrikeBelow || CountEnemies() > kKind05CrowdedAbove;
    PlayAnimation(strike ? N::specialStrikeAnimation : N::summonAnimation);
}

void EnemyKind05::OnAnimationEvent(platform::AnimationState&, int, const platform::AnimationEvent& event) {
    const std::string& name = event.name;
    if (name == BattleNames::lungeEvent) {
        LungeToTarget(kKind05MoveSeconds, 0.0f);
    } else if (name == BattleNames::returnEvent) {
        ReturnHome(kKind05MoveSeconds);
    } else if (name == BattleNames::hitEvent) {
        core::HitInfo hit = RollHit(HitEffectKind::Slash, 1.0f);
        HitTargets(hit);
        // A hit event from any other clip deals the same blow without feeding the gauge.
        if (CurrentAnimation() == BattleNames::attackAnimation) AddGauge(false, 0);
    } else if (name == BattleNames::voiceEvent) {
        Sfx(N::voiceClip, 1.0f, 2.0f);
    } else if (name == BattleNames::specialDoneEvent) {
        SpecialDoneRule();
    } else if (name == N::summonEvent) {
        if (enemyManager) enemyManager->SpawnInSlots(summonPrefab.get(), kKind05Summoned);
    }
}

void EnemyKind05::OnAnimationEnd(platform::AnimationState&, int) {
    const std::string playing = CurrentAnimation();
    // The entrance clip is not among these, so finishing it does not end a turn.
    if (playing == BattleNames::attackAnimation || playing == N::summonAnimation ||
        playing == N::specialStrikeAnimation)
        EndTurn();
}

void EnemyKind05::ApplyDamage(core::HitInfo& hit) {
    EnemyUnit::ApplyDamage(hit);
    Sfx(N::hurtClip, 1.0f, hp >= 1 ? 1.0f : 0.6f);
}

}  // namespace fern::battle
