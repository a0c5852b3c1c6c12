#pragma once

#include <string>

#include "battle/enemies/enemy_unit.h"

namespace fern::battle {

// Its prefabs' ways of fighting, each named after the prefab that fights so; the data files give them by
// number.
enum class Kind10Variant { FrostKnight = 0, FrostGuard = 1, FrostLeaper = 2, FrostLord = 3 };

// A frost knight by variant: strikes, a leap to the field centre with a shot, an opener that calls three
// helpers, and freezing blows.
class EnemyKind10 : public EnemyUnit {
public:
    static constexpr float moveSeconds = 0.3f;

    Kind10Variant variant = Kind10Variant::FrostKnight;
    // Also where its shot starts.
    platform::Ref<platform::ParticleSystem> chargeParticles;
    platform::Ref<platform::GameObject> summonPrefab;
    bool firstSpecialDone = false;

    void Setup() override;
    void NormalAction() override;
    void SpecialAction() override;
    void OnAnimationEvent(platform::AnimationState& state, int track,
                          const platform::AnimationEvent& event) override;
    void OnAnimationEnd(platform::AnimationState& state, int track) override;
    void ApplyDamage(core::HitInfo& hit) override;
    void Die() override;

private:
    void OnHit(const std::string& playing);
    void ShootFromCentre();
    void FreezeFirstTarget();
};

}  // namespace fern::battle
