#pragma once

#include <vector>

#include "battle/enemies/enemy_unit.h"

namespace fern::battle {

// A striker or archer by variant: strikes, volleys from its emitters, and its own specials.
class EnemyKind01 : public EnemyUnit {
public:
    // 0 to 3.
    int variant = 0;
    std::vector<platform::Ref<platform::ParticleSystem>> volleyEmitters;
    std::vector<platform::Ref<platform::ParticleSystem>> heavyEmitters;

    void NormalAction() override;
    void SpecialAction() override;
    void OnAnimationEvent(platform::AnimationState& state, int track,
                          const platform::AnimationEvent& event) override;
    void OnAnimationEnd(platform::AnimationState& state, int track) override;
    void ApplyDamage(core::HitInfo& hit) override;

private:
    void OnHit();
    void Volley(const std::vector<platform::Ref<platform::ParticleSystem>>& emitters, ProjectileKind kind,
                float multiplier, bool gainGauge);
    static void PlayAll(const std::vector<platform::Ref<platform::ParticleSystem>>& emitters);
};

}  // namespace fern::battle
