#pragma once

#include "core/clear_step.h"
#include "platform/objects/behaviour.h"

namespace fern::app {

// The runner's account of a battle, kept across scene loads: one log line per phase, wave, end ("Stage N
// cleared", "Stage N lost") and experience shared, and whether the end sequence that follows has played
// out (with a chest to open, until the chest is open and the result buttons are in).
class BattleLog : public platform::Behaviour {
public:
    // Game time from the chest row having slid in to its chests having popped in; from the defeat signal
    // to the defeat panel having slid in.
    static constexpr float kChestsTail = 1.0f;
    static constexpr float kDefeatTail = 1.5f;

    void OnEnable() override;
    void OnDisable() override;

    bool PlayerPhaseSeen() const { return playerPhases_ > 0; }
    // The clear or defeat sequence is over.
    bool Over() const;
    // The last wave fell and the victory's chests have popped in.
    bool ChestsIn() const { return cleared_ && EndShown(); }
    // A chest is being opened: the run is over once its result is in.
    void AwaitChest() { awaitingChest_ = true; }
    bool AwaitingChest() const { return awaitingChest_; }
    // The last wave fell.
    bool Cleared() const { return cleared_; }

private:
    void OnPlayerPhase();
    void OnEnemyPhase();
    void OnCompanionPhase();
    void OnWaveSpawned();
    void OnClearStep(core::ClearStep step);
    void OnDefeated();
    void OnChestRowIn();
    void OnResultsIn();
    void End(float tail);
    bool EndShown() const;

    int playerPhases_ = 0;
    bool cleared_ = false;
    bool ended_ = false;
    bool awaitingChest_ = false;
    bool resultsIn_ = false;
    // Game time at which the chest row came in or the party was defeated.
    float endedAt_ = 0.0f;
    float tail_ = 0.0f;
};

}  // namespace fern::app
