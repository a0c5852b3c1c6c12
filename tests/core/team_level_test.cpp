/*
 * Checks how a team level is worked out from the saved levels of its heroes, and that doing so
 * refreshes the heroes' stats. Heroes are cloned from one prefab and given a level through their
 * saved values, which the computation then reads. The result goes to the preferences as computed
 * and to a static field after being raised to at least 1.
 */
#include "core/team_level.h"

#include <gtest/gtest.h>

#include "battle/heroes/hero_unit.h"
#include "content/unit_prefabs.h"
#include "core/hero_saved_value.h"
#include "core/hero_type.h"
#include "core/keys.h"
#include "platform/objects/engine.h"
#include "platform/objects/resources.h"
#include "platform/persistence/player_prefs.h"
#include "tests/support/engine_fixture.h"

namespace fern::core {
namespace {

class TeamLevelTest : public test::EngineTest {
protected:
    // Sets the kind on the shared prefab before cloning, so the clone starts with it. The saved
    // level counts from zero: level 3 is saved as 2.
    platform::GameObject* HeroAtLevel(int kind, int level) {
        platform::GameObject* prefab = platform::Resources::LoadPrefab(content::UnitPrefabs::drillHero);
        prefab->GetComponent<battle::HeroUnit>()->heroType = static_cast<core::HeroType>(kind);
        platform::GameObject* hero = platform::Instantiate(prefab);
        hero->GetComponent<battle::HeroUnit>()->stats->SetSaved(HeroSavedValue::LevelIndex, level - 1);
        return hero;
    }
};

TEST_F(TeamLevelTest, SumOverThreeStoredBeforeTheMinimumOfOne) {
    struct Case {
        std::vector<int> levels;
        int stored;
        int level;
    };
    // The sum is divided by three, dropping the remainder: 4 / 3 is 1 and 91 / 3 is 30. With 2 / 3
    // the stored value is 0, while the level in use is 1.
    const Case cases[] = {{{1, 1, 2}, 1, 1}, {{30, 30, 31}, 30, 30}, {{2, 0, 0}, 0, 1}};
    for (const Case& c : cases) {
        std::vector<platform::Ref<platform::GameObject>> members;
        // A level of 0 stands for an empty place, passed as null.
        for (std::size_t i = 0; i < c.levels.size(); ++i)
            members.emplace_back(c.levels[i] > 0 ? HeroAtLevel(static_cast<int>(i) + 1, c.levels[i])
                                                 : nullptr);
        TeamLevel::Compute(members);
        EXPECT_EQ(platform::PlayerPrefs::GetInt(Keys::teamLevelKey), c.stored);
        EXPECT_EQ(TeamLevel::level, c.level);
    }
    EXPECT_TRUE(log().Contains("Team level: 1"));
}

TEST_F(TeamLevelTest, RecomputationReloadsIntoTheRecordHoldersPointAt) {
    platform::GameObject* hero = HeroAtLevel(1, 3);
    HeroStats* held = hero->GetComponent<battle::HeroUnit>()->Stats();
    // Saved index 5 means level 6. A lone hero is still divided by three, so the team level is 2.
    held->SetSaved(HeroSavedValue::LevelIndex, 5);
    held->hp = 1.0f;
    TeamLevel::Compute({hero});
    EXPECT_EQ(hero->GetComponent<battle::HeroUnit>()->Stats(), held);
    EXPECT_EQ(held->level, 6);
    EXPECT_FLOAT_EQ(held->hp, held->maxHp);
    EXPECT_EQ(TeamLevel::level, 2);
}

}  // namespace
}  // namespace fern::core
