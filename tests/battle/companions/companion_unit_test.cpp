/*
 * Checks the power formula and the critical roll on a bare CompanionUnit, with no battle loaded.
 * The companion's level comes from slot 1 in CharacterProgress and its grade from the argument or
 * the battle grade, while the range, base and step are set directly on the unit.
 */
#include "battle/companions/companion_unit.h"

#include <gtest/gtest.h>

#include "core/character_progress.h"
#include "core/companion_kind.h"
#include "platform/base/application.h"
#include "platform/base/random.h"
#include "tests/support/engine_fixture.h"

namespace fern::battle {
namespace {

using core::CharacterProgress;
using platform::Random;

class CompanionUnitTest : public test::EngineTest {
protected:
    // A companion in slot 1 at the given level, with range (10, 20), base 10 and the given step.
    CompanionUnit* Companion(int level, float perLevel) {
        CharacterProgress::AddCompanion(static_cast<int>(core::CompanionKind::Companion1), 1);
        // The slot starts at level 1, so level 5 takes four upgrades.
        for (int i = 1; i < level; ++i)
            CharacterProgress::UpgradeSlotLevel(1);
        auto* unit = platform::GameObject::Create("Companion")->AddComponent<CompanionUnit>();
        unit->powerRange = {10.0f, 20.0f};
        unit->basePower = 10.0f;
        unit->powerPerLevel = perLevel;
        return unit;
    }
};

// Level times step is added to both ends, then each end is multiplied by its own grade factor. At
// level 1 with step 2, (10, 20) becomes (12, 22); grade 2 gives 12 * 1.25 = 15 and 22 * 1.5 = 33,
// grade 3 gives 12 * 1.5 = 18 and 22 * 2 = 44.
TEST_F(CompanionUnitTest, PowerRangeGrowsWithLevelAndGrade) {
    struct Case {
        int levelOffset;
        float grade;
        float battleGrade;
        float min, max;
    };
    const Case cases[] = {
        {0, 1.0f, 1.0f, 12.0f, 22.0f},
        {1, 1.0f, 1.0f, 14.0f, 24.0f},
        // The skill text of grade 3; a striker of grade 3 passes its factor 2.0 in battle.
        {0, 3.0f, 1.0f, 18.0f, 44.0f},
        {0, 2.0f, 1.0f, 15.0f, 33.0f},
        // Grade 0 stands for the battle grade.
        {0, 0.0f, 3.0f, 18.0f, 44.0f},
    };
    CompanionUnit* unit = Companion(1, 2.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE("offset " + std::to_string(c.levelOffset) + " grade " + std::to_string(c.grade));
        // Differs from the grade passed in, so the cases show that a grade other than 0 wins over
        // the battle grade.
        CharacterProgress::SetBattleGrade(c.battleGrade);
        const platform::Vector2 range = unit->GetPowerRange(1, c.levelOffset, c.grade);
        EXPECT_FLOAT_EQ(range.x, c.min);
        EXPECT_FLOAT_EQ(range.y, c.max);
    }
}

TEST_F(CompanionUnitTest, PowerValueAtLevelFiveGradeTwo) {
    CompanionUnit* unit = Companion(5, 1.0f);
    // 10 + 5 * 1 = 15, times 1.5 for grade 2, makes 22.5.
    EXPECT_FLOAT_EQ(unit->GetPowerValue(1, 0, 2.0f), 22.5f);
}

TEST_F(CompanionUnitTest, CriticalAtTenAndBelowOnly) {
    // The bound itself counts as critical; 10.001 is just past it.
    const std::pair<float, bool> rolls[] = {{0.0f, true}, {10.0f, true}, {10.001f, false}, {100.0f, false}};
    for (const auto& [roll, critical] : rolls) {
        SCOPED_TRACE(roll);
        Random::Script({roll});
        EXPECT_EQ(CompanionUnit::RollCrit(), critical);
        Random::ClearScript();
    }
}

TEST_F(CompanionUnitTest, SkillInfoIsNoneOnTheBase) {
    CompanionUnit* unit = Companion(1, 2.0f);
    EXPECT_FALSE(unit->GetSkillInfo(1, 1).has_value());
}

}  // namespace
}  // namespace fern::battle
