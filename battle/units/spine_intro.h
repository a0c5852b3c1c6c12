#pragma once

#include <string_view>

#include "battle/units/battle_names.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "platform/objects/transform.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/time/routine.h"

namespace fern::battle {

// A character that plays its intro while moving to its place; the intro's pause event holds the
// animation and the move for a second.
class SpineIntro : public platform::Behaviour {
public:
    static constexpr std::string_view introAnimation = "intro";
    // The idle loop every unit shares.
    static constexpr std::string_view idleAnimation = BattleNames::idleAnimation;
    static constexpr std::string_view pauseEvent = "pause";
    static constexpr float moveDuration = 0.85f;
    static constexpr float pauseSeconds = 1.0f;

    platform::Ref<platform::Transform> target;
    platform::Ref<platform::SkeletonAnimation> skeleton;

    void Start() override;
    void OnSkeletonEvent(platform::AnimationState& state, int track, const platform::AnimationEvent& event);
    platform::Routine ResumeRoutine();
};

}  // namespace fern::battle
