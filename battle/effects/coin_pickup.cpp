/*
 * Takes a dropped currency from spawn to credit without input. Start launches the hop and draws a
 * random wait; Update counts that wait down, then plays the sparkle and starts FlyRoutine, which
 * ends in Collect. Collect is the single place that credits, and it destroys the object
 * afterwards. The kind field picks a row of one table that holds both the credit function and the
 * sounds, so a new currency needs a row there.
 */
#include "battle/effects/coin_pickup.h"

#include <array>
#include <string_view>

#include "battle/units/battle_names.h"
#include "core/audio_hub.h"
#include "core/game_events.h"
#include "core/game_state.h"
#include "core/save_store.h"
#include "platform/base/random.h"
#include "platform/objects/engine.h"
#include "platform/objects/game_object.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"

namespace fern::battle {

using platform::EaseType;
using platform::Random;
using platform::Tweens;
using platform::Vector3;

namespace {

constexpr float kSparkleScatter = 0.2f;
constexpr float kPopHeight = 2.0f;
constexpr float kPopSeconds = 0.2f;
// Falls 0.2 further than it rose: from y 0 the pickup climbs to 2.0 and comes to rest at -0.2.
constexpr float kDropDepth = 2.2f;
constexpr float kDropSeconds = 0.3f;
// Shorter than the drop, so the landing sound starts 0.05 s before the 0.3 s bounce ends.
constexpr float kSettleSeconds = 0.25f;
// Even the shortest wait, 1.0 s plus the 0.5 s fly delay, outlasts the hop of 0.2 + 0.3 s, so the
// position tweens of hop and flight do not overlap.
constexpr float kFirstSparkleMin = 1.0f;
constexpr float kFirstSparkleMax = 2.0f;
constexpr float kLaterSparkleMin = 5.0f;
constexpr float kLaterSparkleMax = 10.0f;
constexpr float kFlyDelay = 0.5f;
constexpr float kFlySeconds = 0.35f;

// Coins also add to the coinsEarned tally; crystals and gems change the saved balance alone.
void CreditCoins(int amount) {
    core::GameState::coinsEarned += amount;
    core::SaveStore::ChangeCoins(amount, 0);
}

void CreditCrystals(int amount) {
    core::SaveStore::ChangeCrystals(amount, 0);
}

void CreditGems(int amount) {
    core::SaveStore::ChangeGems(amount, 0);
}

struct PickupKind {
    void (*credit)(int amount);
    std::string_view clip;
    float landingVolume;
    float landingPitch;
    float collectVolume;
    float collectPitch;
};

// By kind: Coins, Crystals, Gems.
constexpr std::array<PickupKind, 3> kKinds{{
    {&CreditCoins, BattleNames::coinClip, 0.75f, 1.2f, 0.5f, 1.0f},
    {&CreditCrystals, BattleNames::crystalClip, 0.75f, 1.2f, 0.75f, 2.0f},
    {&CreditGems, BattleNames::gemClip, 0.9f, 1.2f, 0.9f, 2.0f},
}};

// None for a kind the game does not know: it credits nothing and is silent.
const PickupKind* KindOf(int kind) {
    // kind is a plain public int, so both ends are checked before the cast: -1 or 3 gives null.
    if (kind < 0 || kind >= static_cast<int>(kKinds.size())) return nullptr;
    return &kKinds[static_cast<std::size_t>(kind)];
}

}  // namespace

void CoinPickup::OnEnable() {
    core::GameEvents::WaveStarted.Add(this, &CoinPickup::OnWaveStarted);
}

void CoinPickup::OnDisable() {
    core::GameEvents::WaveStarted.Remove(this, &CoinPickup::OnWaveStarted);
}

void CoinPickup::Start() {
    if (kind == coinsKind) ScatterSparkle();
    StartCoroutine(PopRoutine());
    // nextSparkle is 0 until here; left so, the first Update would start the flight during the
    // hop.
    nextSparkle = Random::Range(kFirstSparkleMin, kFirstSparkleMax);
}

// Each coin glints at its own spot, so a heap of them does not sparkle as one.
void CoinPickup::ScatterSparkle() {
    if (!sparkle) return;
    platform::Transform* glint = sparkle->transform();
    const platform::RandomVec2 point = Random::insideUnitCircle();
    Vector3 at = glint->position();
    // The random point has length 1 at most, so the glint moves by up to 0.2; (0.6, -0.8) shifts
    // it by (0.12, -0.16).
    at.x += point.x * kSparkleScatter;
    at.y += point.y * kSparkleScatter;
    glint->SetPosition(at);
}

platform::Routine CoinPickup::PopRoutine() {
    Tweens::To(transform(), kPopSeconds, "position",
               transform()->position() + Vector3{0.0f, kPopHeight, 0.0f}, {.ease = EaseType::EaseOutSine});
    co_await platform::WaitForSeconds(kPopSeconds);
    Tweens::To(transform(), kDropSeconds, "position",
               transform()->position() - Vector3{0.0f, kDropDepth, 0.0f}, {.ease = EaseType::EaseOutBounce});
    co_await platform::WaitForSeconds(kSettleSeconds);
    PlayLandingSound();
}

void CoinPickup::Update() {
    sparkleTimer += platform::Time::deltaTime();
    if (sparkleTimer < nextSparkle) return;
    if (sparkle) sparkle->Play();
    sparkleTimer = 0.0f;
    // The flight is over about 0.85 s from here, before this wait of at least 5 s can run out, so
    // Update does not start a second one.
    nextSparkle = Random::Range(kLaterSparkleMin, kLaterSparkleMax);
    StartCoroutine(FlyRoutine(kFlyDelay));
}

platform::Routine CoinPickup::FlyRoutine(float delay) {
    co_await platform::WaitForSeconds(delay);
    platform::GameObject* counter = platform::GameObject::Find(BattleNames::coinCounterObject);
    // Token stages hide the counter; the pickup then credits where it lies rather than never.
    if (!counter) {
        Collect();
        co_return;
    }
    const Vector3 to = counter->transform()->position();
    // Keeps the pickup's own z, so it travels only in x and y.
    Tweens::To(transform(), kFlySeconds, "position", Vector3{to.x, to.y, transform()->position().z},
               {.ease = EaseType::EaseInSine, .onComplete = [this] { Collect(); }});
}

void CoinPickup::Collect() {
    Credit();
    PlayCollectSound();
    platform::Destroy(gameObject());
}

void CoinPickup::Credit() const {
    if (const PickupKind* found = KindOf(kind)) found->credit(amount);
}

void CoinPickup::PlayLandingSound() const {
    if (const PickupKind* sound = KindOf(kind))
        core::AudioHub::PlaySfx(sound->clip, core::SfxVolume{sound->landingVolume},
                                core::SfxPitch{sound->landingPitch}, false, 0.0f);
}

void CoinPickup::PlayCollectSound() const {
    if (const PickupKind* sound = KindOf(kind))
        core::AudioHub::PlaySfx(sound->clip, core::SfxVolume{sound->collectVolume},
                                core::SfxPitch{sound->collectPitch}, false, 0.0f);
}

}  // namespace fern::battle
