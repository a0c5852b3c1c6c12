#pragma once

#include "platform/objects/behaviour.h"
#include "platform/tween/ease.h"

namespace fern::ui {

// An endless decorative motion, started once: a full turn about z, or a bob down and up, or a sway left and
// right.
class IdleMotion : public platform::Behaviour {
public:
    enum class Mode { Spin = 0, Bob = 1, Sway = 2 };
    static constexpr float fullTurn = 360.0f;

    Mode mode = Mode::Spin;
    // Bob and sway only; the spin runs linearly.
    platform::EaseType ease = platform::EaseType::Linear;
    // How far a bob or sway travels, in world units.
    float amount = 0.0f;
    // Seconds per cycle.
    float duration = 1.0f;

    void Start() override;

private:
    void Travel(platform::Vector3 offset);
};

}  // namespace fern::ui
