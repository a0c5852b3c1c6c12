#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "core/keys.h"
#include "platform/persistence/prefs_store.h"
#include "platform/persistence/save_writer.h"
#include "platform/persistence/sqlite_prefs_store.h"
#include "tests/support/runner_process.h"
#include "tests/support/temp_folder.h"

namespace fern::app {
namespace {

// 2026-01-01 00:00:00 UTC, the runner's clock by default.
constexpr std::int64_t kStart = 1767225600;
constexpr std::int64_t kDay = 86400;
// Stage 12's price in the shipped stage table.
constexpr int kPrice = 2;

int StoredGems(const std::filesystem::path& data) {
    std::ifstream file(data / std::string(core::Keys::gemsFile));
    int gems = -1;
    file >> gems;
    return gems;
}

int StoredAttempts(const std::filesystem::path& data) {
    std::unique_ptr<platform::PrefsStore> prefs = platform::SqlitePrefsStore::Open(data / "prefs.sqlite");
    const std::optional<platform::PrefValue> value = prefs->Get(core::Keys::Attempts("DailyStage12"));
    return value ? std::get<int>(*value) : -100;
}

// The daily stage's button on the refill timer's panel, as a player presses it: three entries a day, then
// refused until the server's clock has passed the next reset, which the local service follows from --now.
TEST(RunnerDailyTest, ADailyStageIsPlayedThreeTimesRefusedTheFourthAndPlayedAgainTheServersNextDay) {
    test::TempFolder data;
    std::filesystem::create_directories(data.path());
    {
        std::ofstream gems(data.path() / std::string(core::Keys::gemsFile));
        gems << platform::SaveWriter::Text(20);
    }
    const std::string common = "--stage 12 --auto --quiet --data " + data.path().string();
    for (int entry = 1; entry <= 3; ++entry) {
        SCOPED_TRACE(entry);
        const test::RunnerResult run =
            test::RunRunner(common + " --now " + std::to_string(kStart + (entry - 1) * 3600));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(StoredGems(data.path()), 20 - entry * kPrice);
        EXPECT_EQ(StoredAttempts(data.path()), 3 - entry);
    }
    const test::RunnerResult refused = test::RunRunner(
        common + " --now " + std::to_string(kStart + 23 * 3600), test::RunnerStreams::Separate);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.errors.find("stage 12 has no attempt left today; the daily stages refill at "
                                  "01/02/2026 00:00:00 local on the server's clock"),
              std::string::npos)
        << refused.errors;
    EXPECT_EQ(StoredGems(data.path()), 20 - 3 * kPrice);

    // Without the server the panel never opens, whatever day it is: nothing is spent or reset.
    const test::RunnerResult offline = test::RunRunner(
        common + " --offline --now " + std::to_string(kStart + 2 * kDay), test::RunnerStreams::Separate);
    EXPECT_EQ(offline.exitCode, 2);
    EXPECT_NE(offline.errors.find("stage 12 cannot be entered"), std::string::npos) << offline.errors;
    EXPECT_EQ(StoredAttempts(data.path()), 0);

    // A script waits past the reset with the panel open: the day turns on the server's clock during the run.
    const std::string script = std::string(FERN_SOURCE_DIR) + "/tests/app/data/daily_next_day.txt";
    const test::RunnerResult turning =
        test::RunRunner("--scene HomeScene --frames 1200 --quiet --data " + data.path().string() + " --now " +
                        std::to_string(kStart + kDay - 5) + " --script " + script);
    ASSERT_EQ(turning.exitCode, 0) << turning.output;
    EXPECT_EQ(StoredGems(data.path()), 20 - 4 * kPrice);
    EXPECT_EQ(StoredAttempts(data.path()), 2);

    // And a day later still, the game closed meanwhile: the first answer brings the reset.
    const test::RunnerResult nextDay =
        test::RunRunner(common + " --now " + std::to_string(kStart + 2 * kDay + 60));
    ASSERT_EQ(nextDay.exitCode, 0) << nextDay.output;
    EXPECT_EQ(StoredGems(data.path()), 20 - 5 * kPrice);
    EXPECT_EQ(StoredAttempts(data.path()), 2);
}

// From progress 5 on the login calendar pops up at start when a reward is due, as on a first claim; the
// stage is still chosen on the map, once the pop-up is closed as a player would.
TEST(RunnerDailyTest, TheLoginCalendarThatPopsUpAtStartIsClosedBeforeAMapStageIsChosen) {
    test::TempFolder data;
    constexpr int kStage = 6;
    test::OpenMapStages(data.path().string(), kStage);
    {
        std::unique_ptr<platform::PrefsStore> prefs =
            platform::SqlitePrefsStore::Open(data.path() / "prefs.sqlite");
        prefs->Set(core::Keys::progressKey, kStage);
        prefs->Save();
    }
    const test::RunnerResult run =
        test::RunRunner("--stage " + std::to_string(kStage) + " --frames 400 --data " + data.path().string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string order[] = {"Login calendar: closed before the stage is chosen",
                                 "Loading scene BattleScene"};
    std::size_t at = 0;
    for (const std::string& line : order) {
        at = run.output.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << run.output;
    }
    std::unique_ptr<platform::PrefsStore> prefs =
        platform::SqlitePrefsStore::Open(data.path() / "prefs.sqlite");
    EXPECT_TRUE(prefs->Get(core::Keys::loginDateKey).has_value()) << "the first check stored its day";
}

}  // namespace
}  // namespace fern::app
