#pragma once

#include <functional>
#include <string>

#include "battle/enemies/enemy_unit.h"
#include "battle/heroes/hero_unit.h"
#include "battle/units/hero_roster.h"
#include "content/battle_test_scene.h"
#include "tests/support/message_journal.h"

namespace fern::test {

// A loaded practice battle whose phase hand-overs, defeat and sound requests go into the journal as
// "player", "enemy", "companion", "defeated" and "sfx <clip>".
class BattleTest : public JournalTest {
protected:
    static constexpr float kFrame = 0.125f;

    // Registers the practice scene under the battle scene's name, loads it and runs its first two frames:
    // the roster opens the first player phase and the enemies arrive and start. `addMore` runs after the
    // scene is built, inside the build.
    void LoadBattle(content::BattleTestScene::Layout layout, std::function<void()> addMore = nullptr);

    // Heroes by kind 1 to 4, enemies by slot from 0.
    battle::HeroUnit* Hero(int kind) const;
    battle::EnemyUnit* Enemy(int slot) const;
    battle::HeroRoster* Roster() const;
    battle::EnemyManager* Manager() const;

    int CountLines(const std::string& line) const;
    int CountObjectsNamed(std::string_view name);
    void RunBattleSeconds(float seconds) { RunSeconds(seconds, kFrame); }
    // The hero attacks the enemy in that slot, as a drag onto it would start it.
    void AttackWith(battle::HeroUnit* hero, battle::EnemyUnit* enemy);
};

}  // namespace fern::test
