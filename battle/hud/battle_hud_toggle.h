#pragma once

#include "platform/base/math.h"
#include "platform/canvas/image.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::battle {

// Makes a HUD control usable only in the player phase with auto battle off, and never in a token stage.
class BattleHudToggle : public platform::Behaviour {
public:
    static constexpr platform::Color unusableColour{1.0f, 1.0f, 1.0f, 0.5f};

    // Its world position at start; an x of exactly 0 means start has not run yet.
    platform::Vector3 homePosition;
    bool autoOn = false;
    bool playerPhase = false;
    platform::Ref<platform::Image> image;
    // Through it the control takes touches; disabled, the control ignores them.
    platform::Ref<platform::Behaviour> touchTarget;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnAutoBattleChanged(bool on);
    void OnPlayerPhaseStarted();
    void OnEnemyPhaseStarted();

private:
    void SetUsable();
    void SetUnusable();
};

}  // namespace fern::battle
