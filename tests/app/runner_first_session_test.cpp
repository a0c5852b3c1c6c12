#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>

#include "core/hero_type.h"
#include "core/keys.h"
#include "platform/persistence/sqlite_prefs_store.h"
#include "tests/support/file_bytes.h"
#include "tests/support/log_digest.h"
#include "tests/support/runner_process.h"
#include "tests/support/temp_folder.h"

namespace fern::app {
namespace {

using core::Keys;

std::string SessionScript() {
    return std::string(FERN_SOURCE_DIR) + "/examples/first_session.txt";
}

int StoredInt(const std::filesystem::path& folder, std::string_view key) {
    std::unique_ptr<platform::PrefsStore> prefs = platform::SqlitePrefsStore::Open(folder / "prefs.sqlite");
    if (!prefs) return -1;
    const std::optional<platform::PrefValue> value = prefs->Get(std::string(key));
    return value && std::holds_alternative<int>(*value) ? std::get<int>(*value) : 0;
}

std::string StoredText(const std::filesystem::path& folder, std::string_view key) {
    std::unique_ptr<platform::PrefsStore> prefs = platform::SqlitePrefsStore::Open(folder / "prefs.sqlite");
    const std::optional<platform::PrefValue> value = prefs ? prefs->Get(std::string(key)) : std::nullopt;
    return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value) : "";
}

// A currency's save file holds its balance as text.
std::string SavedBalance(const std::filesystem::path& folder, std::string_view file) {
    std::string text = test::ReadBytes(folder / file);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

std::string LastLine(const std::string& output) {
    const std::size_t end = output.find_last_not_of('\n');
    if (end == std::string::npos) return {};
    const std::size_t newline = output.rfind('\n', end);
    const std::size_t start = newline == std::string::npos ? 0 : newline + 1;
    return output.substr(start, end - start + 1);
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
// show their steps in order and the same way on every run, the data folder ends with what the session
// earned and the closing line says so (a change to what the session plays, to a lesson's steps or to what
// the run logs on purpose updates the digests in the same commit), and on the next visit no lesson runs
// again.
TEST(RunnerFirstSessionTest, ANewPlayersFirstSessionPlaysEveryLessonInOrderAndTheSameWayEachTime) {
    test::TempFolder data;
    // As the README's first command plays it: no frame count, the script is the run.
    const test::RunnerResult run =
        test::RunRunner("--script " + SessionScript() + " --data " + data.path().string());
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
        "StatPointTutorial: open the hero panel",
        "Tap BuyStarterBundleButton",
        "Coins: 6042 (+6000)",
        "Crystals: 60 (+60)",
        "Purchase granted",
        "Tap RefillTimerButton",
        "Tap DailyStage12",
        "Stage 12 lost",
        "Tap LoginCalendarButton",
        "Tap ClaimDayButton",
        "Hero screen opened",
        "StatPointTutorial: point spent; close the panel",
        "Inventory: over SlotWeapon",
        "Tap SkillUpgradeButton",
        "Crystals: 59 (-1)",
        "Hero unlocked: Hero2",
        "Coins: 4142 (-2000)",
        "Tap HeroScreenCloseButton",
        "Hero screen closed",
        "Team view opened",
        "Formation: a member placed",
        "Team view closed",
        "StatPointTutorial: back to the stage list",
        "Stage 1 \"Windy Fields\", tier 0: start pressed",
        "Stage 1 cleared",
        "Level up: Hero2 reaches level 2",
        "Companion panel opened",
        "CharacterHatchPanel: tier 1",
        "Companion panel closed",
        "Item shop opened",
        "Coins: 4076 (-100)",
        "Item shop closed",
        "in scene HomeScene",
    };
    std::size_t at = 0;
    for (const std::string& line : story) {
        at = run.output.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << run.output;
    }
    // What the session earned is what the data folder holds, and what the closing line says: the progress of
    // two map stages, the bundle's Coins, Crystals and Gems with the stages' and the calendar's, less the
    // daily stage's entry and a skill's Crystal; one attempt of the daily stage used, the calendar's first
    // day claimed; on the hero screen every point of that time spent (stage 1 played again brings one
    // more), the chest's weapon put on, the first skill a level up, the second hero recruited for the
    // bundle's Coins and put into the formation's second slot; the free companion drawn and chosen for
    // battle, one small heal bought.
    EXPECT_EQ(StoredInt(data.path(), Keys::progressKey), 2);
    EXPECT_EQ(StoredInt(data.path(), "StarterBundleBought"), 1);
    EXPECT_EQ(StoredInt(data.path(), "DailyStage12Attempts"), 2);
    EXPECT_EQ(StoredInt(data.path(), "LoginDay"), 1);
    EXPECT_EQ(SavedBalance(data.path(), "crystals.sav"), "59");
    EXPECT_EQ(StoredInt(data.path(), "Hero1UnspentPoints"), 1);
    EXPECT_EQ(StoredInt(data.path(), "Hero1SpentStrength"), 1);
    EXPECT_EQ(StoredInt(data.path(), "Hero1SpentVitality"), 4);
    EXPECT_EQ(StoredText(data.path(), "Hero1SlotWeapon"), "Hero1Weapon0");
    EXPECT_EQ(StoredInt(data.path(), "Hero1Skill1"), 1);
    EXPECT_EQ(StoredInt(data.path(), Keys::HeroRecruited(core::HeroType::Hero2)), 1);
    EXPECT_EQ(StoredText(data.path(), Keys::FormationSlot(0)), "Hero1");
    EXPECT_EQ(StoredText(data.path(), Keys::FormationSlot(1)), "Hero2");
    EXPECT_EQ(StoredInt(data.path(), "CompanionFirstDrawDone"), 1);
    EXPECT_EQ(StoredInt(data.path(), "BattleCompanionSlot"), 1);
    EXPECT_NE(StoredInt(data.path(), "CompanionSlot1Kind"), 0);
    EXPECT_EQ(StoredInt(data.path(), "HealSmall"), 1);
    // Every lesson passed so far is marked done.
    for (std::string_view flag : {Keys::equipTutorialDoneKey, Keys::statPointTutorialDoneKey})
        EXPECT_EQ(StoredInt(data.path(), flag), 1) << flag;
    const int level = StoredInt(data.path(), "Hero1LevelIndex") + 1;
    const int recruitLevel = StoredInt(data.path(), "Hero2LevelIndex") + 1;
    EXPECT_GT(level, 1);
    EXPECT_GT(recruitLevel, 1);
    EXPECT_EQ(LastLine(run.output),
              "[info] Session summary: progress 2; " + SavedBalance(data.path(), "coins.sav") +
                  " Coins, 59 Crystals, " + SavedBalance(data.path(), "gems.sav") + " Gems, " +
                  SavedBalance(data.path(), "tokens.sav") + " Tokens; heroes Hero1 level " +
                  std::to_string(level) + ", Hero2 level " + std::to_string(recruitLevel));

    test::Digest digest;
    digest.Add(LessonLines(run.output));
    EXPECT_EQ(digest.value(), 0x5595bb4d78ad7aa6u) << std::hex << digest.value();
    // And the whole log, as the stage golden test holds it: every screen, tap, balance and battle line.
    test::Digest whole;
    // Without the folders, which differ from checkout to checkout (script lines name the script's path).
    whole.Add(test::WithoutText(test::WithoutText(run.output, data.path().string()), FERN_SOURCE_DIR));
    EXPECT_EQ(whole.value(), 0x6c257fb6c41bfbedu) << std::hex << whole.value();

    // The next visit: the lessons of the progress reached do not start again.
    const test::RunnerResult next =
        test::RunRunner("--scene HomeScene --frames 120 --data " + data.path().string());
    ASSERT_EQ(next.exitCode, 0) << next.output;
    for (const char* lesson : {"] FirstBattleTutorial:", "] BattleItemTutorial:", "] TutorialPointer:",
                               "] EquipTutorial:", "] StatPointTutorial:"})
        EXPECT_EQ(next.output.find(lesson), std::string::npos) << lesson << "\n" << next.output;
}

}  // namespace
}  // namespace fern::app
