#pragma once

#include "battle/companions/companion_unit.h"
#include "battle/effects/effect_kinds.h"

namespace fern::battle {

// What the three strikers share: in their attack animation they dash to a random enemy, hit it once and
// dash back. The kinds differ in their voice and showcase.
class StrikerCompanion : public CompanionUnit {
public:
    static constexpr float dashSeconds = 0.3f;

    // The hit-effect number put into its hits.
    HitEffectKind hitEffect = HitEffectKind::Slash;

    void TakeTurn() override;
    void OnAnimationEvent(platform::AnimationState& state, int track,
                          const platform::AnimationEvent& event) override;
    std::optional<SkillInfo> BuildSkillInfoChinese(int slot, int grade) const override;
    std::optional<SkillInfo> BuildSkillInfoOther(int slot, int grade) const override;

protected:
    virtual float VoicePitch() const = 0;
    virtual void OnAttackStarted() {}
    virtual void OnStruck() {}

private:
    void Strike();
};

}  // namespace fern::battle
