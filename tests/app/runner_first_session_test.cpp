#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>

#include "core/keys.h"
#include "platform/persistence/sqlite_prefs_store.h"
#include "tests/support/log_digest.h"
#include "tests/support/runner_process.h"
#include "tests/support/temp_folder.h"

namespace fern::app {
namespace {

using core::Keys;

constexpr int kSessionFrames = 40000;

std::string SessionScript() {
    return std::string(FERN_SOURCE_DIR) + "/examples/first_session.txt";
}

int StoredInt(const std::filesystem::path& folder, std::string_view key) {
    std::unique_ptr<platform::PrefsStore> prefs = platform::SqlitePrefsStore::Open(folder / "prefs.sqlite");
    if (!prefs) return -1;
    const std::optional<platform::PrefValue> value = prefs->Get(std::string(key));
    return value && std::holds_alternative<int>(*value) ? std::get<int>(*value) : 0;
}

// The lines that tell the lessons and the stages' outcomes, in order: what this session is about, and not
// what the rest of the home scene logs.
std::string LessonLines(const std::string& log) {
    static constexpr std::string_view kTold[] = {
        "FirstBattleTutorial:", "FirstStageHints:",   "EquipTutorial:", "InventoryTutorialPointer:",
        "BattleItemTutorial:",  "StatPointTutorial:", "SkillTutorial:", "RecruitTutorial:",
        "RecruitTutorialHint:", "TutorialTrigger:",   "LevelHint:",     "EarlyStageHint:",
        "TutorialPointer:",     "StagePromptPanel:",  "RatePrompt:"};
    std::string told;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        const bool outcome = line.find("] Stage ") != std::string::npos &&
                             (line.ends_with(" cleared") || line.ends_with(" lost"));
        bool lesson = false;
        for (std::string_view mark : kTold)
            lesson = lesson || line.find(mark) != std::string::npos;
        if (outcome || lesson) told += line + "\n";
    }
    return told;
}

// The session the project ships for a new player, played from the title on a new data folder: the lessons
// show their steps in order and the same way on every run (a change to what the session plays or to a
// lesson's steps on purpose updates the digest in the same commit), and on the next visit no lesson runs
// again.
TEST(RunnerFirstSessionTest, ANewPlayersFirstSessionPlaysEveryLessonInOrderAndTheSameWayEachTime) {
    test::TempFolder data;
    const test::RunnerResult run =
        test::RunRunner("--seed 1 --frames " + std::to_string(kSessionFrames) + " --script " +
                        SessionScript() + " --data " + data.path().string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string story[] = {
        "Title: start pressed",
        "TutorialPointer: points at stage 0",
        "FirstBattleTutorial: hold the hero",
        "FirstBattleTutorial: hold the enemy",
        "FirstBattleTutorial: drag the hero onto the enemy",
        "FirstBattleTutorial: first attack landed",
        "Stage 0 cleared",
        "FirstStageHints: shows ResultHint",
        "EquipTutorial: open the hero panel",
        "BattleItemTutorial: open the item bag",
        "BattleItemTutorial: drag the rage item onto the hero",
        "BattleItemTutorial: drag the hero onto its skill",
        "BattleItemTutorial: attack",
        "Stage 1 cleared",
        "in scene HomeScene",
    };
    std::size_t at = 0;
    for (const std::string& line : story) {
        at = run.output.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << run.output;
    }
    EXPECT_EQ(StoredInt(data.path(), Keys::progressKey), 2);

    test::Digest digest;
    digest.Add(LessonLines(run.output));
    EXPECT_EQ(digest.value(), 0x5474481b5460ac8fu) << std::hex << digest.value();

    // The next visit: the lessons of the progress reached do not start again.
    const test::RunnerResult next =
        test::RunRunner("--scene HomeScene --frames 120 --data " + data.path().string());
    ASSERT_EQ(next.exitCode, 0) << next.output;
    for (const char* lesson : {"] FirstBattleTutorial:", "] BattleItemTutorial:", "] TutorialPointer:"})
        EXPECT_EQ(next.output.find(lesson), std::string::npos) << lesson << "\n" << next.output;
}

}  // namespace
}  // namespace fern::app
