#pragma once

#include "platform/base/event.h"
#include "platform/base/math.h"
#include "platform/objects/behaviour.h"

namespace fern::battle {

// The battle's two camera shakes, callable from anywhere, and the camera's return over the world origin
// when the party is defeated (that part needs a shaker in the scene).
class CameraShaker : public platform::Behaviour {
public:
    // Nothing in the game raises it; the shakers listen with a handler that does nothing.
    inline static platform::Event<bool> ShakeToggled;
    static void RaiseShakeToggled(bool on);

    static constexpr platform::Vector3 smallAmount{0.1f, 0.1f, 0.0f};
    static constexpr float smallDuration = 0.5f;
    static constexpr platform::Vector3 largeAmount{0.25f, 0.25f, 0.0f};
    static constexpr float largeDuration = 0.65f;

    // Critical hits and heavy blows.
    static void ShakeSmall();
    // The heaviest attack.
    static void ShakeLarge();
    // Puts the main camera over the world origin at its own depth, so a shake cut short leaves no offset.
    void ResetCamera();

    void OnEnable() override;
    void OnDisable() override;

private:
    static void Shake(platform::Vector3 amount, float duration);
    void OnShakeToggled(bool on);
};

}  // namespace fern::battle
