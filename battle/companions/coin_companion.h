#pragma once

#include "battle/companions/companion_unit.h"
#include "platform/time/routine.h"

namespace fern::battle {

// Does nothing in its turn; when an enemy drops coins it may drop as many again, by its chance.
class CoinCompanion : public CompanionUnit {
public:
    void TakeTurn() override;
    void OnEnemyCoinsDropped(int amount) override;
    void OnAnimationEvent(platform::AnimationState& state, int track,
                          const platform::AnimationEvent& event) override;
    void PlayShowcase() override;
    std::optional<SkillInfo> BuildSkillInfoChinese(int slot, int grade) const override;
    std::optional<SkillInfo> BuildSkillInfoOther(int slot, int grade) const override;

    platform::Routine CoinSpawnRoutine(int index, bool big);
};

}  // namespace fern::battle
