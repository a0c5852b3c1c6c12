#pragma once

#include <string_view>
#include <vector>

#include "battle/enemies/enemy_unit.h"
#include "tests/battle/battle_fixture.h"

namespace fern::test {

// One turn of one enemy prefab, and what it must leave behind.
struct EnemyTurnCase {
    const char* label;
    std::string_view prefab;
    bool gaugeFull;
    // Scripted draws: the target first (0 is hero kind 1), then what the action draws.
    std::vector<float> draws;
    // Heroes 1 to 3 once the turn is over, each roll being 10.
    std::vector<int> losses;
    float gaugeAfter;
    // The frame of the phase in which the first hit lands; 0 when nothing is hit.
    int hitFrame;
    // Prefab data a case changes before the turn.
    void (*prepare)(battle::EnemyUnit*) = nullptr;
};

// A battle against one kind of enemy with steady numbers: heroes that never dodge and have hit points to
// spare, enemies whose every roll is 10 (so a hit of multiplier m costs 10 × m) and that never dodge.
class EnemyKindTest : public BattleTest {
protected:
    static constexpr int kRoll = 10;
    static constexpr float kHeroHp = 5000.0f;

    // `freeSlots` empty slots follow the filled ones, for summons.
    void LoadEnemies(std::string_view prefab, int enemies = 1, int heroes = 3, int freeSlots = 0);
    template <class Kind>
    Kind* Load(std::string_view prefab, int enemies = 1, int heroes = 3) {
        LoadEnemies(prefab, enemies, heroes);
        return dynamic_cast<Kind*>(Enemy(0));
    }

    // Opens the enemy phase with these draws scripted first: the first picks the target by index in
    // creation order (0 is hero kind 1), the next ones whatever the action draws.
    void StartEnemyPhase(std::vector<float> draws = {0.0f});
    // What each hero lost since the enemy phase opened, hero kinds 1 to n.
    std::vector<int> Losses() const;
    int PlayerPhases() const { return CountLines("player"); }
    // The frame (from the phase's start) at which a key at `time` fires.
    static int FrameOf(float time) { return static_cast<int>(time / kFrame); }
    // Plays the case's turn: nothing lands before its frame, everything after it, the turn ends once and
    // the unit is back where it stood.
    void ExpectTurn(const EnemyTurnCase& c);

private:
    std::vector<float> hpAtStart_;
};

}  // namespace fern::test
