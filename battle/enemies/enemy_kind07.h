#pragma once

#include "battle/enemies/enemy_unit.h"

namespace fern::battle {

// Walks up to a freshly picked hero, strikes and walks back, in a routine of its own; its attacks leave the
// gauge alone.
class EnemyKind07 : public EnemyUnit {
public:
    static constexpr float walkSeconds = 0.25f;
    static constexpr float settleSeconds = 0.3f;
    static constexpr float strikeSeconds = 0.8f;

    void Setup() override;
    void NormalAction() override;
    void SpecialAction() override;
    void OnAnimationEvent(platform::AnimationState& state, int track,
                          const platform::AnimationEvent& event) override;
    void ApplyDamage(core::HitInfo& hit) override;

    platform::Routine WalkUpRoutine();
};

}  // namespace fern::battle
