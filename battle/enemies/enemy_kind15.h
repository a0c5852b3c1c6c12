#pragma once

#include "battle/enemies/enemy_unit.h"
#include "platform/base/enum_names.h"

namespace fern::battle {

// The rager's five voices; each member's name is its clip.
enum class RagerVoice { RagerGrunt = 0, RagerShout = 1, RagerGroan = 2, RagerBlast = 3, RagerRoar = 4 };

constexpr auto EnumNamesOf(RagerVoice) {
    using enum RagerVoice;
    return platform::MakeEnumTable<RagerVoice>({
        {RagerGrunt, "RagerGrunt"},
        {RagerShout, "RagerShout"},
        {RagerGroan, "RagerGroan"},
        {RagerBlast, "RagerBlast"},
        {RagerRoar, "RagerRoar"},
    });
}

// Its prefabs' ways of fighting, each named after the prefab that fights so; the data files give them by
// number.
enum class Kind15AttackSet { Brute = 0, Berserker = 1, BerserkerBoss = 2 };

// Enrages: grows, glows and strikes critically for four enemy phases; some sets guard instead.
class EnemyKind15 : public EnemyUnit {
public:
    static constexpr float moveSeconds = 0.3f;

    Kind15AttackSet attackSet = Kind15AttackSet::Brute;
    platform::Ref<platform::ParticleSystem> roarParticles;
    platform::Ref<platform::ParticleSystem> rageParticlesA;
    platform::Ref<platform::ParticleSystem> rageParticlesB;

    void Setup() override;
    void NormalAction() override;
    void SpecialAction() override;
    void OnAnimationStart(platform::AnimationState& state, int track) override;
    void OnAnimationEvent(platform::AnimationState& state, int track,
                          const platform::AnimationEvent& event) override;
    void OnAnimationEnd(platform::AnimationState& state, int track) override;
    void OnMoveDone() override;
    void OnEnrageDone() override;
    void CalmDown() override;
    void ApplyDamage(core::HitInfo& hit) override;

    // Any number outside 0 to 4 plays nothing.
    static void Voice(int voice);
};

}  // namespace fern::battle
