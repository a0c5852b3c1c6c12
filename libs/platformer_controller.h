/*
 * Keeps the settings of the character apart from its running state. The public fields hold tunable
 * speeds, names and optional references, while the private ones carry velocity, ground contact and
 * timers from one Update to the next.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/audio/audio_source.h"
#include "platform/base/math.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "platform/physics/character_controller.h"
#include "platform/skeleton/skeleton_animation.h"

namespace fern::libs {

// A sample side-scrolling character: walks or runs on the horizontal axis, crouches on the vertical one,
// jumps (higher while the button is held), crouches a moment after a hard landing, and picks the skeleton
// animation that matches.
class PlatformerController : public platform::Behaviour {
public:
    static constexpr std::string_view HorizontalAxisName = "Horizontal";
    static constexpr std::string_view VerticalAxisName = "Vertical";
    // Serves as the default for both the jump button and the jump animation.
    static constexpr std::string_view JumpName = "Jump";
    static constexpr std::string_view WalkAnimationName = "Walk";
    static constexpr std::string_view RunAnimationName = "Run";
    static constexpr std::string_view IdleAnimationName = "Idle";
    static constexpr std::string_view FallAnimationName = "Fall";
    static constexpr std::string_view CrouchAnimationName = "Crouch";
    static constexpr std::string_view FootstepEventName = "Footstep";

    std::string horizontalAxis{HorizontalAxisName};
    std::string verticalAxis{VerticalAxisName};
    std::string jumpButton{JumpName};
    // Speeds are in units per second; the axis picks walk or run and the direction, but does not
    // scale the speed.
    float walkSpeed = 4.0f;
    float runSpeed = 10.0f;
    float gravity = 65.0f;
    // With gravity 65 a full jump rises for about 25 / 65 = 0.38 seconds and reaches roughly 4.8
    // units.
    float jumpSpeed = 25.0f;
    // Seconds after takeoff in which letting go of the button can cut the jump short.
    float jumpDuration = 0.5f;
    // Fall speed above which a landing forces a crouch, lasting forceCrouchDuration seconds.
    float forceCrouchVelocity = 25.0f;
    float forceCrouchDuration = 0.5f;
    // Turned to face the walking direction; when unset, the facing is left alone.
    platform::Ref<platform::Transform> graphicsRoot;
    // When unset, no animation is chosen and no footstep events arrive.
    platform::Ref<platform::SkeletonAnimation> skeletonAnimation;
    std::string walkName{WalkAnimationName};
    std::string runName{RunAnimationName};
    std::string idleName{IdleAnimationName};
    std::string jumpName{JumpName};
    std::string fallName{FallAnimationName};
    std::string crouchName{CrouchAnimationName};
    platform::Ref<platform::AudioSource> jumpSound;
    platform::Ref<platform::AudioSource> hardLandSound;
    // Played on footstep events and also on landings too soft to force a crouch.
    platform::Ref<platform::AudioSource> footstepSound;
    std::string footstepEventName{FootstepEventName};

    void Awake() override;
    void Start() override;
    void HandleEvent(platform::AnimationState& state, int track, const platform::AnimationEvent& event);
    void Update() override;

    // On the ground y reads -gravity * dt after an Update, not zero.
    platform::Vector2 velocity() const { return velocity_; }

private:
    static void Replay(const platform::Ref<platform::AudioSource>& source);
    void ReadMovement(float x, float y, bool grounded, float now, float dt, bool& crouch);
    void Land(float now, float dt);
    void Animate(float x, bool crouch);

    // Looked up in Awake; without one, Update does nothing.
    platform::Ref<platform::CharacterController> controller;
    platform::Vector2 velocity_{0.0f, 0.0f};
    platform::Vector2 lastVelocity{0.0f, 0.0f};
    bool lastGrounded = false;
    float jumpEndTime = 0.0f;
    // Set when the button is released during a rise; cleared on landing or once the rise is over.
    bool jumpInterrupt = false;
    float forceCrouchEndTime = 0.0f;
    const platform::Quaternion flippedRotation = platform::Quaternion::Euler(0.0f, 180.0f, 0.0f);
};

}  // namespace fern::libs
