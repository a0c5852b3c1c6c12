#pragma once

#include "battle/enemies/enemy_unit.h"

namespace fern::battle {

// Its prefabs' ways of fighting, each named after the prefab that fights so; the data files give them by
// number.
enum class Kind13Variant { Shieldbearer = 0, Warden = 2 };

// Attacks or raises a guard that absorbs three quarters of each hit; the second variant slams the whole
// party.
class EnemyKind13 : public EnemyUnit {
public:
    static constexpr float guardArmour = 0.75f;

    Kind13Variant variant = Kind13Variant::Shieldbearer;

    void Setup() override;
    void NormalAction() override;
    void SpecialAction() override;
    void OnAnimationEvent(platform::AnimationState& state, int track,
                          const platform::AnimationEvent& event) override;
    void OnAnimationEnd(platform::AnimationState& state, int track) override;
    void OnMoveDone() override;
    void ApplyDamage(core::HitInfo& hit) override;

private:
    void Slam();
};

}  // namespace fern::battle
