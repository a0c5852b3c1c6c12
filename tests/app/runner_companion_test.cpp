#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/runner_process.h"
#include "tests/support/temp_folder.h"

namespace fern::app {
namespace {

// The taps of a new game's first draw: the egg's three cracks and its reveal, the collect, the battle
// choice of the first slot, and the way out of the panel.
constexpr const char* kDrawScript = R"(tap CompanionsButton
wait 0.5
tap DrawButton
wait 0.5
tap Egg
wait 0.5
tap Egg
wait 0.5
tap Egg
wait 0.5
tap Egg
wait 0.5
tap CollectButton
wait 0.5
tap CompanionSlot1/ChooseButton
wait 0.5
tap CloseCompanionButton
wait 0.5
)";

// With this seed the draw gives the blast companion, which strikes every enemy on its turn.
constexpr const char* kDrawSeed = "2";

TEST(RunnerCompanionTest, ACompanionDrawnAndChosenAtHomeActsInStageZero) {
    test::TempFolder data;
    const std::string script = (data.path() / "draw.txt").string();
    std::ofstream(script) << kDrawScript;
    const std::string folder = data.path().string() + "/game";
    const test::RunnerResult home = test::RunRunner(std::string("--scene HomeScene --frames 400 --seed ") +
                                                    kDrawSeed + " --script " + script + " --data " + folder);
    ASSERT_EQ(home.exitCode, 0) << home.output;
    ASSERT_NE(home.output.find("CharacterHatchPanel: tier"), std::string::npos) << home.output;

    const test::RunnerResult battle = test::RunRunner("--stage 0 --auto --data " + folder);
    ASSERT_EQ(battle.exitCode, 0) << battle.output;
    const std::size_t phase = battle.output.find("Companion phase: Companion7");
    ASSERT_NE(phase, std::string::npos) << battle.output;
    // Its blast lands before the next player phase opens.
    const std::size_t next = battle.output.find("Player phase", phase);
    const std::size_t hit = battle.output.find("Hit ", phase);
    ASSERT_NE(hit, std::string::npos) << battle.output;
    EXPECT_LT(hit, next) << battle.output;
    EXPECT_NE(battle.output.find("Stage 0 cleared"), std::string::npos) << battle.output;
}

}  // namespace
}  // namespace fern::app
