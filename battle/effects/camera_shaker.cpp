/*
 * Shakes the main camera with one of two preset strengths and moves it back to the centre when the
 * party is defeated. The camera is looked up at each call, so none is held in between; without one
 * a shake only logs a warning and a reset does nothing.
 */
#include "battle/effects/camera_shaker.h"

#include "core/game_events.h"
#include "libs/tween_engine.h"
#include "platform/base/log.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/render/camera.h"

namespace fern::battle {

void CameraShaker::RaiseShakeToggled(bool on) {
    ShakeToggled.Raise(on);
}

void CameraShaker::ShakeSmall() {
    Shake(smallAmount, smallDuration);
}

void CameraShaker::ShakeLarge() {
    Shake(largeAmount, largeDuration);
}

void CameraShaker::Shake(platform::Vector3 amount, float duration) {
    platform::Camera* camera = platform::Camera::main();
    if (!camera) {
        platform::Log::Warning("Camera shake: there is no main camera");
        return;
    }
    libs::TweenEngine::Shake(camera->gameObject(), amount, duration);
}

// The depth is kept: a camera moved onto the field's own plane has every collider behind it, so no tap
// reaches the result buttons.
void CameraShaker::ResetCamera() {
    if (platform::Camera* camera = platform::Camera::main()) {
        platform::Transform* place = camera->transform();
        // A camera at (3, -1, -10) ends at (0, 0, -10).
        place->SetPosition({0.0f, 0.0f, place->position().z});
    }
}

// While this object is disabled, a defeat leaves the camera where it is.
void CameraShaker::OnEnable() {
    core::GameEvents::PartyDefeated.Add(this, &CameraShaker::ResetCamera);
    ShakeToggled.Add(this, &CameraShaker::OnShakeToggled);
}

void CameraShaker::OnDisable() {
    core::GameEvents::PartyDefeated.Remove(this, &CameraShaker::ResetCamera);
    ShakeToggled.Remove(this, &CameraShaker::OnShakeToggled);
}

void CameraShaker::OnShakeToggled(bool /*on*/) {}

}  // namespace fern::battle
