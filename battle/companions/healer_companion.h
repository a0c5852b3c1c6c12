#pragma once

#include "battle/companions/companion_unit.h"

namespace fern::battle {

// Heals the most wounded hero (mode 0) or every hero (mode 1) when its heal animation's event lands.
class HealerCompanion : public CompanionUnit {
public:
    static constexpr int mostWoundedMode = 0;
    static constexpr int everyHeroMode = 1;

    int mode = mostWoundedMode;

    void TakeTurn() override;
    void OnAnimationEvent(platform::AnimationState& state, int track,
                          const platform::AnimationEvent& event) override;
    void PlayShowcase() override;
    std::optional<SkillInfo> BuildSkillInfoChinese(int slot, int grade) const override;
    std::optional<SkillInfo> BuildSkillInfoOther(int slot, int grade) const override;

private:
    bool PickTargets();
    void Heal();
    const CompanionTexts::Languages* Texts() const;
};

}  // namespace fern::battle
