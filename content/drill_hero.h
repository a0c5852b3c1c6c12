#pragma once

#include "battle/heroes/hero_unit.h"
#include "core/skill_slot.h"

namespace fern::content {

// A plain hero kind for the practice prefab: one swing that lands on its keyed hit. An attack strikes every
// enemy of the action, a skill strikes the first with the kind's skill roll, a support heals the allies.
class DrillHero : public battle::HeroUnit {
public:
    enum class Move { None, Attack, Skill, Support };

    Move move = Move::None;

    void Attack() override;
    void Support() override;
    void UseSkill(core::SkillSlot skill) override;
    void OnAnimationEvent(platform::AnimationState& state, int track,
                          const platform::AnimationEvent& event) override;
    void OnAnimationEnd(platform::AnimationState& state, int track) override;

private:
    void Swing(Move next);
    void Land();
    void StrikeWithSkill();
    void HealAllies();
};

}  // namespace fern::content
