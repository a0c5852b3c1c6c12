#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "battle/enemies/enemy_unit.h"
#include "battle/heroes/hero_unit.h"
#include "core/game_events.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "core/save_store.h"
#include "platform/persistence/player_prefs.h"
#include "tests/battle/battle_fixture.h"

namespace fern::battle {
namespace {

// FNV-1a over the bits of what a battle changes.
class Digest {
public:
    void Add(std::uint32_t value) {
        for (int byte = 0; byte < 4; ++byte) {
            hash_ ^= (value >> (8 * byte)) & 0xffu;
            hash_ *= 16777619u;
        }
    }
    void Add(int value) { Add(static_cast<std::uint32_t>(value)); }
    void Add(float value) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Add(bits);
    }
    std::uint32_t value() const { return hash_; }

private:
    std::uint32_t hash_ = 2166136261u;
};

class BattleDeterminismTest : public test::BattleTest {};

// A seeded auto battle must give the same units, currencies and stored values on every run and platform.
TEST_F(BattleDeterminismTest, SeededAutoBattleDigest) {
    LoadBattle({.heroes = 3, .enemies = 2});
    // Weak enough to fall, so kills, drops and rewards are part of the run.
    for (int slot = 0; slot < 2; ++slot) {
        Enemy(slot)->hp = 40;
        Enemy(slot)->maxHp = 40;
    }
    core::GameEvents::RaiseAutoBattleChanged(true);
    RunFrames(480, kFrame);
    Digest digest;
    for (int kind = 1; kind <= 3; ++kind) {
        digest.Add(Hero(kind)->stats->hp);
        digest.Add(Hero(kind)->stats->rage);
    }
    for (int slot = 0; slot < 2; ++slot) {
        digest.Add(Enemy(slot)->hp);
        digest.Add(Enemy(slot)->gauge);
    }
    digest.Add(core::GameState::stageXp);
    digest.Add(core::SaveStore::GetCoins());
    digest.Add(core::SaveStore::GetTokens());
    digest.Add(platform::PlayerPrefs::GetInt(core::Keys::firstItemDropKey));
    digest.Add(static_cast<int>(lines.size()));
    EXPECT_EQ(digest.value(), 0xad6926a8u) << std::hex << digest.value();
}

}  // namespace
}  // namespace fern::battle
