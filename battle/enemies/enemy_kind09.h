#pragma once

#include "battle/enemies/enemy_unit.h"

namespace fern::battle {

// A caster that charges and shoots, ending its turn half a second after the shot lands; its specials call
// helpers or fire a big shot.
class EnemyKind09 : public EnemyUnit {
public:
    static constexpr float turnEndDelay = 0.5f;

    // Also where its shots start.
    platform::Ref<platform::ParticleSystem> shotEmitter;
    platform::Ref<platform::ParticleSystem> auraParticles;
    platform::Ref<platform::ParticleSystem> bigShotParticles;
    platform::Ref<platform::GameObject> summonPrefabA;
    platform::Ref<platform::GameObject> summonPrefabB;
    bool firstSpecialDone = false;

    void Setup() override;
    void NormalAction() override;
    void SpecialAction() override;
    void ReceiveHit(core::HitInfo& hit) override;
    void OnAnimationEvent(platform::AnimationState& state, int track,
                          const platform::AnimationEvent& event) override;
    void OnAnimationEnd(platform::AnimationState& state, int track) override;

    // 0 hurt, 1 shot, 2 the charge (looping for a while), 3 the summons.
    static void Voice(int voice);
    static void RegisterMethods(platform::MethodTable& table);

private:
    void BigShot();
    void Summon();
    void ShootAtTarget(ProjectileKind kind, float multiplier, bool gainGauge);
};

}  // namespace fern::battle
