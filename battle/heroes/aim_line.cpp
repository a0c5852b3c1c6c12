/*
 * Stretches a sprite from a hero's centre to the pointer. Awake fills the static parts the other
 * calls work on, and without them those calls do nothing visible. A drag goes through Begin, then
 * repeated UpdateAim calls, and ends with TweenBack or Hide. Hiding sets the scale to zero instead
 * of disabling the object, so the wave subscription stays in place.
 */
#include "battle/heroes/aim_line.h"

#include "core/game_events.h"
#include "platform/input/input.h"
#include "platform/physics2d/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/tween/tweens.h"

namespace fern::battle {

using platform::Vector2;
using platform::Vector3;

namespace {

// Falls back from the collider's centre to the hero's position, and to the origin for a null hero.
Vector3 ColliderCentre(const platform::GameObject* hero) {
    const auto* collider = hero ? hero->GetComponent<platform::Collider2D>() : nullptr;
    if (collider) return collider->bounds().center;
    return hero ? hero->transform()->position() : Vector3::zero();
}

}  // namespace

void AimLine::Awake() {
    sprite = GetComponentInChildren<platform::Tk2dSlicedSprite>(true);
    lineTransform = transform();
    if (sprite) defaultSize = sprite->dimensions();
}

void AimLine::OnEnable() {
    core::GameEvents::WaveCleared.Add(this, &AimLine::OnWaveCleared);
}

void AimLine::OnDisable() {
    core::GameEvents::WaveCleared.Remove(this, &AimLine::OnWaveCleared);
}

void AimLine::Begin(const platform::GameObject* hero) {
    Show(false);
    if (lineTransform) lineTransform->SetPosition(ColliderCentre(hero));
    if (sprite) sprite->SetColor(yellow);
}

void AimLine::UpdateAim(const platform::GameObject* hero) {
    const Vector3 centre = ColliderCentre(hero);
    Vector3 finger = FingerPoint();
    // Measured in the line's plane: the camera's depth would make every drag look long.
    finger.z = centre.z;
    const float distance = Vector3::Distance(centre, finger);
    if (distance <= showDistance) {
        Show(false);
        return;
    }
    Show(true);
    if (!sprite || !lineTransform) return;
    // The resting width counts as the width for one world unit: with a resting width of 10, a drag
    // of 3 units gives 30.
    Vector2 size{distance * defaultSize.x, sprite->dimensions().y};
    if (size.x <= defaultSize.x) size = defaultSize;
    sprite->SetDimensions(size);
    // Taking the line's own z keeps the aim point in its plane, so the line does not tip in depth.
    lineTransform->LookAt({finger.x, finger.y, lineTransform->position().z});
}

void AimLine::SetColor(platform::Color colour) {
    if (sprite) platform::Tweens::To(sprite.get(), colourSeconds, "color", colour);
}

void AimLine::TweenBack() {
    if (!sprite) return;
    // Built once and reused; hiding waits for the tween's end so that the shrinking can be seen.
    if (!hideCallback) hideCallback = [] { Hide(); };
    platform::Tweens::To(sprite.get(), backSeconds, "dimensions", defaultSize, {.onComplete = hideCallback});
}

void AimLine::Hide() {
    if (sprite) sprite->SetDimensions(defaultSize);
    Show(false);
}

Vector3 AimLine::FingerPoint() {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) return Vector3::zero();
    return camera->ScreenToWorldPoint(platform::Input::mousePosition());
}

void AimLine::Show(bool shown) {
    if (lineTransform) lineTransform->SetLocalScale(shown ? Vector3::one() : Vector3::zero());
}

// The statics outlive the scene's instance, so they go back to empty here and the next Awake has
// to fill them again.
void AimLine::RestoreProcessStart() {
    sprite = nullptr;
    lineTransform = nullptr;
    defaultSize = {};
    hideCallback = nullptr;
}

}  // namespace fern::battle
