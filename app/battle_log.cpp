/*
 * Writes a log line for battle events and tracks how far the battle's end has got. A win takes two
 * signals: the all-waves-cleared step sets cleared_, and the chest row that follows starts the
 * tail through End. A defeat starts its own tail at once. Over then compares game time with that
 * tail, and with a chest awaited it also needs the results signal.
 */
#include "app/battle_log.h"

#include <string>

#include "core/character_progress.h"
#include "core/companion_kind.h"
#include "core/game_events.h"
#include "core/game_state.h"
#include "platform/base/enum_names.h"
#include "platform/base/log.h"
#include "platform/time/time.h"

namespace fern::app {

using core::GameEvents;
using core::GameState;

namespace {

std::string StageText() {
    return "Stage " + std::to_string(GameState::stageIndex);
}

}  // namespace

// Every Add here has its Remove in OnDisable with the same method; a handler added to one list
// needs its pair in the other, or it stays subscribed after the log is disabled.
void BattleLog::OnEnable() {
    GameEvents::PlayerPhaseStarted.Add(this, &BattleLog::OnPlayerPhase);
    GameEvents::EnemyPhaseStarted.Add(this, &BattleLog::OnEnemyPhase);
    core::CharacterProgress::CompanionPhaseStarted.Add(this, &BattleLog::OnCompanionPhase);
    GameEvents::WaveSpawned.Add(this, &BattleLog::OnWaveSpawned);
    GameEvents::StageClearStep.Add(this, &BattleLog::OnClearStep);
    GameEvents::PartyDefeated.Add(this, &BattleLog::OnDefeated);
    GameEvents::ResultButton2Pressed.Add(this, &BattleLog::OnChestRowIn);
    GameEvents::ResultButton1Pressed.Add(this, &BattleLog::OnResultsIn);
}

void BattleLog::OnDisable() {
    GameEvents::PlayerPhaseStarted.Remove(this, &BattleLog::OnPlayerPhase);
    GameEvents::EnemyPhaseStarted.Remove(this, &BattleLog::OnEnemyPhase);
    core::CharacterProgress::CompanionPhaseStarted.Remove(this, &BattleLog::OnCompanionPhase);
    GameEvents::WaveSpawned.Remove(this, &BattleLog::OnWaveSpawned);
    GameEvents::StageClearStep.Remove(this, &BattleLog::OnClearStep);
    GameEvents::PartyDefeated.Remove(this, &BattleLog::OnDefeated);
    GameEvents::ResultButton2Pressed.Remove(this, &BattleLog::OnChestRowIn);
    GameEvents::ResultButton1Pressed.Remove(this, &BattleLog::OnResultsIn);
}

bool BattleLog::EndShown() const {
    // With the chest row in at 20.0 s and a tail of 1.0 this is false until 21.0 s of game time.
    return ended_ && platform::Time::time() >= endedAt_ + tail_;
}

bool BattleLog::Over() const {
    return EndShown() && (!awaitingChest_ || resultsIn_);
}

void BattleLog::OnPlayerPhase() {
    ++playerPhases_;
    platform::Log::Info("Player phase");
}

void BattleLog::OnEnemyPhase() {
    platform::Log::Info("Enemy phase");
}

void BattleLog::OnCompanionPhase() {
    const auto kind = static_cast<core::CompanionKind>(core::CharacterProgress::GetBattleKind());
    platform::Log::Info("Companion phase: " + std::string(platform::EnumName(kind)));
}

void BattleLog::OnWaveSpawned() {
    // The index counts from zero: index 0 of 3 reads "Wave 1 of 3".
    platform::Log::Info("Wave " + std::to_string(GameState::waveIndex + 1) + " of " +
                        std::to_string(GameState::waveCount));
}

void BattleLog::OnClearStep(core::ClearStep step) {
    if (step == core::ClearStep::XpShared)
        platform::Log::Info("Experience shared: " + std::to_string(GameState::stageXp) + " among the heroes");
    if (step != core::ClearStep::AllWavesCleared) return;
    cleared_ = true;
    platform::Log::Info(StageText() + " cleared");
}

void BattleLog::OnDefeated() {
    platform::Log::Info(StageText() + " lost");
    End(kDefeatTail);
}

void BattleLog::OnChestRowIn() {
    // Without a clear before it, this signal starts no tail.
    if (cleared_) End(kChestsTail);
}

void BattleLog::OnResultsIn() {
    resultsIn_ = true;
}

void BattleLog::End(float tail) {
    // The first end counts; a later signal must not move endedAt_ and put off Over.
    if (ended_) return;
    ended_ = true;
    endedAt_ = platform::Time::time();
    tail_ = tail;
}

}  // namespace fern::app
