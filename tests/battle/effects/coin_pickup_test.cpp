/*
 * Follows coin, crystal and gem pickups from the drop through landing and the flight to the
 * counter until they are credited, checking times, sounds and the saved amounts. Drop places a
 * pickup, a SoundLog records each sound with its time, and two Wallet snapshots give the change
 * between them. The scene starts without a coin counter, so a test that wants the flight calls
 * AddCounter first. Saved amounts carry over from case to case, so changes are compared and not
 * totals.
 */
#include "battle/effects/coin_pickup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/enemies/enemy_unit.h"
#include "battle/units/battle_names.h"
#include "core/audio_hub.h"
#include "core/game_state.h"
#include "core/save_store.h"
#include "platform/base/random.h"
#include "platform/objects/engine.h"
#include "platform/objects/resources.h"
#include "platform/time/time.h"
#include "tests/battle/battle_fixture.h"

namespace fern::battle {
namespace {

using core::GameState;
using core::SaveStore;
using platform::GameObject;
using platform::Time;
using platform::Vector3;

struct Sound {
    float time;
    std::string clip;
    float volume;
    float pitch;
};

// Keeps every effect request with the time it came, and where the watched object was then.
class SoundLog : public platform::Behaviour {
public:
    std::vector<Sound> sounds;
    platform::Ref<GameObject> watched;
    Vector3 watchedAt;

    // Added and removed in pairs, so that the static event keeps no handler for a disabled or
    // destroyed log.
    void OnEnable() override { core::AudioHub::SfxRequested.Add(this, &SoundLog::OnSfx); }
    void OnDisable() override { core::AudioHub::SfxRequested.Remove(this, &SoundLog::OnSfx); }

private:
    void OnSfx(std::string_view clip, float volume, float pitch, bool, float) {
        sounds.push_back({Time::time(), std::string(clip), volume, pitch});
        // Read inside the handler because the pickup is destroyed once it is collected. A later
        // sound overwrites the place, so the one from the collect sound remains.
        if (watched) watchedAt = watched->transform()->position();
    }
};

// The defaults read the live values, so a Wallet declared without arguments is a snapshot of that
// moment. Given four values it is a plain list of changes: {10, 0, 0, 10} means 10 coins gained
// and 10 counted as earned.
struct Wallet {
    int coins = SaveStore::GetCoins();
    int crystals = SaveStore::GetCrystals();
    int gems = SaveStore::GetGems();
    int earned = GameState::coinsEarned;
};

class CoinPickupTest : public test::BattleTest {
protected:
    // A power of two, so frame times add up without rounding.
    static constexpr float kFine = 1.0f / 64.0f;

    void SetUp() override {
        BattleTest::SetUp();
        LoadBattle({.heroes = 1, .enemies = 1});
        // Made after the battle has loaded, so the sounds of loading are not recorded.
        log = GameObject::Create("SoundLog")->AddComponent<SoundLog>();
    }

    void AddCounter() {
        // The pickup finds its counter by this object name.
        GameObject::Create(std::string(BattleNames::coinCounterObject))->transform()->SetPosition(kCounter);
    }

    // A pickup of the given kind and worth, started in the next frame.
    GameObject* Drop(int kind, int amount) {
        GameObject* pickup = GameObject::Create("Pickup");
        pickup->transform()->SetPosition(kSpawn);
        auto* coin = pickup->AddComponent<CoinPickup>();
        // Setting these after AddComponent is early enough, since the pickup does not start before
        // the next frame.
        coin->kind = kind;
        coin->amount = amount;
        return pickup;
    }

    std::vector<Sound> SoundsOf(std::string_view clip) const {
        std::vector<Sound> found;
        for (const Sound& sound : log->sounds)
            if (sound.clip == clip) found.push_back(sound);
        return found;
    }

    // The depth differs from the counter's 0, so a flight that took over the counter's depth would
    // show.
    static constexpr Vector3 kSpawn{1.0f, -1.0f, 0.5f};
    static constexpr Vector3 kCounter{-4.0f, 3.0f, 0.0f};
    // Hides the fixture's log() function, so within these tests log means the sound record.
    SoundLog* log = nullptr;
};

TEST_F(CoinPickupTest, EachKindLandsFliesAndIsCreditedOnceWithItsSounds) {
    struct Case {
        int kind;
        int amount;
        Wallet change;
        std::string clip;
        float landVolume, landPitch, collectVolume, collectPitch;
    };
    // The changes are in the order coins, crystals, gems, earned. Only coins count as earned too,
    // and kind 3 goes the whole way without credit or sound.
    const Case cases[] = {
        {0, 1, {1, 0, 0, 1}, "Coin", 0.75f, 1.2f, 0.5f, 1.0f},
        {0, 10, {10, 0, 0, 10}, "Coin", 0.75f, 1.2f, 0.5f, 1.0f},
        {1, 4, {0, 4, 0, 0}, "Crystal", 0.75f, 1.2f, 0.75f, 2.0f},
        {2, 3, {0, 0, 3, 0}, "Gem", 0.9f, 1.2f, 0.9f, 2.0f},
        {3, 5, {0, 0, 0, 0}, "", 0.0f, 0.0f, 0.0f, 0.0f},
    };
    AddCounter();
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " worth " + std::to_string(c.amount));
        log->sounds.clear();
        const Wallet before;
        platform::Ref<GameObject> pickup = Drop(c.kind, c.amount);
        // The pickup starts in this frame, so the times below are measured from here.
        Step(kFine);
        const float started = Time::time();

        // At 0.75 s the pickup has landed 0.2 below its spawn point, and even the earliest glint
        // is still to come, so nothing may be credited yet.
        ASSERT_TRUE(RunUntil([&] { return Time::time() >= started + 0.75f; }, 1000, kFine));
        EXPECT_NEAR(pickup->transform()->position().y, kSpawn.y - 0.2f, 1e-4f);
        EXPECT_EQ(SaveStore::GetCoins(), before.coins);

        ASSERT_TRUE(RunUntil([&] { return !pickup; }, 1000, kFine));
        const float gone = Time::time() - started;
        // The first glint comes 1 to 2 s in; the flight waits 0.5 s and lasts 0.35 s.
        EXPECT_GE(gone, 1.85f - 2 * kFine);
        // 2 + 0.5 + 0.35 = 2.85 s at the latest, as 1 + 0.5 + 0.35 = 1.85 s is the soonest, with
        // two frames of slack for the frame steps.
        EXPECT_LE(gone, 2.85f + 2 * kFine);
        const Wallet after;
        EXPECT_EQ(after.coins - before.coins, c.change.coins);
        EXPECT_EQ(after.crystals - before.crystals, c.change.crystals);
        EXPECT_EQ(after.gems - before.gems, c.change.gems);
        EXPECT_EQ(after.earned - before.earned, c.change.earned);

        // Leaves time for a second credit to show if one were still on its way.
        RunSeconds(3.0f, kFine);
        EXPECT_EQ(SaveStore::GetCoins() - before.coins, c.change.coins) << "credited once";
        if (c.clip.empty()) {
            EXPECT_TRUE(log->sounds.empty());
            continue;
        }
        const std::vector<Sound> sounds = SoundsOf(c.clip);
        ASSERT_EQ(sounds.size(), 2u);
        // The first sound is the landing and the second the collecting, told apart by order and
        // volume.
        EXPECT_NEAR(sounds[0].time - started, 0.45f, 2 * kFine);
        EXPECT_FLOAT_EQ(sounds[0].volume, c.landVolume);
        EXPECT_FLOAT_EQ(sounds[0].pitch, c.landPitch);
        EXPECT_FLOAT_EQ(sounds[1].volume, c.collectVolume);
        EXPECT_FLOAT_EQ(sounds[1].pitch, c.collectPitch);
    }
}

TEST_F(CoinPickupTest, FlightEndsOnTheCounterAtThePickupsOwnDepth) {
    AddCounter();
    platform::Ref<GameObject> pickup = Drop(0, 1);
    log->watched = pickup;
    ASSERT_TRUE(RunUntil([&] { return !pickup; }, 1000, kFine));
    // Where it was when the collect sound played.
    const Vector3 last = log->watchedAt;
    EXPECT_FLOAT_EQ(last.x, kCounter.x);
    EXPECT_FLOAT_EQ(last.y, kCounter.y);
    EXPECT_FLOAT_EQ(last.z, kSpawn.z);
}

// Token stages hide the counter: a pickup used to be left waiting for a flight that never came.
TEST_F(CoinPickupTest, WithNoCoinCounterThePickupCreditsWhereItLies) {
    const Wallet before;
    platform::Ref<GameObject> pickup = Drop(0, 10);
    Step(kFine);
    ASSERT_TRUE(RunUntil([&] { return !pickup; }, 1000, kFine));
    EXPECT_EQ(SaveStore::GetCoins() - before.coins, 10);
    EXPECT_EQ(GameState::coinsEarned - before.earned, 10);
    // Landing and collecting sound the same number of times as with a counter; only the flight is
    // left out.
    EXPECT_EQ(SoundsOf("Coin").size(), 2u);
}

TEST_F(CoinPickupTest, EnemyDropSplitsIntoBigAndSmallCoinsStaggeredAndEachIsCreditedOnArrival) {
    AddCounter();
    const Wallet before;
    EnemyUnit* enemy = Enemy(0);
    enemy->coins = 23;
    // No dodge, no item, 23 coins.
    platform::Random::Script({50.0f, 99.0f, 23.0f});
    core::HitInfo hit(core::HitInfo::damageKind);
    hit.amount = 10000;
    enemy->ReceiveHit(hit);
    // The drop is settled within the hit; the coins' own draws after it are random again.
    platform::Random::ClearScript();
    const float killed = Time::time();

    std::vector<float> bigTimes;
    std::vector<float> smallTimes;
    ASSERT_TRUE(RunUntil(
        [&] {
            const float now = Time::time() - killed;
            // Adds one entry for each coin not seen before, so two that appear in the same frame
            // both get its time, and entry i belongs to coin i.
            while (static_cast<int>(bigTimes.size()) < CountObjectsNamed("BigCoin"))
                bigTimes.push_back(now);
            while (static_cast<int>(smallTimes.size()) < CountObjectsNamed("SmallCoin"))
                smallTimes.push_back(now);
            return smallTimes.size() == 3u;
        },
        100, kFine));
    // 23 coins make 2 big ones worth 10 and 3 small ones worth 1.
    ASSERT_EQ(bigTimes.size(), 2u);
    EXPECT_NEAR(bigTimes[1] - bigTimes[0], 0.04f, kFine);
    EXPECT_NEAR(smallTimes[0], bigTimes[0], 1e-6f);
    // Both sizes start together with 0.04 s between coins, so the third small one comes two gaps,
    // 0.08 s, after the first.
    EXPECT_NEAR(smallTimes[2] - smallTimes[0], 0.08f, kFine);

    ASSERT_TRUE(RunUntil([&] { return CountObjectsNamed("BigCoin") + CountObjectsNamed("SmallCoin") == 0; },
                         1000, kFine));
    EXPECT_EQ(SaveStore::GetCoins() - before.coins, 23);
    EXPECT_EQ(GameState::coinsEarned - before.earned, 23);
    const std::vector<Sound> sounds = SoundsOf("Coin");
    int landings = 0;
    for (const Sound& sound : sounds)
        if (sound.volume == 0.75f) ++landings;
    EXPECT_EQ(landings, 5);
    // Five coins with one landing and one collecting sound each.
    EXPECT_EQ(sounds.size(), 10u);
}

}  // namespace
}  // namespace fern::battle
