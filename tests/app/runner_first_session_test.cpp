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

int CountOf(const std::string& text, std::string_view part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// The session the project ships for a new player, played from the title on a new data folder: every lesson
// shows its steps in order, at the progress its stage brings, and the same way on every run; the data
// folder ends with what the session earned and the closing line says so (a change to what the session
// plays, to a lesson's steps or to what the run logs on purpose updates the digests in the same commit);
// and on the next visit no lesson runs again.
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
        "Hero screen opened",
        "InventoryTutorialPointer: shows BagDragHint",
        "InventoryTutorialPointer: drag from BagSlot1 to SlotWeapon",
        "Inventory: over SlotWeapon",
        "EquipTutorial: gear equipped; close the panel",
        "EquipTutorial: back to the stage list",
        "Tap BuyStarterBundleButton",
        "Crystals: 60 (+60)",
        "Purchase granted",
        "Companion panel opened",
        "CharacterHatchPanel: tier 1",
        "Companion panel closed",
        "Item shop opened",
        "(-100)",
        "Item shop closed",
        "BattleItemTutorial: open the item bag",
        "BattleItemTutorial: drag the rage item onto the hero",
        "BattleItemTutorial: drag the hero onto its skill",
        "BattleItemTutorial: attack",
        "Stage 1 cleared",
        "StatPointTutorial: open the hero panel",
        "StatPointTutorial: choose the hero's page",
        "StatPointTutorial: spend a point",
        "StatPointTutorial: point spent; close the panel",
        "StatPointTutorial: back to the stage list",
        "Stage 2 \"Old Road\", tier 0: start pressed",
        "Stage 2 cleared",
        "SkillTutorial: open the team view",
        "SkillTutorial: open the skills tab",
        "SkillTutorial: choose a skill",
        "SkillTutorial: upgrade the skill",
        "Crystals: 59 (-1)",
        "SkillTutorial: skill upgraded",
        "SkillTutorial: back to the stage list",
        "Stage 3 cleared",
        "RecruitTutorial: grants 2000 Coins for the recruit",
        "RecruitTutorial: page to the next hero",
        "RecruitTutorial: unlock the hero",
        "Hero unlocked: Hero2",
        "(-2000)",
        "RecruitTutorial: hero recruited; place it in the formation",
        "Formation: a member placed",
        "RecruitTutorial: member placed",
        "RecruitTutorial: back to the stage list",
        "Stage 4 \"Whispering Wood\", tier 0: start pressed",
        "TutorialTrigger: shows SupportHint",
        "TutorialTrigger: support used",
        "Stage 4 cleared",
        "Tap DailyStage12",
        "Stage 12 lost",
        "Tap ClaimDayButton",
        "(+100)",
        "in scene HomeScene",
    };
    std::size_t at = 0;
    for (const std::string& line : story) {
        at = run.output.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << run.output;
    }
    // Every control a lesson's step frees or locks is in the scenes the session visits.
    for (std::string_view unwired : {"the scene has no control", "is not in the scene; skipped"}) {
        for (std::size_t line = run.output.find(unwired); line != std::string::npos;
             line = run.output.find(unwired, line + 1)) {
            const std::size_t start = run.output.rfind('\n', line) + 1;
            const std::string text = run.output.substr(start, run.output.find('\n', line) - start);
            // The bag has no scrollbar for its pointer to hold still.
            EXPECT_NE(text.find("blockedObject"), std::string::npos) << text;
        }
    }
    // The recruit's Coins come once, though the home scene is entered again at that progress.
    EXPECT_EQ(CountOf(run.output, "grants 2000 Coins"), 1) << run.output;
    EXPECT_EQ(CountOf(run.output, "Stage 12 lost"), 1) << run.output;
    for (const char* lost : {"Stage 0 lost", "Stage 1 lost", "Stage 2 lost", "Stage 3 lost", "Stage 4 lost"})
        EXPECT_EQ(run.output.find(lost), std::string::npos) << lost;

    // What the session earned is what the data folder holds, and what the closing line says: the progress of
    // five map stages; the bundle's Crystals less a skill's; one attempt of the daily stage used and the
    // calendar's first day claimed; the first hero's points of stage 1 spent (one on strength, the lesson's,
    // four on vitality), the chest's weapon on and the first skill a level up; the second hero recruited for
    // the lesson's Coins and put into the formation's second slot; the free companion drawn and chosen for
    // battle; the small heal bought and kept.
    EXPECT_EQ(StoredInt(data.path(), Keys::progressKey), 5);
    EXPECT_EQ(StoredInt(data.path(), "StarterBundleBought"), 1);
    EXPECT_EQ(StoredInt(data.path(), "DailyStage12Attempts"), 2);
    EXPECT_EQ(StoredInt(data.path(), "LoginDay"), 1);
    EXPECT_EQ(SavedBalance(data.path(), "crystals.sav"), "59");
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
    // Every lesson is marked done, and the recruit's Coins paid.
    for (std::string_view flag :
         {Keys::equipTutorialDoneKey, Keys::statPointTutorialDoneKey, Keys::skillTutorialDoneKey,
          Keys::recruitTutorialDoneKey, Keys::recruitCoinGrantKey})
        EXPECT_EQ(StoredInt(data.path(), flag), 1) << flag;
    const int level = StoredInt(data.path(), "Hero1LevelIndex") + 1;
    const int recruitLevel = StoredInt(data.path(), "Hero2LevelIndex") + 1;
    // Every level brings a point; five went in the stat point lesson.
    EXPECT_EQ(StoredInt(data.path(), "Hero1UnspentPoints"), level - 1 - 5);
    EXPECT_GT(level, 6);
    EXPECT_GT(recruitLevel, 1);
    EXPECT_EQ(LastLine(run.output),
              "[info] Session summary: progress 5; " + SavedBalance(data.path(), "coins.sav") +
                  " Coins, 59 Crystals, " + SavedBalance(data.path(), "gems.sav") + " Gems, " +
                  SavedBalance(data.path(), "tokens.sav") + " Tokens; heroes Hero1 level " +
                  std::to_string(level) + ", Hero2 level " + std::to_string(recruitLevel));

    test::Digest digest;
    digest.Add(LessonLines(run.output));
    EXPECT_EQ(digest.value(), 0x6aac0d5cd6fc22efu) << std::hex << digest.value();
    // And the whole log, as the stage golden test holds it: every screen, tap, balance and battle line.
    test::Digest whole;
    // Without the folders, which differ from checkout to checkout (script lines name the script's path).
    whole.Add(test::WithoutText(test::WithoutText(run.output, data.path().string()), FERN_SOURCE_DIR));
    EXPECT_EQ(whole.value(), 0x1aa77f74f20cf2fbu) << std::hex << whole.value();

    // The next visit, to the home scene and to a battle: no lesson starts again and no Coins are granted.
    for (const char* visit :
         {"--scene HomeScene --frames 120", "--scene BattleScene --stage 4 --frames 120"}) {
        SCOPED_TRACE(visit);
        const test::RunnerResult next =
            test::RunRunner(std::string(visit) + " --data " + data.path().string());
        ASSERT_EQ(next.exitCode, 0) << next.output;
        for (const char* lesson :
             {"] FirstBattleTutorial:", "] FirstStageHints:", "] BattleItemTutorial:", "] TutorialTrigger:",
              "] TutorialPointer:", "] EquipTutorial:", "] InventoryTutorialPointer:", "] StatPointTutorial:",
              "] SkillTutorial:", "] RecruitTutorial:", "] RecruitTutorialHint:"})
            EXPECT_EQ(next.output.find(lesson), std::string::npos) << lesson << "\n" << next.output;
    }
}

}  // namespace
}  // namespace fern::app
