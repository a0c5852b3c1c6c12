/*
 * Counts down player phases and removes its object when they run out. Start gives the armour kind
 * its armour and its own turn count, replacing any earlier count, and OnPlayerPhase sets the
 * armour to 0 at the end. Enabling and disabling add and remove the phase handler as a pair.
 */
#include "battle/effects/self_destruct_timer.h"

#include "battle/heroes/hero_unit.h"
#include "core/game_events.h"
#include "platform/objects/engine.h"
#include "platform/objects/game_object.h"

namespace fern::battle {

using core::GameEvents;

void SelfDestructTimer::Awake() {
    particles = GetComponentInChildren<platform::ParticleSystem>(true);
}

void SelfDestructTimer::Start() {
    hero = GetComponentInParent<battle::HeroUnit>();
    if (kind != armourKind) return;
    if (particles) particles->Play();
    SetHeroArmour(armourValue);
    turnsLeft = armourTurns;
}

void SelfDestructTimer::OnEnable() {
    GameEvents::PlayerPhaseStarted.Add(this, &SelfDestructTimer::OnPlayerPhase);
}

void SelfDestructTimer::OnDisable() {
    GameEvents::PlayerPhaseStarted.Remove(this, &SelfDestructTimer::OnPlayerPhase);
}

void SelfDestructTimer::OnPlayerPhase() {
    turnsLeft -= 1.0f;
    // The armour kind goes from 3 to 2, 1 and 0, so the third phase ends it.
    if (turnsLeft > 0.0f) return;
    if (kind == armourKind) {
        if (particles) particles->Stop();
        SetHeroArmour(0.0f);
    }
    platform::Destroy(gameObject(), removeDelay);
}

void SelfDestructTimer::SetHeroArmour(float armour) const {
    if (hero) hero->armour = armour;
}

}  // namespace fern::battle
