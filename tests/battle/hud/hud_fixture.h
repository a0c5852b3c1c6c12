#pragma once

#include <string>

#include "tests/battle/battle_fixture.h"
#include "tests/support/pointer_driver.h"

namespace fern::test {

// A practice battle with the party placed by the formation and the battle HUD on its canvas; the practice
// hero prefab stands in for each hero kind under the formation's prefab names.
class HudTest : public BattleTest {
protected:
    void SetUp() override;

    // Registers the practice hero under the prefab name of that kind (1 to 4).
    static void RegisterPracticeHero(int kind);
    void LoadHudBattle(int enemies = 1);

    platform::GameObject* Named(std::string_view name) const;
    // Runs frames of kFrame until `seconds` of game time have passed.
    void Wait(float seconds) { RunBattleSeconds(seconds); }

    PointerDriver pointer{[this] { Step(kFrame); }};
};

}  // namespace fern::test
