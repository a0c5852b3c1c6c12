/*
 * Keeps the running totals of the stage being played and reads and writes the saved progress
 * number. Reset clears the per-battle part when a scene boots, while RestoreProcessStart brings
 * back every value, the chosen stage included. Experience, boost and wave count are changed
 * through small setters on the same static fields.
 */
#include "core/game_state.h"

#include <string>

#include "core/checked_prefs.h"
#include "core/int32.h"
#include "core/item_bag.h"
#include "core/keys.h"
#include "core/tags.h"
#include "platform/base/log.h"
#include "platform/persistence/player_prefs.h"

namespace fern::core {

using platform::PlayerPrefs;

namespace {

constexpr float kGrantedXpBoost = 0.5f;
constexpr int kFirstRunGiftCount = 3;

}  // namespace

// Leaves waveCount, stageIndex, currentStage and xpBoost alone, because the choice made on the map
// must survive the scene change.
void GameState::Reset() {
    waveIndex = 0;
    stageXp = 0;
    coinsEarned = 0;
    hudCounterA = 0;
    hudCounterB = 0;
    freeChestOpened = false;
    heroLevelledUp = false;
    platform::Log::Info("Progress: " + std::to_string(GetProgress()));
    // The gift is given once per set of saved preferences: the key's presence is the test, not its
    // value, and it is written after the items are added.
    if (!PlayerPrefs::HasKey(Keys::firstRunGiftKey)) {
        ItemBag::ChangeCount(ItemKind::RageFill, kFirstRunGiftCount, 0);
        PlayerPrefs::SetInt(Keys::firstRunGiftKey, 1);
    }
}

int GameState::GetProgress() {
    return CheckedPrefs::GetInt(Keys::progressKey);
}

void GameState::SetProgress(int value) {
    PlayerPrefs::SetInt(Keys::progressKey, value);
}

void GameState::AddStageXp(int amount) {
    // Added in 64 bits and wrapped, so a huge amount cannot cause signed overflow.
    stageXp = WrapToInt32(static_cast<std::int64_t>(stageXp) + amount);
    // The rate equals the whole pool, so counting up from zero takes one second: 120 points run at
    // 120 per second.
    xpCountRate = stageXp;
}

float GameState::GetXpBoost() {
    return xpBoost;
}

void GameState::SetXpBoost(float value) {
    xpBoost = value;
}

bool GameState::HasXpBoost() {
    return xpBoost > 0.0f;
}

void GameState::GrantXpBoost() {
    xpBoost = kGrantedXpBoost;
}

void GameState::ClearXpBoost() {
    xpBoost = 0.0f;
}

void GameState::SetWaveCount(int value) {
    waveCount = value;
    platform::Log::Info("Stage has " + std::to_string(value) + " waves");
}

// Names must match exactly. Several heroes may share one, and no match gives an empty list.
std::vector<platform::GameObject*> GameState::FindTaggedNamed(std::string_view name) {
    std::vector<platform::GameObject*> found;
    for (platform::GameObject* object : platform::GameObject::FindGameObjectsWithTag(Tags::hero))
        if (object->name() == name) found.push_back(object);
    return found;
}

void GameState::RestoreProcessStart() {
    coinsEarned = 0;
    hudCounterA = 0;
    hudCounterB = 0;
    freeChestOpened = false;
    heroLevelledUp = false;
    stageXp = 0;
    xpCountRate = 0;
    xpBoost = 0.0f;
    waveIndex = 0;
    waveCount = 0;
    stageIndex = 0;
    // A fresh record, not null, so that code reading currentStage needs no check.
    currentStage = std::make_shared<StageRecord>();
}

}  // namespace fern::core
