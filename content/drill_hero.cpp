/*
 * Plays one swing for each of three actions and remembers in move which one it is, since they
 * share an animation. The hit event applies the move's effect through Land, and the animation's
 * end clears the move and finishes the action. The base class's version of an action runs before
 * the swing starts.
 */
#include "content/drill_hero.h"

#include "battle/enemies/enemy_unit.h"
#include "battle/units/battle_names.h"
#include "core/skill_slot.h"

namespace fern::content {

using battle::BattleNames;

void DrillHero::Attack() {
    HeroUnit::Attack();
    Swing(Move::Attack);
}

void DrillHero::Support() {
    HeroUnit::Support();
    Swing(Move::Support);
}

void DrillHero::UseSkill(core::SkillSlot skill) {
    HeroUnit::UseSkill(skill);
    ResetRage();
    Swing(Move::Skill);
}

void DrillHero::Swing(Move next) {
    move = next;
    PlayThenIdle(BattleNames::attackAnimation);
}

void DrillHero::OnAnimationEvent(platform::AnimationState& state, int,
                                 const platform::AnimationEvent& event) {
    if (event.ToString() == BattleNames::hitEvent && state.ToString() == BattleNames::attackAnimation) Land();
}

void DrillHero::OnAnimationEnd(platform::AnimationState& state, int) {
    if (move == Move::None || state.ToString() != BattleNames::attackAnimation) return;
    // Cleared before the calls below, so a move started from within them is not wiped.
    move = Move::None;
    EndAction();
    ContinueAuto();
}

void DrillHero::Land() {
    switch (move) {
        case Move::Attack:
            HitEnemyTargets();
            AddRage(false, 0);
            break;
        case Move::Skill:
            StrikeWithSkill();
            break;
        case Move::Support:
            HealAllies();
            break;
        case Move::None:
            break;
    }
}

// With full rage auto mode uses the skill on an empty field too: then it strikes nobody.
void DrillHero::StrikeWithSkill() {
    platform::GameObject* target = FirstEnemyTarget();
    auto* enemy = target ? target->GetComponent<battle::EnemyUnit>() : nullptr;
    if (!enemy) return;
    core::HitInfo hit = stats->RollSkill(chosenSkill);
    enemy->ReceiveHit(hit);
}

void DrillHero::HealAllies() {
    // A copy, so the loop is not disturbed if a heal changes allyTargets; each hero gets a roll of
    // its own.
    const auto allies = allyTargets;
    for (const auto& ally : allies) {
        auto* hero = ally ? ally->GetComponent<battle::HeroUnit>() : nullptr;
        if (!hero) continue;
        core::HitInfo heal = stats->RollMagicKind1();
        hero->ReceiveHit(heal);
    }
}

}  // namespace fern::content
