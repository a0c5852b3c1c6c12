/*
 * Plays a new game through the runner in separate processes that share one temporary data folder,
 * then checks the log, the stored preference and which stages --stage now accepts. The steps
 * depend on their order: the scripted battle writes the record that the later runs read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/keys.h"
#include "platform/persistence/prefs_store.h"
#include "platform/persistence/sqlite_prefs_store.h"
#include "tests/support/runner_process.h"
#include "tests/support/temp_folder.h"

namespace fern::app {
namespace {

// A new game played from the home scene by taps alone: the map's stage 0, its battle, its chest and the
// way home; the map then opens stage 1, which --stage now takes.
TEST(RunnerMapTest, StageZeroIsPlayedFromTheHomeSceneByTapsAloneAndTheMapThenOpensStageOne) {
    test::TempFolder data;
    const std::string script = std::string(FERN_SOURCE_DIR) + "/tests/app/data/stage0_from_home.txt";
    const test::RunnerResult run = test::RunRunner("--scene HomeScene --frames 6500 --script " + script +
                                                   " --data " + data.path().string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string order[] = {"Loading scene LoadingScene", "Loading scene BattleScene", "Stage 0 cleared",
                                 "Loading scene HomeScene", "in scene HomeScene"};
    // Each search starts where the last match began, so the lines must appear in this order.
    // "Loading scene HomeScene" does not contain "in scene HomeScene", so the last entry needs
    // text of its own.
    std::size_t at = 0;
    for (const std::string& line : order) {
        at = run.output.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << run.output;
    }
    {
        // The scope closes this handle on the store before the next runner process opens the same
        // folder.
        std::unique_ptr<platform::PrefsStore> prefs =
            platform::SqlitePrefsStore::Open(data.path() / "prefs.sqlite");
        const std::optional<platform::PrefValue> cleared = prefs->Get(core::Keys::StageRecordCleared(0, 0));
        ASSERT_TRUE(cleared.has_value());
        EXPECT_EQ(std::get<int>(*cleared), 1);
    }
    const test::RunnerResult next =
        test::RunRunner("--stage 1 --frames 300 --quiet --data " + data.path().string());
    EXPECT_EQ(next.exitCode, 0) << next.output;
    // Clearing stage 0 opens just one stage: stage 2 still waits for stage 1, and the run is
    // refused with exit code 2.
    const test::RunnerResult locked =
        test::RunRunner("--stage 2 --frames 300 --quiet --data " + data.path().string());
    EXPECT_EQ(locked.exitCode, 2);
    EXPECT_NE(locked.output.find("stage 2 is locked at tier 0: clear stage 1 at tier 0 first"),
              std::string::npos)
        << locked.output;
}

}  // namespace
}  // namespace fern::app
