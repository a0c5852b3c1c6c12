/*
 * Runs the runner with stage and tier arguments and checks what it refuses, what its help prints,
 * how it parses options, and how automatic battles end. Apart from the parsing test, which calls
 * the parser directly, each test starts the runner as a process and reads its exit code and log.
 * Battles run on a temporary data folder in which the needed map stages are opened first, because
 * a new game refuses them as locked; the preferences are read back once the run is over.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/runner.h"
#include "content/stage_table.h"
#include "core/hero_saved_value.h"
#include "core/hero_type.h"
#include "core/keys.h"
#include "tests/support/runner_process.h"
#include "tests/support/stored_preferences.h"
#include "tests/support/temp_folder.h"

namespace fern::app {
namespace {

using test::RunnerResult;
using test::RunRunner;
using test::StoredPreference;

TEST(RunnerStageTest, UnknownStageTierOrSceneIsRefusedWithExitTwo) {
    // One past the end of the stage table, so the case stays out of range when stages are added.
    const std::string past = std::to_string(content::StageTable::LastNumber() + 1);
    struct Case {
        std::string arguments;
        std::string message;
    };
    const Case cases[] = {
        {"--stage " + past, "there is no stage " + past},
        {"--stage -1", "there is no stage -1"},
        {"--stage one", "--stage takes the number of a stage"},
        {"--stage 1 --level 4", "--level takes a difficulty tier from 0 to 3"},
        {"--stage 1 --level -1", "--level takes a difficulty tier from 0 to 3"},
        {"--level hard", "--level takes"},
        {"--stage 1 --scene NoSuchScene", "no scene named NoSuchScene"},
        {"--stage", "needs a value"},
        {"--level 2", "--level needs --stage N"},
        {"--auto", "--auto needs --stage N"},
        // A new game: the map has stage 0 open at tier 0 only.
        {"--stage 1", "stage 1 is locked at tier 0: clear stage 0 at tier 0 first"},
        {"--stage 0 --level 1", "tier 1 is locked: it opens at team level 20"},
    };
    // The cases share one folder. The last two depend on it still being a new game, so a case that
    // really played a stage would upset them.
    test::TempFolder data;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const RunnerResult run = RunRunner("--data " + data.path().string() + " " + c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        // The messages are matched as parts of the output, so an entry may be just the start of
        // one, such as "--level takes".
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

// A mistyped scene once left an empty data folder (and a store) behind.
TEST(RunnerStageTest, AnUnknownSceneIsRefusedBeforeTheDataFolderIsMade) {
    test::TempFolder parent;
    // The temporary folder itself exists, so the run is given a child of it that does not exist
    // yet; only then can the last check show that nothing was made.
    const std::filesystem::path data = parent.path() / "fresh";
    const RunnerResult run = RunRunner("--data " + data.string() + " --scene NoSuchScene");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("no scene named NoSuchScene"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(data));
}

TEST(RunnerStageTest, HelpListsStagesTiersScenesScriptCommandsAndObjectNames) {
    const RunnerResult run = RunRunner("--help");
    EXPECT_EQ(run.exitCode, 0);
    // Samples from the help rather than its full text. Stage names and numbers come from the
    // content, so renaming a listed stage or object means changing this list. The entries that
    // begin with a line break also pin the usage line to the start of a line with its two spaces.
    for (const char* part :
         {"0  Meadow Gate (map)", "12  Golden Grove (daily)", "14  Token Vault (token)", "0 to 3",
          "BattleScene", "TitleScene", "move NAME", "drag NAME NAME", "Hero1 Hero2", "Slot0/Sprout",
          "AutoToggle", "Skill1", "ItemSlotRevive", "Chest0", "ways to run:\n  fernhollow [--frames N] ",
          "\n  fernhollow --script FILE ", "\n  fernhollow --scene NAME ", "\n  fernhollow --stage N "}) {
        SCOPED_TRACE(part);
        EXPECT_NE(run.output.find(part), std::string::npos) << run.output;
    }
}

TEST(RunnerStageTest, ParseReadsTheStageTierAndAutoAndWhetherFramesWereGiven) {
    struct Case {
        std::vector<std::string> arguments;
        int stage;
        int level;
        bool autoBattle;
        bool framesGiven;
    };
    const Case cases[] = {
        {{}, -1, 0, false, false},
        {{"--stage", "1", "--auto"}, 1, 0, true, false},
        {{"--stage", "0", "--level", "3", "--frames", "10"}, 0, 3, false, true},
    };
    for (const Case& c : cases) {
        const ParseResult parsed = Runner::Parse(c.arguments);
        ASSERT_TRUE(parsed.options) << parsed.error;
        EXPECT_EQ(parsed.options->stage, c.stage);
        EXPECT_EQ(parsed.options->level, c.level);
        EXPECT_EQ(parsed.options->autoBattle, c.autoBattle);
        EXPECT_EQ(parsed.options->framesGiven, c.framesGiven);
    }
}

// A new game's lone hero against a field whose enemies end their turns at once: each enemy phase hands
// the turn back inside the hero's own hand-over, and the hero's next attack must still land.
TEST(RunnerStageTest, AutoModeWinsStageOneAndTheRunEndsOnceTheChestsAreIn) {
    test::TempFolder data;
    // On a new game stage 1 is locked and the run would end with exit code 2 before the battle.
    test::OpenMapStages(data.path().string(), 1);
    const RunnerResult run = RunRunner("--data " + data.path().string() + " --stage 1 --auto");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Loading scene BattleScene"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Wave 2 of 2"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Stage 1 cleared"), std::string::npos) << run.output;
    // Guards against a run that reaches the victory but then reports that something is still going
    // on.
    EXPECT_EQ(run.output.find("has not ended"), std::string::npos) << run.output;
}

// The log tells a new player the battle: the stage, which of several sprouts is hit, falls, drops, the
// experience and level-ups. Only a script tapping Chest0 opened the free chest, so an auto run never wrote
// the tier's cleared flag.
TEST(RunnerStageTest, AnAutoVictoryIsToldLineByLineAndOpensTheFreeChest) {
    test::TempFolder data;
    test::OpenMapStages(data.path().string(), 1);
    const RunnerResult run = RunRunner("--data " + data.path().string() + " --stage 1 --auto");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Each part is looked for from the start of the log, so this checks that the lines are there,
    // not their order.
    for (const char* part :
         {"Stage 1 \"Windy Fields\" (map), tier 0", "Hit Slot0/Sprout: ", "Slot0/Sprout defeated",
          "Drop: ", "Reward: 60 experience", "Experience shared: ", "Level up: Hero1 reaches level 2",
          "Auto battle: opening the free chest"}) {
        SCOPED_TRACE(part);
        EXPECT_NE(run.output.find(part), std::string::npos) << run.output;
    }
    // Which chest holds the item is drawn after the home scene's own draws: the free one gives either.
    EXPECT_TRUE(run.output.find("Chest prize: ") != std::string::npos ||
                run.output.find("Coin prize: ") != std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("waits for input"), std::string::npos);
    // The first argument is the stage and the second the tier. The run has ended, so this is what
    // it left on disk and not what it held in memory.
    EXPECT_EQ(StoredPreference(data.path(), core::Keys::StageRecordCleared(1, 0)), "1");
    // The run closes with what the victory left on the data folder.
    const std::size_t summary = run.output.rfind("[info] Session summary: progress 2; ");
    ASSERT_NE(summary, std::string::npos) << run.output;
    // The first line break after the summary begins must be the last character of the output, so
    // nothing can be printed after it.
    EXPECT_EQ(run.output.find('\n', summary), run.output.size() - 1) << "the summary is the last line";
    const std::string levelIndex = StoredPreference(
        data.path(), core::Keys::HeroSaved(core::HeroType::Hero1, core::HeroSavedValue::LevelIndex));
    // std::stoi throws on an empty string, so a missing value has to stop the test here.
    ASSERT_FALSE(levelIndex.empty());
    // The stored level index counts from zero and the log from one: an index of 1 is printed as
    // level 2. The line break at the end of the searched text makes Hero1 the last hero listed and
    // keeps level 2 from matching level 20.
    EXPECT_NE(
        run.output.find("heroes Hero1 level " + std::to_string(std::stoi(levelIndex) + 1) + "\n", summary),
        std::string::npos)
        << run.output;
}

TEST(RunnerStageTest, ADefeatShowsNoHitPointsBelowZeroAndABattleWithoutAutoWaitsForInput) {
    test::TempFolder data;
    // Opens the map as far as stage 2, which includes stage 1 for the second run on the same
    // folder.
    test::OpenMapStages(data.path().string(), 2);
    const RunnerResult lost = RunRunner("--data " + data.path().string() + " --stage 2 --auto");
    ASSERT_EQ(lost.exitCode, 0) << lost.output;
    EXPECT_NE(lost.output.find("Stage 2 lost"), std::string::npos) << lost.output;
    EXPECT_NE(lost.output.find("Hero1 falls"), std::string::npos) << lost.output;
    EXPECT_NE(lost.output.find(", 0 hp left"), std::string::npos) << lost.output;
    // A negative count would be printed as ", -"; the check above for ", 0 hp left" makes sure
    // that a blow which took the last hit points was logged at all.
    EXPECT_EQ(lost.output.find(", -"), std::string::npos) << lost.output;

    // Without --auto nobody plays the hero's turn, so the frame limit is what ends this run.
    const RunnerResult idle = RunRunner("--data " + data.path().string() + " --stage 1 --frames 600");
    EXPECT_NE(idle.output.find("The battle waits for input"), std::string::npos) << idle.output;
}

}  // namespace
}  // namespace fern::app
