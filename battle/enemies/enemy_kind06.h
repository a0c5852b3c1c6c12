#pragma once

#include "battle/enemies/enemy_unit.h"

namespace fern::battle {

// A unit that never attacks: its turn ends as soon as it begins.
class EnemyKind06 : public EnemyUnit {
public:
    void NormalAction() override;
    void SpecialAction() override;
    void OnAnimationEvent(platform::AnimationState& state, int track,
                          const platform::AnimationEvent& event) override;
    void ApplyDamage(core::HitInfo& hit) override;
};

}  // namespace fern::battle
