/*
 * Sets up a battle with fixed numbers, opens the enemy phase with scripted draws and measures what
 * the heroes lost. Call LoadEnemies first, then change single units, then StartEnemyPhase: it
 * takes the hit points that Losses subtracts from, and ExpectTurn runs this whole sequence for one
 * table row.
 */
#include "tests/battle/enemies/enemy_kind_fixture.h"

#include "core/game_events.h"
#include "platform/base/random.h"

namespace fern::test {

void EnemyKindTest::LoadEnemies(std::string_view prefab, int enemies, int heroes, int freeSlots) {
    LoadBattle({.heroes = heroes, .enemies = enemies, .enemyPrefab = prefab, .freeSlots = freeSlots});
    for (int kind = 1; kind <= heroes; ++kind) {
        core::HeroStats* stats = Hero(kind)->Stats();
        stats->dodgeChance = 0.0f;
        stats->maxHp = kHeroHp;
        stats->hp = kHeroHp;
    }
    for (int slot = 0; slot < enemies; ++slot) {
        battle::EnemyUnit* enemy = Enemy(slot);
        // A fatal assertion leaves only this function; the calling test goes on.
        ASSERT_NE(enemy, nullptr);
        enemy->damage = {static_cast<float>(kRoll), static_cast<float>(kRoll)};
        enemy->critChance = 0.0f;
        enemy->dodgeChance = 0.0f;
    }
}

void EnemyKindTest::StartEnemyPhase(std::vector<float> draws) {
    hpAtStart_.clear();
    for (int kind = 1; kind <= 4 && Hero(kind); ++kind)
        hpAtStart_.push_back(Hero(kind)->Stats()->hp);
    // Emptied before the phase opens, so PlayerPhases counts this phase alone. The draws are
    // scripted before the event too, because an enemy can choose its action while the event is
    // being raised.
    lines.clear();
    platform::Random::Script(std::move(draws));
    core::GameEvents::RaiseEnemyPhaseStarted();
}

std::vector<int> EnemyKindTest::Losses() const {
    std::vector<int> losses;
    for (std::size_t i = 0; i < hpAtStart_.size(); ++i)
        losses.push_back(static_cast<int>(hpAtStart_[i] - Hero(static_cast<int>(i) + 1)->Stats()->hp));
    return losses;
}

void EnemyKindTest::ExpectTurn(const EnemyTurnCase& c) {
    SCOPED_TRACE(c.label);
    LoadEnemies(c.prefab);
    battle::EnemyUnit* enemy = Enemy(0);
    ASSERT_NE(enemy, nullptr);
    if (c.gaugeFull) enemy->gauge = battle::EnemyUnit::gaugeFull;
    if (c.prepare) c.prepare(enemy);
    const std::vector<int> none(c.losses.size(), 0);

    StartEnemyPhase(c.draws);
    // With a hit frame of 4, three frames must pass without loss and the fourth must bring one.
    // Zero skips this timing check, but the totals below still apply.
    if (c.hitFrame > 0) {
        RunFrames(c.hitFrame - 1, kFrame);
        EXPECT_EQ(Losses(), none) << "nothing lands before its key";
        EXPECT_EQ(PlayerPhases(), 0);
        RunFrames(1, kFrame);
        EXPECT_NE(Losses(), none);
    }
    RunBattleSeconds(3.0f);
    EXPECT_EQ(Losses(), c.losses);
    EXPECT_FLOAT_EQ(enemy->gauge, c.gaugeAfter);
    EXPECT_EQ(PlayerPhases(), 1);
    EXPECT_FLOAT_EQ(enemy->transform()->position().x, enemy->startPosition.x) << "back home";
}

}  // namespace fern::test
