#pragma once

#include <string>

#include "battle/effects/effect_kinds.h"
#include "battle/enemies/enemy_unit.h"

namespace fern::battle {

// Its prefabs' ways of fighting, each named after the prefab that fights so; the data files give them by
// number.
enum class Kind12AttackSet { Lancer = 0, Swordsman = 1, Trampler = 2, Stormcaller = 3, Slinger = 4 };

// Five attack sets chosen per prefab: thrusts, strikes, a charge through every hero, bolts and volleys.
class EnemyKind12 : public EnemyUnit {
public:
    static constexpr float chargeDistance = -30.0f;
    static constexpr float chargeSeconds = 0.35f;

    Kind12AttackSet attackSet = Kind12AttackSet::Lancer;
    bool firstSpecialDone = false;
    platform::Ref<platform::ParticleSystem> chargeParticles;
    platform::Ref<platform::ParticleSystem> specialParticles;

    void NormalAction() override;
    void SpecialAction() override;
    void OnAnimationEvent(platform::AnimationState& state, int track,
                          const platform::AnimationEvent& event) override;
    void OnAnimationEnd(platform::AnimationState& state, int track) override;
    void ApplyDamage(core::HitInfo& hit) override;

    platform::Routine GlowRoutine();
    platform::Routine TrampleRoutine();

private:
    void OnHit(const std::string& playing);
    void StartCharge();
    void ShootFromCharge(ProjectileKind kind, HitEffectKind effect, float multiplier, bool gainGauge,
                         platform::ParticleSystem* stopOnLanding);
    void Strike(HitEffectKind effect, float multiplier);
};

}  // namespace fern::battle
