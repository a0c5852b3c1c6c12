#pragma once

#include <vector>

#include "battle/enemies/enemy_unit.h"

namespace fern::battle {

// Its prefabs' ways of fighting, each named after the prefab that fights so; the data files give them by
// number.
enum class Kind01Variant { Raider = 0, Archer = 1, Duelist = 2, Brawler = 3 };

// A striker or archer by variant: strikes, volleys from its emitters, and its own specials.
class EnemyKind01 : public EnemyUnit {
public:
    Kind01Variant variant = Kind01Variant::Raider;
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
