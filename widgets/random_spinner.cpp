/*
 * Turns its object about z by elapsed time, so the speed does not depend on the frame rate: 1500
 * degrees per second is 25 degrees in a 1/60 s frame.
 */
#include "widgets/random_spinner.h"

#include "platform/base/random.h"
#include "platform/objects/game_object.h"
#include "platform/time/time.h"

namespace fern::ui {

void RandomSpinner::Start() {
    platform::Vector3 angles = transform()->eulerAngles();
    angles.z = static_cast<float>(platform::Random::Range(0, 360));
    transform()->SetEulerAngles(angles);
}

void RandomSpinner::Update() {
    platform::Vector3 angles = transform()->eulerAngles();
    angles.z += degreesPerSecond * platform::Time::deltaTime();
    transform()->SetEulerAngles(angles);
}

}  // namespace fern::ui
