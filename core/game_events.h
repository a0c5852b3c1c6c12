#pragma once

#include "core/clear_step.h"
#include "core/hero_type.h"
#include "platform/base/event.h"
#include "platform/base/math.h"
#include "platform/base/statics.h"

namespace fern::battle {
class EnemyUnit;
}
namespace fern::core {

class HeroStats;
class UnitInfo;

// The battle's signals: phases, waves, clear steps, defeat, chests, info pop-ups and tutorial cues. Two
// raises carry the wave advance and the clear-step raise records progress.
struct GameEvents {
    inline static platform::Event<> WaveSpawned;
    inline static platform::Event<> EnemyPhaseStarted;
    inline static platform::Event<> PlayerPhaseStarted;
    // Zero-based wave index.
    inline static platform::Event<int> WaveStarted;
    inline static platform::Event<> FieldReset;
    inline static platform::Event<> WaveCleared;
    inline static platform::Event<bool> AutoBattleChanged;
    inline static platform::Event<ClearStep> StageClearStep;
    // Shown at the hero; hidden with a zero position.
    inline static platform::Event<core::UnitInfo*, HeroType, HeroStats*, platform::Vector3> HeroInfoPopup;
    // Hidden with no enemy and a zero position.
    inline static platform::Event<core::UnitInfo*, battle::EnemyUnit*, platform::Vector3> EnemyInfoPopup;
    inline static platform::Event<core::UnitInfo*, battle::EnemyUnit*, bool, platform::Vector3> TargetMarker;
    inline static platform::Event<> ChestOpened;
    inline static platform::Event<bool> ItemBagToggled;
    inline static platform::Event<> PartyDefeated;
    inline static platform::Event<> ResultButton1Pressed;
    inline static platform::Event<> ResultButton2Pressed;
    inline static platform::Event<> ItemDragStarted;
    inline static platform::Event<> RageItemUsed;
    inline static platform::Event<> HeroSupportUsed;
    // Enemy phases begun, counted before the listeners hear of the new one: a listener knows which phase it
    // is in whatever order the listeners run.
    inline static int enemyPhasesStarted = 0;

    static void RaiseWaveSpawned();
    static void RaiseEnemyPhaseStarted();
    static void RaisePlayerPhaseStarted();
    // Starts the current wave: spawn, auto battle off, a player phase. Needs a WaveStarted listener.
    static void StartNextWave();
    static void RaiseFieldReset();
    // Counts the wave and introduces the next one, or after the last raises clear step 0. Needs a
    // WaveCleared listener.
    static void OnWaveCleared();
    static void RaiseAutoBattleChanged(bool on);
    // Step 2 also saves the progress and the stage-cleared flag, with or without listeners.
    static void RaiseStageClearStep(ClearStep step);
    static void RaiseHeroInfoPopup(core::UnitInfo* info, HeroType kind, HeroStats* stats,
                                   platform::Vector3 position);
    static void RaiseEnemyInfoPopup(core::UnitInfo* info, battle::EnemyUnit* enemy,
                                    platform::Vector3 position);
    static void RaiseTargetMarker(core::UnitInfo* info, battle::EnemyUnit* enemy, bool clear,
                                  platform::Vector3 position);
    static void RaiseChestOpened();
    static void RaiseItemBagToggled(bool shown);
    static void RaisePartyDefeated();
    static void RaiseResultButton1Pressed();
    static void RaiseResultButton2Pressed();
    static void RaiseItemDragStarted();
    static void RaiseRageItemUsed();
    static void RaiseHeroSupportUsed();

    static void RestoreProcessStart() { enemyPhasesStarted = 0; }
    inline static const bool registered = platform::Statics::Register(&RestoreProcessStart);
};

}  // namespace fern::core
