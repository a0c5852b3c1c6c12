#pragma once

#include "battle/companions/companion_unit.h"

namespace fern::battle {

// Does nothing in its turn; while it is in the battle every kill's experience grows by its percent.
class BonusCompanion : public CompanionUnit {
public:
    void Awake() override;
    void TakeTurn() override;
    void PlayShowcase() override;
    std::optional<SkillInfo> BuildSkillInfoChinese(int slot, int grade) const override;
    std::optional<SkillInfo> BuildSkillInfoOther(int slot, int grade) const override;
};

}  // namespace fern::battle
