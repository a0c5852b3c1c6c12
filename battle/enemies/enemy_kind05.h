#pragma once

#include "battle/enemies/enemy_unit.h"

namespace fern::battle {

// A striker that, by variant, adds a special strike or calls two helpers onto the field.
class EnemyKind05 : public EnemyUnit {
public:
    platform::Ref<platform::GameObject> summonPrefab;
    bool firstSummonDone = false;
    // 0 to 2.
    int variant = 0;

    void Setup() override;
    void NormalAction() override;
    void SpecialAction() override;
    void OnAnimationEvent(platform::AnimationState& state, int track,
                          const platform::AnimationEvent& event) override;
    void OnAnimationEnd(platform::AnimationState& state, int track) override;
    void ApplyDamage(core::HitInfo& hit) override;

private:
    void SummonOrStrike();
};

}  // namespace fern::battle
