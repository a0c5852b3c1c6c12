#pragma once

#include <string>

#include "battle/heroes/hero_unit.h"
#include "core/skill_slot.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"
#include "platform/render/particle_system.h"
#include "platform/time/routine.h"
#include "platform/tween/ease.h"

namespace fern::battle {

// The hero who shoots: projectiles on the attack's keyed shots, a leap with a volley, and a charged big
// shot. Each shot's event value tells whether it is the last of its animation.
class RangedHero : public HeroUnit {
public:
    static constexpr float shotSeconds = 0.25f;
    static constexpr float afterShotSeconds = 0.5f;
    static constexpr float volleyLifetime = 0.3f;
    static constexpr float leapSeconds = 0.5f;
    static constexpr float leapHoldSeconds = 1.667f;
    static constexpr float leapBackSeconds = 0.5f;
    static constexpr platform::Vector3 leapPoint{0.0f, -2.4f, 0.0f};
    // Shot event values: the last shot of its animation, and one that also ends the charge glow.
    static constexpr int lastShot = 1;
    static constexpr int chargeEndShot = 2;

    platform::Ref<platform::Transform> muzzle;
    platform::Ref<platform::GameObject> projectilePrefab;
    platform::Ref<platform::ParticleSystem> glowParticles;
    platform::Ref<platform::ParticleSystem> chargeParticles;
    platform::Ref<platform::ParticleSystem> attackParticles;
    platform::Ref<platform::ParticleSystem> leapParticles;

    void OnAnimationEvent(platform::AnimationState& state, int track,
                          const platform::AnimationEvent& event) override;
    void Attack() override;
    void UseSkill(core::SkillSlot skill) override;
    void ApplyDamage(core::HitInfo& hit) override;

    platform::Routine ProjectileRoutine(int value, std::string animation);
    platform::Routine VolleyRoutine();
    platform::Routine SkillRoutine();
    platform::Routine DelayedSoundRoutine(float delay);

private:
    void UseAimedShot();
    void UseBigShot();
    void Shoot(const platform::AnimationEvent& event, const std::string& animation);
    void ShowGlow();
    platform::GameObject* LaunchShot(const platform::GameObject* target, std::string_view trail,
                                     platform::EaseType ease);
    void HitWithShot(const std::string& animation);
    core::HitInfo ShotRoll(const std::string& animation);
    platform::Vector3 MuzzlePoint() const;
};

}  // namespace fern::battle
