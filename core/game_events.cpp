/*
 * Sends out the battle's signals and, in a few raises, also moves the battle state. StartNextWave
 * opens the wave at GameState::waveIndex, and OnWaveCleared advances that index and either
 * announces the cleared wave or begins the clear steps. The ProgressSaved step then writes the
 * stage's result to the saved progress. The other raises just forward their arguments.
 */
#include "core/game_events.h"

#include <string>

#include "core/game_state.h"
#include "core/int32.h"
#include "core/save_store.h"
#include "core/stage_record.h"
#include "platform/base/log.h"

namespace fern::core {

void GameEvents::RaiseWaveSpawned() {
    WaveSpawned.Raise();
}

void GameEvents::RaiseEnemyPhaseStarted() {
    // Counted first, so listeners already read the new phase's number.
    ++enemyPhasesStarted;
    EnemyPhaseStarted.Raise();
}

void GameEvents::RaisePlayerPhaseStarted() {
    PlayerPhaseStarted.Raise();
}

void GameEvents::StartNextWave() {
    // Without a listener nothing would spawn, so auto battle and the player phase are left alone
    // too.
    if (!WaveStarted.HasHandlers()) return;
    WaveStarted.Raise(GameState::waveIndex);
    // The index is zero-based; the log counts from 1.
    platform::Log::Info("Wave started: " + std::to_string(GameState::waveIndex + 1));
    // Listeners have set up the wave by now; auto battle goes off before the player phase is
    // announced.
    RaiseAutoBattleChanged(false);
    RaisePlayerPhaseStarted();
}

void GameEvents::RaiseFieldReset() {
    FieldReset.Raise();
}

void GameEvents::OnWaveCleared() {
    if (!WaveCleared.HasHandlers()) return;
    // With 3 waves, clearing the last moves the index from 2 to 3, which raises AllWavesCleared in
    // place of WaveCleared. The index then stays equal to waveCount.
    ++GameState::waveIndex;
    if (GameState::waveIndex >= GameState::waveCount) {
        RaiseStageClearStep(ClearStep::AllWavesCleared);
        return;
    }
    WaveCleared.Raise();
    platform::Log::Info("Wave cleared; the next one follows");
}

void GameEvents::RaiseAutoBattleChanged(bool on) {
    AutoBattleChanged.Raise(on);
}

void GameEvents::RaiseStageClearStep(ClearStep step) {
    // Listeners run before anything is saved, so during ProgressSaved they still see the old
    // progress.
    StageClearStep.Raise(step);
    if (step != ClearStep::ProgressSaved) return;
    // A missing stage record counts as a map stage.
    const bool onMap = !GameState::currentStage || GameState::currentStage->onMap;
    // Progress only moves forward: clearing stage 4 at progress 4 saves 5, while replaying stage 2
    // changes nothing. The sum is made in 64 bits so that it cannot overflow before it is wrapped.
    if (onMap && GameState::GetProgress() <= GameState::stageIndex)
        GameState::SetProgress(WrapToInt32(static_cast<std::int64_t>(GameState::stageIndex) + 1));
    // Written for stages off the map as well, unlike the progress number.
    SaveStore::MarkStageCleared(GameState::stageIndex);
    // The map opens the next stage by this tier's flag: a victory left without opening a chest counts.
    if (GameState::currentStage) GameState::currentStage->MarkCleared();
}

void GameEvents::RaiseHeroInfoPopup(core::UnitInfo* info, HeroType kind, HeroStats* stats,
                                    platform::Vector3 position) {
    HeroInfoPopup.Raise(info, kind, stats, position);
}

void GameEvents::RaiseEnemyInfoPopup(core::UnitInfo* info, battle::EnemyUnit* enemy,
                                     platform::Vector3 position) {
    EnemyInfoPopup.Raise(info, enemy, position);
}

void GameEvents::RaiseTargetMarker(core::UnitInfo* info, battle::EnemyUnit* enemy, bool clear,
                                   platform::Vector3 position) {
    TargetMarker.Raise(info, enemy, clear, position);
}

void GameEvents::RaiseChestOpened() {
    ChestOpened.Raise();
}

void GameEvents::RaiseItemBagToggled(bool shown) {
    ItemBagToggled.Raise(shown);
}

void GameEvents::RaisePartyDefeated() {
    PartyDefeated.Raise();
}

void GameEvents::RaiseResultButton1Pressed() {
    ResultButton1Pressed.Raise();
}

void GameEvents::RaiseResultButton2Pressed() {
    ResultButton2Pressed.Raise();
}

void GameEvents::RaiseItemDragStarted() {
    ItemDragStarted.Raise();
}

void GameEvents::RaiseRageItemUsed() {
    RageItemUsed.Raise();
}

void GameEvents::RaiseHeroSupportUsed() {
    HeroSupportUsed.Raise();
}

}  // namespace fern::core
