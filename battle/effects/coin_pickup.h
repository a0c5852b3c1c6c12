#pragma once

#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "platform/render/particle_system.h"
#include "platform/time/routine.h"

namespace fern::battle {

// A currency pickup of the battle: pops up where it was spawned, bounces down, sparkles once, flies to the
// coin counter and credits itself there. No tap is needed.
class CoinPickup : public platform::Behaviour {
public:
    static constexpr int coinsKind = 0;
    static constexpr int crystalsKind = 1;
    static constexpr int gemsKind = 2;

    // CurrencyKind numbering: 0 Coins, 1 Crystals, 2 Gems; any other credits nothing.
    int kind = coinsKind;
    int amount = 1;
    float sparkleTimer = 0.0f;
    float nextSparkle = 0.0f;
    platform::Ref<platform::ParticleSystem> sparkle;

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    void Collect();
    void PlayLandingSound() const;
    void PlayCollectSound() const;

    platform::Routine PopRoutine();
    platform::Routine FlyRoutine(float delay);

private:
    void ScatterSparkle();
    void Credit() const;
    void OnWaveStarted(int) {}
};

}  // namespace fern::battle
