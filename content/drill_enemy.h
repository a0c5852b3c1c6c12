#pragma once

#include "battle/enemies/enemy_unit.h"

namespace fern::content {

// A plain enemy kind for the practice prefab: one swing at its target, twice as hard with a full gauge.
class DrillEnemy : public battle::EnemyUnit {
public:
    static constexpr float specialMultiplier = 2.0f;

    bool special = false;

    void NormalAction() override;
    void SpecialAction() override;
    void OnAnimationEvent(platform::AnimationState& state, int track,
                          const platform::AnimationEvent& event) override;
    void OnAnimationEnd(platform::AnimationState& state, int track) override;

private:
    void Land();
};

}  // namespace fern::content
