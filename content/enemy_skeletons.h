#pragma once

#include <string_view>

namespace fern::content {

// The skeleton data of the sixteen enemy kinds: the base animations every enemy plays and each kind's
// attacks with their keyed events. Attacks follow one timetable, so a strike's moments line up across
// kinds.
struct EnemySkeletons {
    // A strike: lunge, hit, return, then the special-done and turn-end keys where the attack has them.
    static constexpr float strikeLength = 1.0f;
    static constexpr float lungeTime = 0.125f;
    static constexpr float stepTime = 0.25f;
    static constexpr float hitTime = 0.5f;
    static constexpr float returnTime = 0.625f;
    static constexpr float doneTime = 0.75f;
    static constexpr float turnEndTime = 0.875f;
    // A shot leaves a little earlier and the animation is shorter.
    static constexpr float shotTime = 0.375f;
    static constexpr float shotLength = 0.75f;
    // Short one-shot animations: entrance, guard, hurt and the like.
    static constexpr float shortLength = 0.5f;

    // The kind's skeleton data name: "EnemyKind01Skeleton" and so on.
    static std::string_view Name(int kind);

    static void RegisterAll();
};

}  // namespace fern::content
