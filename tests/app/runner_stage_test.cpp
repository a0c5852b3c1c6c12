#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/runner.h"
#include "content/stage_table.h"
#include "tests/support/runner_process.h"
#include "tests/support/temp_folder.h"

namespace fern::app {
namespace {

using test::RunnerResult;
using test::RunRunner;

TEST(RunnerStageTest, UnknownStageTierOrSceneIsRefusedWithExitTwo) {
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
    };
    test::TempFolder data;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const RunnerResult run = RunRunner("--data " + data.path().string() + " " + c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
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
    const RunnerResult run = RunRunner("--data " + data.path().string() + " --stage 1 --auto");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Loading scene BattleScene"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Wave 2 of 2"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Stage 1 cleared"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("has not ended"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace fern::app
