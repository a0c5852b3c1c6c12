#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/stage_record.h"
#include "platform/base/statics.h"
#include "platform/objects/game_object.h"

namespace fern::core {

// The process-wide record of the stage being played. It outlives every scene, so the stage chosen on the
// map is still there when the battle scene loads.
struct GameState {
    // Coins picked up in the current battle.
    inline static int coinsEarned = 0;
    inline static int hudCounterA = 0;
    inline static int hudCounterB = 0;
    // The free reward-chest opening of this battle is used up.
    inline static bool freeChestOpened = false;
    // Some hero levelled up while the experience pool was shared.
    inline static bool heroLevelledUp = false;
    // The battle's experience pool.
    inline static int stageXp = 0;
    // Points per second of the HUD's experience count-up.
    inline static int xpCountRate = 0;
    // 0 (none) or 0.5.
    inline static float xpBoost = 0.0f;
    // Zero-based number of the wave being fought.
    inline static int waveIndex = 0;
    inline static int waveCount = 0;
    // Number of the chosen stage; equals currentStage->number.
    inline static int stageIndex = 0;
    // Never null: an empty record until the stage map sets the chosen button's own record.
    inline static std::shared_ptr<StageRecord> currentStage = std::make_shared<StageRecord>();

    // Per-scene reset, run by the boot step of every scene that has one.
    static void Reset();
    // One more than the highest stage number cleared so far; 0 before any clear.
    static int GetProgress();
    static void SetProgress(int value);
    static void AddStageXp(int amount);
    static float GetXpBoost();
    static void SetXpBoost(float value);
    static bool HasXpBoost();
    static void GrantXpBoost();
    static void ClearXpBoost();
    static void SetWaveCount(int value);
    // Every living hero whose object has this name, in the engine's order.
    static std::vector<platform::GameObject*> FindTaggedNamed(std::string_view name);

private:
    static void RestoreProcessStart();
    inline static const bool registered = platform::Statics::Register(&RestoreProcessStart);
};

}  // namespace fern::core
