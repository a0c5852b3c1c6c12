/*
 * Checks the stage table against the enemy prefabs, its own numbering and the game state it feeds.
 * The first tests only read the table; the later ones enter a stage, which fills the current stage
 * record, and then compare that record or raise the clear step and read the saved progress.
 * Entering must come before the clear step, because the step itself carries no stage number.
 */
#include "content/stage_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "battle/enemies/enemy_unit.h"
#include "content/enemy_prefabs.h"
#include "core/clear_step.h"
#include "core/game_events.h"
#include "core/game_state.h"
#include "core/save_store.h"
#include "core/stage_mode.h"
#include "platform/base/application.h"
#include "platform/objects/resources.h"
#include "tests/support/engine_fixture.h"

namespace fern::content {
namespace {

using core::GameState;

class StageTableTest : public test::EngineTest {};

TEST_F(StageTableTest, EveryEnemyKindFightsSomewhereAndEveryEntryIsAnEnemyPrefab) {
    std::set<std::string_view> fighting;
    bool boss = false;
    for (const StageTable::Stage& stage : StageTable::All()) {
        SCOPED_TRACE(stage.number);
        EXPECT_FALSE(stage.waves.empty());
        for (const StageTable::Wave& wave : stage.waves) {
            // A wave may leave slots out at its end but cannot have more entries than there are
            // slots.
            EXPECT_LE(wave.size(), static_cast<std::size_t>(StageTable::slotCount));
            for (std::string_view name : wave) {
                // An empty name is a slot without an enemy, so it is neither loaded nor counted as
                // fighting.
                if (name.empty()) continue;
                fighting.insert(name);
                platform::GameObject* prefab = platform::Resources::LoadPrefab(name);
                ASSERT_NE(prefab, nullptr) << name;
                const auto* enemy = prefab->GetComponent<battle::EnemyUnit>();
                ASSERT_NE(enemy, nullptr) << name;
                boss = boss || enemy->isBoss;
            }
        }
    }
    // The other direction: a prefab that no wave names would never be met in a stage.
    for (std::string_view prefab : EnemyPrefabs::All())
        EXPECT_TRUE(fighting.contains(prefab)) << prefab << " fights in no stage";
    EXPECT_TRUE(boss);
}

TEST_F(StageTableTest, NumbersRunFromZeroWithoutGapsAndTheNamedStagesAreWhatTheySay) {
    const auto stages = StageTable::All();
    for (int number = 0; number <= StageTable::LastNumber(); ++number)
        EXPECT_NE(StageTable::Find(number), nullptr) << number;
    // Together with the loop this rules out duplicates: if the last number were 12, thirteen rows
    // would have to cover 0 to 12, leaving none to spare.
    EXPECT_EQ(static_cast<int>(stages.size()), StageTable::LastNumber() + 1);
    EXPECT_EQ(StageTable::Find(StageTable::LastNumber() + 1), nullptr);
    EXPECT_EQ(StageTable::Find(-1), nullptr);
    EXPECT_EQ(StageTable::Find(StageTable::firstTokenStage)->mode, StageTable::tokenMode);
    EXPECT_EQ(StageTable::Find(StageTable::firstBossStage)->layout, "Boss");
    EXPECT_TRUE(std::any_of(stages.begin(), stages.end(), [](const auto& stage) { return stage.daily; }));
}

TEST_F(StageTableTest, EnteringAStageLeavesItsRecordAsTheStageMapWould) {
    // Set before Enter, since the record's display name is expected to be the stage's Chinese one.
    platform::Application::SetSystemLanguage(platform::SystemLanguage::ChineseSimplified);
    // The chosen level must survive Enter, while the coin range left by an earlier stage must go
    // back to zero.
    GameState::currentStage->level = 2;
    GameState::currentStage->coinRange = {5.0f, 9.0f};
    const StageTable::Stage& stage = *StageTable::Find(3);

    StageTable::Enter(stage);

    const core::StageRecord& record = *GameState::currentStage;
    EXPECT_EQ(GameState::stageIndex, 3);
    EXPECT_EQ(record.number, 3);
    EXPECT_EQ(record.level, 2);
    EXPECT_EQ(record.mode, static_cast<core::StageMode>(stage.mode));
    EXPECT_EQ(record.displayName, stage.chinese);
    EXPECT_EQ(record.backdrop, stage.backdrop);
    EXPECT_EQ(record.music, stage.music);
    EXPECT_EQ(record.coinRange.x, 0.0f);
    EXPECT_EQ(record.coinRange.y, 0.0f);
    ASSERT_EQ(record.rewardItems.size(), stage.rewardItems.size());
    for (std::size_t i = 0; i < record.rewardItems.size(); ++i)
        EXPECT_EQ(record.rewardItems[i]->name(), stage.rewardItems[i]);
}

// Clearing daily stage 12 on a new game set the progress to 13, which would open map stages never fought.
TEST_F(StageTableTest, OnlyTheMapsStagesMoveTheProgressWhenCleared) {
    for (const StageTable::Stage& stage : StageTable::All()) {
        SCOPED_TRACE(stage.number);
        // Daily and token stages are off the map: clearing them is recorded, but the progress
        // stays at 0.
        const bool onMap = !stage.daily && stage.mode != StageTable::tokenMode;
        // Reset for each stage so that progress from an earlier one cannot hide a missing change.
        // Map stage 0 then gives 1, and map stage 4 gives 5.
        GameState::SetProgress(0);
        StageTable::Enter(stage);
        core::GameEvents::RaiseStageClearStep(core::ClearStep::ProgressSaved);
        EXPECT_EQ(GameState::GetProgress(), onMap ? stage.number + 1 : 0);
        EXPECT_TRUE(core::SaveStore::IsStageCleared(stage.number));
    }
}

}  // namespace
}  // namespace fern::content
