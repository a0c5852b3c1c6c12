/*
 * Gathers the intro's timings, sizes, sound settings and skeleton names as constants, beside the
 * scene references they are applied to. The references may be empty: the code tests each before
 * use and leaves out the step that needs it.
 */
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"
#include "platform/objects/transform.h"
#include "platform/render/particle_system.h"
#include "platform/skeleton/animation_state.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/sprite/sprite.h"
#include "platform/time/routine.h"

namespace fern::ui {

// The title scene's intro: a hero walks in while the game's time scale ramps up from 0 to 1, lands with
// particles, a camera shake and sounds, and the title panel pops in.
class HeroEntrance : public platform::Behaviour {
public:
    // Added to the time scale once per Update, so the ramp's real length depends on the frame
    // rate: 20 steps last about a third of a second at 60 frames per second.
    static constexpr float rampStep = 0.05f;
    static constexpr float walkSeconds = 0.85f;
    static constexpr float titleDelay = 0.3f;
    static constexpr float titleStartScale = 2.0f;
    static constexpr float titleScale = 1.0f;
    // End size of the title on 4:3 screens, in place of titleScale.
    static constexpr float tabletTitleScale = 0.85f;
    static constexpr float titlePopSeconds = 0.2f;
    // How long walk tween and skeleton stay frozen after the landing event.
    static constexpr float holdSeconds = 1.0f;
    static constexpr std::string_view walkAnimation = "walk";
    static constexpr std::string_view idleAnimation = "idle";
    // Compared with the event's whole name; other events of the skeleton are ignored.
    static constexpr std::string_view landingEvent = "land";
    static constexpr std::string_view thudSound = "TitleThud";
    static constexpr float thudVolume = 0.5f;
    static constexpr float thudPitch = 1.2f;
    static constexpr std::string_view landingSound = "TitleLanding";
    static constexpr float landingVolume = 0.65f;
    // The hero's look on the title: slot and attachment.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> outfit = {{
        {"weapon", "titleSword"},
        {"head", "titleHelmet"},
        {"back", "titleCape"},
    }};

    // Overwritten in Awake by the search among the children.
    platform::Ref<platform::SkeletonAnimation> skeleton;
    // Where the walk ends; its position is read once, in Start, so moving it later does not
    // redirect the walk.
    platform::Ref<platform::Transform> target;
    platform::Ref<platform::ParticleSystem> particles;
    platform::Ref<platform::GameObject> titlePanel;
    std::shared_ptr<const platform::Sprite> chineseTitleSprite;
    platform::Ref<platform::GameObject> chineseOnly;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void OnSkeletonEvent(platform::AnimationState& state, int track, const platform::AnimationEvent& event);
    platform::Routine TitlePopRoutine();
    platform::Routine ResumeRoutine();
    void PlayLandingSound();

    static void RegisterMethods(platform::MethodTable& table);

private:
    // True from the subscription in Start until OnDisable.
    bool listening_ = false;
};

}  // namespace fern::ui
