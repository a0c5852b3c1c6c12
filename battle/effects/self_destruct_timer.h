#pragma once

#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "platform/render/particle_system.h"

namespace fern::battle {

class HeroUnit;

// A status marker under a hero's body that lasts a number of player phases; kind 1 gives the hero armour
// while it lasts.
class SelfDestructTimer : public platform::Behaviour {
public:
    static constexpr int armourKind = 1;
    static constexpr float armourValue = 0.35f;
    static constexpr float armourTurns = 3.0f;
    static constexpr float removeDelay = 2.0f;

    // The status kind, set by the effect spawner before the marker starts.
    int kind = 0;
    // Player phases left.
    float turnsLeft = 0.0f;
    platform::Ref<battle::HeroUnit> hero;
    platform::Ref<platform::ParticleSystem> particles;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnPlayerPhase();

private:
    void SetHeroArmour(float armour) const;
};

}  // namespace fern::battle
