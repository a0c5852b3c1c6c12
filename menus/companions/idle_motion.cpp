/*
 * Starts one endless tween on its own transform, picked by mode, and leaves the movement to it.
 */
#include "menus/companions/idle_motion.h"

#include "platform/base/math.h"
#include "platform/objects/transform.h"
#include "platform/tween/tweens.h"

namespace fern::ui {

using platform::Tweens;
using platform::Vector3;

void IdleMotion::Start() {
    switch (mode) {
        case Mode::Spin:
            // A whole turn ends where it began, say from 30 to -330 degrees, so the restart shows
            // no jump.
            Tweens::To(
                transform(), duration, "eulerAngles",
                transform()->eulerAngles() - Vector3{0.0f, 0.0f, fullTurn},
                {.ease = platform::EaseType::Linear, .loops = -1, .loopType = platform::LoopType::Restart});
            return;
        case Mode::Bob:
            Travel({0.0f, amount, 0.0f});
            return;
        case Mode::Sway:
            Travel({amount, 0.0f, 0.0f});
            return;
    }
}

void IdleMotion::Travel(Vector3 offset) {
    // Subtracting sends the first leg down or left: from height 2 with amount 0.5 it goes to 1.5
    // and back.
    Tweens::To(transform(), duration, "position", transform()->position() - offset,
               {.ease = ease, .loops = -1, .loopType = platform::LoopType::Yoyo});
}

}  // namespace fern::ui
