/*
 * Drives the turn by animation: an action sets the special flag and plays the attack, the hit
 * event calls Land, and the animation's end ends the turn.
 */
#include "content/drill_enemy.h"

#include "battle/units/battle_names.h"
#include "core/hit_effect_kind.h"

namespace fern::content {

using battle::BattleNames;

void DrillEnemy::NormalAction() {
    special = false;
    PlayAnimation(BattleNames::attackAnimation);
}

void DrillEnemy::SpecialAction() {
    special = true;
    PlayAnimation(BattleNames::attackAnimation);
}

void DrillEnemy::OnAnimationEvent(platform::AnimationState& state, int,
                                  const platform::AnimationEvent& event) {
    if (event.ToString() == BattleNames::hitEvent && state.ToString() == BattleNames::attackAnimation) Land();
}

void DrillEnemy::OnAnimationEnd(platform::AnimationState& state, int) {
    if (state.ToString() == BattleNames::attackAnimation) EndTurn();
}

void DrillEnemy::Land() {
    core::HitInfo hit = RollHit(core::HitEffectKind::Slash, special ? specialMultiplier : 1.0f);
    HitTargets(hit);
    // A special hit resets the gauge and a normal one adds to it, so the flag must still be the
    // one its action set.
    if (special) {
        ResetGauge();
    } else {
        AddGauge(false, 0);
    }
}

}  // namespace fern::content
