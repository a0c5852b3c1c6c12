#pragma once

#include "battle/enemies/enemy_unit.h"

namespace fern::battle {

// A shooter with no special; it drops its weapon as it dies.
class EnemyKind11 : public EnemyUnit {
public:
    // Where its shots start.
    platform::Ref<platform::Transform> weapon;
    platform::Ref<platform::ParticleSystem> deathParticles;

    void Setup() override;
    void NormalAction() override;
    void SpecialAction() override;
    void OnAnimationEvent(platform::AnimationState& state, int track,
                          const platform::AnimationEvent& event) override;
    void OnAnimationEnd(platform::AnimationState& state, int track) override;
    void ApplyDamage(core::HitInfo& hit) override;

private:
    void DropWeapon();
};

}  // namespace fern::battle
