/*
 * Checks four components that show or hide parts of the map according to stored progress, team
 * level, stage mode and the tutorial switch. Each test walks a table: a case renews the fixture,
 * sets the global state, builds the component with its fields and then runs one frame, in which
 * the component decides. The state therefore has to be in place before Step.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/game_flags.h"
#include "core/game_state.h"
#include "core/save_store.h"
#include "core/stage_mode.h"
#include "core/team_level.h"
#include "menus/map/cleared_stage_hider.h"
#include "menus/map/mode_object_switch.h"
#include "menus/map/progress_gate.h"
#include "menus/map/progress_unlock_group.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/objects/game_object.h"
#include "tests/support/engine_fixture.h"

namespace fern::ui {
namespace {

constexpr platform::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

class MapGatesTest : public test::EngineTest {};

TEST_F(MapGatesTest, AClearedStageHiderGoesOnceItsStageIsClearedOrTutorialsAreOff) {
    const struct {
        bool cleared, skipTutorials, shown;
    } cases[] = {{false, false, true}, {true, false, false}, {false, true, false}};
    // The switch for tutorials hides the pointer without the stage being cleared, and the log line
    // still reports the stage as not cleared.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cleared) + std::to_string(c.skipTutorials));
        TearDown();
        SetUp();
        if (c.cleared) core::SaveStore::MarkStageCleared(3);
        // Stage 2 is cleared in each case, so a hider that looked at a neighbouring stage would
        // wrongly vanish in the first one.
        core::SaveStore::MarkStageCleared(2);
        core::GameFlags::skipTutorials = c.skipTutorials;
        auto* hider = MakeComponent<ClearedStageHider>("Pointer");
        hider->stageIndex = 3;
        Step();
        EXPECT_EQ(hider->gameObject()->activeSelf(), c.shown);
        EXPECT_TRUE(log().Contains(c.cleared ? "stage 3 is cleared" : "stage 3 is not cleared"));
    }
}

TEST_F(MapGatesTest, AProgressGateOpensAtItsThresholdAndATokenStageCanHideItAnyway) {
    // The threshold of 5 is inclusive: 4 stays shut and 5 opens. Skipping tutorials opens the gate
    // even at 0. The token rule outranks both: with the flag set, a token stage hides the object
    // at progress 9 and also with tutorials skipped. Outside token stages the flag changes
    // nothing, as the third row shows.
    const struct {
        int progress;
        bool skipTutorials;
        core::StageMode mode;
        bool tokenFlag, shown;
    } cases[] = {
        {4, false, core::StageMode::Regular0, false, false},
        {5, false, core::StageMode::Regular0, false, true},
        {9, false, core::StageMode::Regular1, true, true},
        {0, true, core::StageMode::Regular0, false, true},
        {9, false, core::StageMode::Token, true, false},
        {9, false, core::StageMode::Token, false, true},
        {0, true, core::StageMode::Token, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.progress) + " " + std::to_string(static_cast<int>(c.mode)));
        // Brings progress, flags and the current stage back to a fresh start, so no case leans on
        // the one before.
        TearDown();
        SetUp();
        core::GameState::SetProgress(c.progress);
        core::GameState::currentStage->mode = c.mode;
        core::GameFlags::skipTutorials = c.skipTutorials;
        auto* gate = MakeComponent<ProgressGate>("Gate");
        gate->threshold = 5;
        gate->hideInTokenStages = c.tokenFlag;
        Step();
        EXPECT_EQ(gate->gameObject()->activeSelf(), c.shown);
    }
}

// The group is the lock overlay: it stays while the part is locked and goes once it opens.
TEST_F(MapGatesTest, AnUnlockGroupGreysAndHidesItsPartWhileLockedAndLeavesOnceOpen) {
    // The value that is not the source is set to the opposite side: with progress as the source, 6
    // stays locked although the team level is 70, and 7 opens although it is 0. Reading the wrong
    // one would turn the result around.
    const struct {
        int source, progress, teamLevel;
        bool skipTutorials, locked;
    } cases[] = {
        {ProgressUnlockGroup::Progress, 6, 70, false, true},
        {ProgressUnlockGroup::Progress, 7, 0, false, false},
        {ProgressUnlockGroup::TeamLevel, 70, 6, false, true},
        {ProgressUnlockGroup::TeamLevel, 0, 7, false, false},
        {ProgressUnlockGroup::Progress, 0, 0, true, false},
        // An unknown source reads 0.
        {5, 70, 70, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.source) + " " + std::to_string(c.progress) + " " +
                     std::to_string(c.teamLevel));
        TearDown();
        SetUp();
        core::GameState::SetProgress(c.progress);
        core::TeamLevel::level = c.teamLevel;
        core::GameFlags::skipTutorials = c.skipTutorials;
        platform::GameObject* lock = MakeObject("Lock");
        // The group is wired while its object is inactive, so it does not wake before its source,
        // lists and button are set.
        lock->SetActive(false);
        auto* group = lock->AddComponent<ProgressUnlockGroup>();
        group->source = c.source;
        group->threshold = 7;
        platform::GameObject* flag = MakeObject("Flag");
        group->hiddenWhileLocked.emplace_back(flag);
        group->greyGraphics.emplace_back(MakeComponent<platform::Image>("Wall"));
        group->greyLabels.emplace_back(MakeComponent<platform::Image>("Sign"));
        platform::GameObject* buttonObject = MakeObject("Enter");
        // This image is in neither grey list; the group has to reach it through its button.
        auto* buttonImage = buttonObject->AddComponent<platform::Image>();
        group->button = buttonObject->AddComponent<platform::Button>();
        lock->SetActive(true);
        Step();
        // The overlay and the part it covers are opposites: while the lock shows, the flag is
        // hidden and the button is off.
        EXPECT_EQ(lock->activeSelf(), c.locked);
        EXPECT_EQ(flag->activeSelf(), !c.locked);
        EXPECT_EQ(group->button->enabled(), !c.locked);
        // Open parts are expected in plain white, the untinted colour.
        const platform::Color expected = c.locked ? kGrey : platform::Color::white();
        EXPECT_EQ(group->greyGraphics[0]->color(), expected);
        EXPECT_EQ(group->greyLabels[0]->color(), expected);
        EXPECT_EQ(buttonImage->color(), expected);
    }
}

TEST_F(MapGatesTest, TheTierSwitchShowsTheChosenTiersObjectAloneAndLeavesATokenStageAlone) {
    const struct {
        int level;
        core::StageMode mode;
        bool shown[4];
    } cases[] = {
        {0, core::StageMode::Regular0, {true, false, false, false}},
        {2, core::StageMode::Regular2, {false, false, true, false}},
        // A token stage's tier picks nothing: the objects stay as the scene has them.
        {2, core::StageMode::Token, {true, true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level * 10 + static_cast<int>(c.mode));
        TearDown();
        SetUp();
        // Level and mode are both set, because the mode decides whether the level counts: level 2
        // picks the third object in a regular stage and nothing in a token stage.
        core::GameState::currentStage->level = c.level;
        core::GameState::currentStage->mode = c.mode;
        auto* tiers = MakeComponent<ModeObjectSwitch>("Tiers");
        // The objects start out active, so in the token case four active objects mean that none
        // was touched.
        for (int tier = 0; tier < 4; ++tier)
            tiers->objects.emplace_back(MakeObject("Tier" + std::to_string(tier)));
        Step();
        for (int tier = 0; tier < 4; ++tier)
            EXPECT_EQ(tiers->objects[static_cast<std::size_t>(tier)]->activeSelf(), c.shown[tier]) << tier;
    }
}

}  // namespace
}  // namespace fern::ui
