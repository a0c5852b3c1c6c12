#pragma once

#include "battle/companions/companion_unit.h"
#include "battle/effects/effect_kinds.h"

namespace fern::battle {

// Strikes every enemy at once, each with its own draw and critical roll, and rests in its own idle.
class BlastCompanion : public CompanionUnit {
public:
    static constexpr HitEffectKind blastHitEffect = HitEffectKind::Shock;

    void OnAnimationComplete(platform::AnimationState& state, int track, int loops) override;
    void OnAnimationEvent(platform::AnimationState& state, int track,
                          const platform::AnimationEvent& event) override;
    void TakeTurn() override;
    void PlayShowcase() override;
    std::optional<SkillInfo> BuildSkillInfoChinese(int slot, int grade) const override;
    std::optional<SkillInfo> BuildSkillInfoOther(int slot, int grade) const override;

private:
    void PlayThenRest(std::string_view animation);
    void Blast();
};

}  // namespace fern::battle
