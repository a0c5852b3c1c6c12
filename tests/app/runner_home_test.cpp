/*
 * Runs the game's runner as a separate process and judges it by its exit code and by text in its
 * output, covering the way from the title to the home scene, a scripted visit to the settings, a
 * direct start in the home scene and the help text. Each game run gets a new temporary data
 * folder, so no progress or balance carries over between tests. A frame count ends each of these
 * runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/file_bytes.h"
#include "tests/support/runner_process.h"
#include "tests/support/temp_folder.h"

namespace fern::app {
namespace {

using test::RunnerResult;
using test::RunRunner;

// Matches the text anywhere in the output, so several checks on one run say nothing about the
// order of the lines.
bool HomeRunHas(const RunnerResult& run, const std::string& text) {
    return run.output.find(text) != std::string::npos;
}

TEST(RunnerHomeTest, ARunWithoutAStageGoesFromTheTitleToTheHomeSceneAndStays) {
    test::TempFolder data;
    const RunnerResult run = RunRunner("--data " + data.path().string() + " --frames 900");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(HomeRunHas(run, "Title: start pressed")) << run.output;
    EXPECT_TRUE(HomeRunHas(run, "Stopped after 900 frames in scene HomeScene")) << run.output;
    // The text stops after the Crystals, so the balances that follow in the summary can change
    // without failing this check.
    EXPECT_TRUE(HomeRunHas(run, "Session summary: progress 0; 0 Coins, 0 Crystals, ")) << run.output;
    EXPECT_FALSE(HomeRunHas(run, "Loading scene LoadingScene"))
        << "the title's start loads the home scene directly";
}

TEST(RunnerHomeTest, ScriptsTapThroughTheSettingsAndBack) {
    test::TempFolder data;
    const std::filesystem::path script = data.path() / "settings.txt";
    // The run starts at the title, so the first wait gives the home scene time to load before the
    // script checks for it.
    test::WriteBytes(script,
                     "wait 6\n"
                     "expect-scene HomeScene\n"
                     "tap SettingsButton\n"
                     "wait 0.5\n"
                     "tap MusicSlider\n"
                     "tap CloseSettingsButton\n"
                     "tap HeroesTabButton\n"
                     "expect-scene HomeScene\n");
    const RunnerResult run =
        RunRunner("--data " + data.path().string() + " --frames 900 --script " + script.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(HomeRunHas(run, "Stopped after 900 frames in scene HomeScene")) << run.output;
}

TEST(RunnerHomeTest, SceneHomeSceneStartsThereAndHelpNamesItsButtons) {
    test::TempFolder data;
    const RunnerResult run = RunRunner("--data " + data.path().string() + " --scene HomeScene --frames 3");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(HomeRunHas(run, "Stopped after 3 frames in scene HomeScene")) << run.output;
    EXPECT_FALSE(HomeRunHas(run, "Session summary")) << "only a run from the first scene sums itself up";
    const RunnerResult help = RunRunner("--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* name : {"SettingsButton", "CloseSettingsButton", "HeroesTabButton", "PlayAgainButton"})
        EXPECT_TRUE(HomeRunHas(help, name)) << name << "\n" << help.output;
}

}  // namespace
}  // namespace fern::app
