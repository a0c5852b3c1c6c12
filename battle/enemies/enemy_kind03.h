#pragma once

#include <string>
#include <string_view>

#include "battle/enemies/enemy_unit.h"

namespace fern::battle {

// Its prefabs' ways of fighting, each named after the prefab that fights so; the data files give them by
// number.
enum class Kind03Variant { Wisp = 0, Shade = 1, Ember = 2, Phantom = 3 };

// A hovering spirit with an aura that never stops: strikes, a rush through every hero, shots and a summon.
// Its turns end only by the turn-end key inside its attacks.
class EnemyKind03 : public EnemyUnit {
public:
    static constexpr float moveSeconds = 0.3f;
    static constexpr float chargeSeconds = 1.5f;

    Kind03Variant variant = Kind03Variant::Wisp;
    // Also where its shots start.
    platform::Ref<platform::ParticleSystem> chargeParticles;
    platform::Ref<platform::GameObject> summonPrefab;

    void Setup() override;
    void NormalAction() override;
    void SpecialAction() override;
    void OnAnimationEvent(platform::AnimationState& state, int track,
                          const platform::AnimationEvent& event) override;
    void OnAnimationEnd(platform::AnimationState& state, int track) override;
    void ApplyDamage(core::HitInfo& hit) override;

    // What the skeleton's text reads while this attack plays under the aura.
    static std::string WithOverlay(std::string_view attack);

private:
    std::string_view VariantIdle() const;
    void OnHit(const std::string& playing);
    void OnShoot();
    void ChargeUp();
};

}  // namespace fern::battle
