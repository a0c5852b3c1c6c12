/*
 * Drives a side-scrolling character once per frame. Update turns input into a velocity through
 * ReadMovement, adds gravity, moves the controller, then lets Land and Animate react to the
 * result. The order matters: the jump test uses the ground state from before the move, landing and
 * animation the one after it. Times such as the end of a forced crouch are kept as absolute game
 * times and compared with the current time.
 */
#include "libs/platformer_controller.h"

#include <cmath>

#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/objects/game_object.h"
#include "platform/time/time.h"

namespace fern::libs {

using platform::Input;

void PlatformerController::Awake() {
    controller = gameObject()->GetComponent<platform::CharacterController>();
    if (!controller)
        platform::Log::Warning("PlatformerController on " + gameObject()->name() +
                               ": no character controller");
}

void PlatformerController::Start() {
    if (skeletonAnimation) skeletonAnimation->state().Event.Add(this, &PlatformerController::HandleEvent);
}

void PlatformerController::HandleEvent(platform::AnimationState&, int,
                                       const platform::AnimationEvent& event) {
    if (event.name == footstepEventName) Replay(footstepSound);
}

void PlatformerController::Replay(const platform::Ref<platform::AudioSource>& source) {
    if (!source) return;
    source->Stop();
    source->Play();
}

void PlatformerController::Update() {
    if (!controller) return;
    const float dt = platform::Time::deltaTime();
    const float now = platform::Time::time();
    const float x = Input::GetAxis(horizontalAxis);
    const float y = Input::GetAxis(verticalAxis);
    const bool grounded = controller->isGrounded();
    bool crouch = false;
    ReadMovement(x, y, grounded, now, dt, crouch);

    velocity_.y -= gravity * dt;
    controller->Move({velocity_.x * dt, velocity_.y * dt, 0.0f});
    if (controller->isGrounded()) {
        // A small downward speed stays instead of zero, about 1.08 at 60 frames per second with
        // gravity 65, so the next move still presses the character onto the ground.
        velocity_.y = -gravity * dt;
        jumpInterrupt = false;
    }
    // lastGrounded still holds the previous frame's state here, so this runs only on the frame of
    // touchdown.
    if (!lastGrounded && controller->isGrounded()) Land(now, dt);
    Animate(x, crouch);
    // With x at zero neither branch runs, and the character keeps facing the way it last moved.
    if (graphicsRoot) {
        if (x > 0.0f) graphicsRoot->SetLocalRotation(platform::Quaternion::identity());
        if (x < 0.0f) graphicsRoot->SetLocalRotation(flippedRotation);
    }
    // Saved last, because Land needs the fall speed from before the ground reset it.
    lastVelocity = velocity_;
    lastGrounded = controller->isGrounded();
}

void PlatformerController::ReadMovement(float x, float y, bool grounded, float now, float dt, bool& crouch) {
    const bool run = std::fabs(x) > 0.6f;
    // Sideways speed is rebuilt from input each frame, so the early returns below leave a
    // crouching character still and unable to jump.
    velocity_.x = 0.0f;
    if (y < -0.5f && grounded) {
        crouch = true;
        return;
    }
    if (forceCrouchEndTime > now) {
        crouch = true;
        return;
    }
    if (Input::GetButtonDown(jumpButton) && grounded) {
        Replay(jumpSound);
        velocity_.y = jumpSpeed;
        // Releasing the button counts as an interrupt only before this time; after it, gravity
        // alone slows the rise.
        jumpEndTime = now + jumpDuration;
    } else if (now < jumpEndTime && Input::GetButtonUp(jumpButton)) {
        jumpInterrupt = true;
    }
    if (x != 0.0f) velocity_.x = (run ? runSpeed : walkSpeed) * (x > 0.0f ? 1.0f : -1.0f);
    // A released jump button brakes the rise, so a tap jumps lower than a hold.
    if (jumpInterrupt) {
        if (velocity_.y > 0.0f) {
            // The brake adds 100 to gravity's 65 per second squared, and the clamp keeps it from
            // pushing the character down.
            velocity_.y = std::max(0.0f, velocity_.y - 100.0f * dt);
        } else {
            jumpInterrupt = false;
        }
    }
    crouch = false;
}

// Falling faster than the crouch speed, the character stays down a moment.
void PlatformerController::Land(float now, float dt) {
    // On landing velocity_.y is already -gravity * dt, so the sum comes down to -lastVelocity.y,
    // the fall speed one frame earlier. With lastVelocity.y at -30 it gives 30, above the default
    // 25, and forces a crouch.
    if (gravity * dt - (lastVelocity.y - velocity_.y) > forceCrouchVelocity) {
        forceCrouchEndTime = now + forceCrouchDuration;
        if (hardLandSound) hardLandSound->Play();
    } else if (footstepSound) {
        footstepSound->Play();
    }
}

void PlatformerController::Animate(float x, bool crouch) {
    if (!skeletonAnimation) return;
    std::string_view name;
    if (controller->isGrounded()) {
        // The 0.6 threshold matches the one in ReadMovement, so the run animation goes with the
        // run speed; the two must change together.
        name = crouch ? crouchName : x == 0.0f ? idleName : std::fabs(x) > 0.6f ? runName : walkName;
    } else {
        name = velocity_.y > 0.0f ? jumpName : fallName;
    }
    skeletonAnimation->SetAnimationName(name);
}

}  // namespace fern::libs
