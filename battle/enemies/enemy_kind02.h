#pragma once

#include "battle/enemies/enemy_unit.h"

namespace fern::battle {

// A heavy that shakes the field: its blows strike every hero with one shared roll.
class EnemyKind02 : public EnemyUnit {
public:
    bool firstSpecialDone = false;

    void NormalAction() override;
    void SpecialAction() override;
    void OnAnimationEvent(platform::AnimationState& state, int track,
                          const platform::AnimationEvent& event) override;
    void OnAnimationEnd(platform::AnimationState& state, int track) override;
    void ApplyDamage(core::HitInfo& hit) override;

private:
    void StrikeEveryHero(int strength);
};

}  // namespace fern::battle
