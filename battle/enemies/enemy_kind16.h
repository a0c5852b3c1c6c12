#pragma once

#include <string>

#include "battle/enemies/enemy_unit.h"

namespace fern::battle {

// Its prefabs' ways of fighting, each named after the prefab that fights so; the data files give them by
// number.
enum class Kind16AttackSet { Dasher = 0, Blademaster = 1, Warchief = 2 };

// Dashes in with a move of its own and ends its turn once back home; the second set calls two helpers or
// makes a fast heavy dash.
class EnemyKind16 : public EnemyUnit {
public:
    static constexpr float dashSeconds = 0.3f;
    static constexpr float fastDashSeconds = 0.1f;
    static constexpr float whirlSeconds = 0.65f;

    Kind16AttackSet attackSet = Kind16AttackSet::Dasher;
    platform::Ref<platform::ParticleSystem> chargeParticles;
    platform::Ref<platform::ParticleSystem> specialParticles;
    platform::Ref<platform::GameObject> summonPrefab;

    void Setup() override;
    void NormalAction() override;
    void SpecialAction() override;
    void OnAnimationStart(platform::AnimationState& state, int track) override;
    void OnAnimationEvent(platform::AnimationState& state, int track,
                          const platform::AnimationEvent& event) override;
    void OnAnimationEnd(platform::AnimationState& state, int track) override;
    void ApplyDamage(core::HitInfo& hit) override;

private:
    void OnStrikeEvent(const std::string& name, bool guarding);
    void OnSpecialEvent(const std::string& name);
    void DashHome();
};

}  // namespace fern::battle
