#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/runner_process.h"
#include "tests/support/stored_preferences.h"
#include "tests/support/temp_folder.h"

namespace fern::app {
namespace {

using test::RunnerResult;
using test::RunRunner;
using test::StoredPreference;

// The damage of the first hit the log tells, or -1.
int FirstHit(const std::string& log) {
    const std::size_t hit = log.find("Hit Slot");
    if (hit == std::string::npos) return -1;
    const std::size_t colon = log.find(": ", hit);
    if (colon == std::string::npos) return -1;
    return std::stoi(log.substr(colon + 2));
}

// A player's first steps: stage 0 won (the first hero levels up, the free chest drops an item), the points
// spent and the item put on in the hero screen, then stage 1 fought by a stronger hero than without them.
TEST(RunnerHeroesTest, PointsSpentAndGearPutOnInTheHeroScreenMakeTheNextStageHitHarder) {
    test::TempFolder folder;
    const std::filesystem::path data = folder.path() / "player";
    const std::filesystem::path untouched = folder.path() / "untouched";
    // The free chest holds an item or Coins, as the draws fall: the seed is chosen for an item.
    RunnerResult won;
    std::string seed;
    for (int tried = 1; tried <= 5 && StoredPreference(data, "BagSlot1").empty(); ++tried) {
        std::filesystem::remove_all(data);
        seed = std::to_string(tried);
        won = RunRunner("--data " + data.string() + " --seed " + seed + " --stage 0 --auto");
        ASSERT_EQ(won.exitCode, 0) << won.output;
    }
    ASSERT_FALSE(StoredPreference(data, "BagSlot1").empty()) << won.output;
    ASSERT_NE(won.output.find("Stage 0 cleared"), std::string::npos) << won.output;
    ASSERT_NE(won.output.find("Level up: Hero1 reaches level"), std::string::npos) << won.output;
    const int points = std::stoi("0" + StoredPreference(data, "Hero1UnspentPoints"));
    ASSERT_GE(points, 2);
    const std::string item = StoredPreference(data, "BagSlot1");
    std::filesystem::copy(data, untouched, std::filesystem::copy_options::recursive);

    const std::filesystem::path script = folder.path() / "hero_screen.txt";
    {
        std::ofstream out(script);
        out << "tap HeroPanelButton\nwait 0.5\n";
        for (int point = 1; point < points; ++point)
            out << "tap AddPoint1Button\n";
        out << "tap AddPoint4Button\ndrag BagSlot1 SlotWeapon\nwait 0.5\n";
    }
    const RunnerResult home =
        RunRunner("--data " + data.string() + " --scene HomeScene --frames 240 --script " + script.string());
    ASSERT_EQ(home.exitCode, 0) << home.output;
    EXPECT_EQ(StoredPreference(data, "Hero1SpentStrength"), std::to_string(points - 1));
    EXPECT_EQ(StoredPreference(data, "Hero1SpentVitality"), "1");
    EXPECT_EQ(StoredPreference(data, "Hero1UnspentPoints"), "0");
    EXPECT_EQ(StoredPreference(data, "Hero1SlotWeapon"), item);
    EXPECT_EQ(StoredPreference(data, "BagSlot1"), "");

    const RunnerResult stronger =
        RunRunner("--data " + data.string() + " --seed " + seed + " --stage 1 --auto");
    const RunnerResult weaker =
        RunRunner("--data " + untouched.string() + " --seed " + seed + " --stage 1 --auto");
    ASSERT_EQ(stronger.exitCode, 0) << stronger.output;
    ASSERT_EQ(weaker.exitCode, 0) << weaker.output;
    EXPECT_NE(stronger.output.find("Stage 1 cleared"), std::string::npos) << stronger.output;
    EXPECT_GT(FirstHit(stronger.output), FirstHit(weaker.output)) << stronger.output << weaker.output;
}

}  // namespace
}  // namespace fern::app
