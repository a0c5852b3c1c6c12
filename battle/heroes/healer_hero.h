#pragma once

#include "battle/effects/effect_kinds.h"
#include "battle/heroes/hero_unit.h"
#include "core/skill_slot.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"
#include "platform/render/particle_system.h"
#include "platform/time/routine.h"

namespace fern::battle {

// The hero who throws magic at enemies and heals the ally the player drags onto; its second skill stuns.
class HealerHero : public HeroUnit {
public:
    static constexpr float attackFlight = 0.3f;
    static constexpr float skill2Flight = 0.35f;
    static constexpr float skill3Flight = 0.5f;
    static constexpr float afterHitSeconds = 0.5f;
    // The first skill's bolt falls from above the muzzle.
    static constexpr platform::Vector3 skill1Lift{0.0f, 5.0f, 0.0f};

    platform::Ref<platform::Transform> muzzle;
    platform::Ref<platform::ParticleSystem> attackParticles;
    platform::Ref<platform::ParticleSystem> skill1Particles;
    platform::Ref<platform::ParticleSystem> skill2Particles;
    platform::Ref<platform::ParticleSystem> skill3Particles;
    platform::Ref<platform::ParticleSystem> healParticles;
    platform::Ref<platform::GameObject> magicPrefab;
    platform::Ref<platform::GameObject> skill3Prefab;
    platform::Ref<platform::GameObject> skill2Prefab;
    // A support is under way and has not ended yet: its two end triggers end it once.
    bool supporting = false;

    void Init() override;
    void OnAnimationEvent(platform::AnimationState& state, int track,
                          const platform::AnimationEvent& event) override;
    void OnAnimationEnd(platform::AnimationState& state, int track) override;
    void Attack() override;
    void Support() override;
    void UseSkill(core::SkillSlot skill) override;
    void ApplyDamage(core::HitInfo& hit) override;

    platform::Routine AttackRoutine();
    platform::Routine SkillRoutine();
    platform::Routine Skill2Routine();
    platform::Routine Skill3Routine();

private:
    // The flight every routine shares: from the muzzle (lifted) to the first target's centre.
    platform::Routine FlightRoutine(platform::Ref<platform::GameObject> prefab, platform::Vector3 lift,
                                    float seconds);
    void LookUpParts();
    void OnHitEvent(const std::string& animation);
    void OnSupportMark(const std::string& mark);
    void EndSupport();
    void HitTargets(core::SkillSlot skill, HitEffectKind effect);
    void UseFallingBolt();
    void UseStunBolt();
    void UseBigBolt();
};

}  // namespace fern::battle
