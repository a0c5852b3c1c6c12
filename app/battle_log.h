#pragma once

#include "core/clear_step.h"
#include "platform/objects/behaviour.h"

namespace fern::app {

// The runner's account of a battle, kept across scene loads: one log line per phase, wave and end
// ("Stage N cleared", "Stage N lost"), and whether the end sequence that follows has played out.
class BattleLog : public platform::Behaviour {
public:
    // Game time from the last clear step to the chests standing in their row, and the extra second a
    // level-up adds; from the defeat signal to the defeat panel having slid in.
    static constexpr float kVictoryTail = 3.0f;
    static constexpr float kLevelUpTail = 1.0f;
    static constexpr float kDefeatTail = 1.5f;

    void OnEnable() override;
    void OnDisable() override;

    bool PlayerPhaseSeen() const { return playerPhases_ > 0; }
    // The clear or defeat sequence is over.
    bool Over() const;

private:
    void OnPlayerPhase();
    void OnEnemyPhase();
    void OnCompanionPhase();
    void OnWaveSpawned();
    void OnClearStep(core::ClearStep step);
    void OnDefeated();

    int playerPhases_ = 0;
    bool ended_ = false;
    bool victory_ = false;
    // Game time of the last clear step or of the defeat signal.
    float endedAt_ = 0.0f;
};

}  // namespace fern::app
