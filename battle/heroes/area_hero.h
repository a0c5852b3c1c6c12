#pragma once

#include "battle/heroes/hero_unit.h"
#include "core/skill_slot.h"
#include "platform/objects/ref.h"
#include "platform/render/particle_system.h"
#include "platform/time/routine.h"

namespace fern::battle {

// The hero who runs up to strike, sweeps the whole field with its third skill and gives allies an armour
// status with its support and its second skill. Its actions are timed by its routines.
class AreaHero : public HeroUnit {
public:
    static constexpr float dashSeconds = 0.5f;
    static constexpr float backSeconds = 0.25f;
    static constexpr float attackHoldSeconds = 1.35f;
    static constexpr float skillWindUpSeconds = 0.5f;
    static constexpr float skillHoldSeconds = 1.6f;
    static constexpr float sweepHoldSeconds = 2.5f;
    static constexpr float rallySeconds = 0.25f;
    static constexpr float shakeSeconds = 1.8f;
    static constexpr platform::Vector3 shakeOffset{0.0f, 0.2f, 0.0f};
    static constexpr float shakeAmplitude = 0.1f;
    static constexpr float shakePeriod = 0.12f;

    platform::Ref<platform::ParticleSystem> chargeGlow;
    platform::Ref<platform::ParticleSystem> shakeGlow;

    void Setup() override;
    void Attack() override;
    void Support() override;
    void UseSkill(core::SkillSlot skill) override;
    void ApplyDamage(core::HitInfo& hit) override;
    // Its own skeleton event handler, beside the (empty) virtual one.
    void OnAreaEvent(platform::AnimationState& state, int track, const platform::AnimationEvent& event);

    platform::Routine AttackRoutine();
    platform::Routine SupportRoutine();
    platform::Routine SkillRoutine();
    platform::Routine RallyRoutine();
    platform::Routine SweepRoutine();

private:
    void RunTo(platform::Vector3 point);
    void RunBack();
    void PlayAdvanceThen(std::string_view animation);
    void StartRally();
    void HitOnEvent(const std::string& animation);
    void StrikeOnEvent();
    void ShakeOnEvent();
    // The first target's 2D collider bounds' minimum corner; where the hero stands without one.
    platform::Vector3 TargetCorner() const;
};

}  // namespace fern::battle
