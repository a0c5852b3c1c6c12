#pragma once

#include "battle/enemies/enemy_unit.h"

namespace fern::battle {

// Walks up to strike like the seventh kind, feeding its gauge; its special charges up, rushes a freshly
// picked hero and walks back.
class EnemyKind08 : public EnemyUnit {
public:
    static constexpr float walkSeconds = 0.25f;
    static constexpr float settleSeconds = 0.3f;
    static constexpr float strikeSeconds = 0.8f;
    static constexpr float returnSeconds = 0.3f;

    platform::Ref<platform::ParticleSystem> chargeParticles;

    void Setup() override;
    void NormalAction() override;
    void SpecialAction() override;
    void OnAnimationEvent(platform::AnimationState& state, int track,
                          const platform::AnimationEvent& event) override;
    void OnAnimationEnd(platform::AnimationState& state, int track) override;
    void ApplyDamage(core::HitInfo& hit) override;

    platform::Routine WalkUpRoutine();

private:
    void OnSpecialEvent(const std::string& name);
};

}  // namespace fern::battle
