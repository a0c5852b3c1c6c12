/*
 * Checks the order in which a battle moves from wave to wave and on to the clearing of a stage,
 * and what that saves. Small listeners append a line of text to one shared list, so a test can
 * compare the whole sequence at once, including the value of GameState::waveIndex at the moment of
 * each call. The tests add listeners and don't remove them, so they rely on none being carried
 * over from one test to the next.
 */
#include "core/game_events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/save_store.h"
#include "tests/support/engine_fixture.h"

namespace fern::core {
namespace {

// Listeners here have no captures and so no place of their own to write to. They share this list,
// which is created on first use.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

void OnWaveStarted(int wave) {
    Heard().push_back("wave started " + std::to_string(wave));
}
void OnAutoBattle(bool on) {
    Heard().push_back(on ? "auto on" : "auto off");
}
void OnPlayerPhase() {
    Heard().push_back("player phase");
}
void OnWaveCleared() {
    // Reads the index while the event is being raised, so the text shows whether it had already
    // moved on by then.
    Heard().push_back("wave cleared, index " + std::to_string(GameState::waveIndex));
}
void OnClearStep(ClearStep step) {
    Heard().push_back("step " + std::to_string(static_cast<int>(step)) + ", index " +
                      std::to_string(GameState::waveIndex));
}

class GameEventsTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The list is static and outlives a test, so lines from an earlier one would otherwise
        // count in the next.
        Heard().clear();
    }
};

TEST_F(GameEventsTest, StartNextWaveSpawnsThenTurnsAutoOffThenOpensAPlayerPhase) {
    GameEvents::WaveStarted.Add(&OnWaveStarted);
    GameEvents::AutoBattleChanged.Add(&OnAutoBattle);
    GameEvents::PlayerPhaseStarted.Add(&OnPlayerPhase);
    // The index counts from 0. Listeners receive the plain index 1, while the log shows the wave a
    // player would count, 2.
    GameState::waveIndex = 1;

    GameEvents::StartNextWave();

    EXPECT_EQ(Heard(), (std::vector<std::string>{"wave started 1", "auto off", "player phase"}));
    EXPECT_TRUE(log().Contains("Wave started: 2"));
}

TEST_F(GameEventsTest, StartNextWaveDoesNothingWithoutASpawnerListening) {
    // These two listeners prove the silence: with nobody on WaveStarted, StartNextWave must stop
    // before it turns auto battle off or opens a player phase.
    GameEvents::AutoBattleChanged.Add(&OnAutoBattle);
    GameEvents::PlayerPhaseStarted.Add(&OnPlayerPhase);

    GameEvents::StartNextWave();

    EXPECT_TRUE(Heard().empty());
    EXPECT_FALSE(log().Contains("Wave started"));
}

TEST_F(GameEventsTest, SingleWaveStageGoesStraightToClearStepZero) {
    // Never heard in this test, but it has to be attached, because OnWaveCleared does nothing at
    // all without a listener here.
    GameEvents::WaveCleared.Add(&OnWaveCleared);
    GameEvents::StageClearStep.Add(&OnClearStep);
    GameState::SetWaveCount(1);

    // The index goes from 0 to 1 and so reaches the wave count of 1. That raises step 0 in place
    // of WaveCleared.
    GameEvents::OnWaveCleared();

    EXPECT_EQ(Heard(), (std::vector<std::string>{"step 0, index 1"}));
}

TEST_F(GameEventsTest, ThreeWaveStageAdvancesTwiceThenClears) {
    GameEvents::WaveCleared.Add(&OnWaveCleared);
    GameEvents::StageClearStep.Add(&OnClearStep);
    GameState::SetWaveCount(3);

    // With three waves the first two calls leave the index at 1 and 2, below the count, and raise
    // WaveCleared. The third makes it 3 and raises step 0.
    for (int i = 0; i < 3; ++i)
        GameEvents::OnWaveCleared();

    EXPECT_EQ(Heard(), (std::vector<std::string>{"wave cleared, index 1", "wave cleared, index 2",
                                                 "step 0, index 3"}));
}

TEST_F(GameEventsTest, WaveDoesNotAdvanceWithoutAWaveClearedListener) {
    GameEvents::StageClearStep.Add(&OnClearStep);
    GameState::SetWaveCount(1);

    GameEvents::OnWaveCleared();

    EXPECT_EQ(GameState::waveIndex, 0);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(GameEventsTest, StepTwoRecordsProgressByTheProgressRule) {
    struct Row {
        int stage, progress, expected;
    };
    // Progress becomes the larger of its old value and stage plus one. Stage 3 with progress 1
    // gives 4, while replaying stage 2 with progress 5 keeps 5.
    const Row rows[] = {{0, 0, 1}, {3, 1, 4}, {2, 5, 5}, {2, 2, 3}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "stage " << row.stage << " progress " << row.progress);
        GameState::SetProgress(row.progress);
        GameState::stageIndex = row.stage;

        GameEvents::RaiseStageClearStep(ClearStep::ProgressSaved);

        EXPECT_EQ(GameState::GetProgress(), row.expected);
        EXPECT_TRUE(SaveStore::IsStageCleared(row.stage));
    }
}

// Clearing daily stage 12 on a new game set the progress to 13, opening map stages never fought.
TEST_F(GameEventsTest, StepTwoOfAStageOffTheMapMarksItClearedAndLeavesTheProgress) {
    GameState::SetProgress(2);
    GameState::stageIndex = 12;
    // Off the map, stage plus one must not be applied to the progress, but the cleared mark is
    // still written.
    GameState::currentStage->onMap = false;

    GameEvents::RaiseStageClearStep(ClearStep::ProgressSaved);

    EXPECT_EQ(GameState::GetProgress(), 2);
    EXPECT_TRUE(SaveStore::IsStageCleared(12));
}

TEST_F(GameEventsTest, StepTwoWithNoListenerStillRecordsAndOtherStepsRecordNothing) {
    // No listener is attached, so whatever gets saved is saved by RaiseStageClearStep itself.
    GameState::stageIndex = 6;
    GameState::currentStage->number = 6;
    GameState::currentStage->level = 2;
    for (ClearStep step : {ClearStep::AllWavesCleared, ClearStep::VictoryPose, ClearStep::XpShared})
        GameEvents::RaiseStageClearStep(step);
    EXPECT_EQ(GameState::GetProgress(), 0);
    EXPECT_FALSE(SaveStore::IsStageCleared(6));
    EXPECT_FALSE(GameState::currentStage->IsCleared());

    GameEvents::RaiseStageClearStep(ClearStep::ProgressSaved);
    EXPECT_EQ(GameState::GetProgress(), 7);
    EXPECT_TRUE(SaveStore::IsStageCleared(6));
    // The tier's own flag, which the map opens the next stage by, is written with the progress.
    EXPECT_TRUE(GameState::currentStage->IsCleared());
    // The same record with another level reads a different flag, so clearing level 2 leaves level
    // 0 uncleared.
    GameState::currentStage->level = 0;
    EXPECT_FALSE(GameState::currentStage->IsCleared());
}

TEST_F(GameEventsTest, StepTwoListenersHearTheStepBeforeProgressIsSaved) {
    GameState::stageIndex = 1;
    // The unary plus turns the lambda into a plain function pointer. It reads the progress during
    // the raise and finds 0, and the 2 is written after the listeners have run.
    GameEvents::StageClearStep.Add(+[](ClearStep) {
        Heard().push_back("progress when heard " + std::to_string(GameState::GetProgress()));
    });

    GameEvents::RaiseStageClearStep(ClearStep::ProgressSaved);

    EXPECT_EQ(Heard(), (std::vector<std::string>{"progress when heard 0"}));
    EXPECT_EQ(GameState::GetProgress(), 2);
}

}  // namespace
}  // namespace fern::core
