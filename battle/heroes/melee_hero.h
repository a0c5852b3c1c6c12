#pragma once

#include "battle/heroes/hero_unit.h"
#include "core/skill_slot.h"
#include "platform/objects/ref.h"
#include "platform/render/particle_system.h"
#include "platform/time/routine.h"

namespace fern::battle {

// The hero who runs in and strikes: a buff that adds an extra strike for three phases, a plunder that
// drops coins, and an assassination from behind that can kill outright.
class MeleeHero : public HeroUnit {
public:
    static constexpr float dashSeconds = 0.35f;
    static constexpr float backSeconds = 0.3f;
    static constexpr float fadeSeconds = 0.35f;
    static constexpr float extraStrikeDelay = 0.5f;
    static constexpr int buffPhases = 3;
    // From this agility on the instant kill's chance stays at its cap.
    static constexpr int cappedAgility = 150;
    static constexpr float cappedKillChance = 50.0f;

    platform::Ref<platform::ParticleSystem> buffParticles;
    // The buff is active while this is 0 or more; every player phase lowers it.
    int buffTurns = 0;

    void OnAnimationEvent(platform::AnimationState& state, int track,
                          const platform::AnimationEvent& event) override;
    void OnAnimationEnd(platform::AnimationState& state, int track) override;
    void Attack() override;
    void UseSkill(core::SkillSlot skill) override;
    void ApplyDamage(core::HitInfo& hit) override;
    void OnPlayerPhase() override;

    // The buff's extra strike.
    platform::Routine StrikeRoutine();
    // The instant kill's chance in percent for this agility.
    static float KillThreshold(int agility);

private:
    void UseBuff();
    void Dash();
    void Strike();
    void Teleport(bool behindTarget);
    void Buff();
    void Plunder();
    void Fade();
    void Assassinate();
    void Reappear();
    void HitTargetsWith(core::HitInfo& hit);
    void StartExtraStrike();
    void PlaceBehindTarget();
};

}  // namespace fern::battle
