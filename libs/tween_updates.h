#pragma once

#include "libs/tween_args.h"
#include "platform/base/math.h"
#include "platform/base/rect.h"
#include "platform/objects/game_object.h"

namespace fern::libs {

// Called once a frame by a caller, without any tween component: step a value towards a target at a speed,
// or smooth a subject's colour, opacity, sound, rotation, scale, position or facing towards the targets of a
// table. Every call smooths from rest; nothing is kept between calls.
struct TweenUpdates {
    static float ScalarUpdate(float current, float target, float speed);
    static platform::Vector2 PairUpdate(platform::Vector2 current, platform::Vector2 target, float speed);
    static platform::Vector3 TripleUpdate(platform::Vector3 current, platform::Vector3 target, float speed);
    static platform::Rect BoxUpdate(platform::Rect current, platform::Rect target, float speed);

    static void TintUpdate(platform::GameObject* subject, TweenArgs args);
    static void TintUpdate(platform::GameObject* subject, platform::Color colour, float time);
    static void OpacityUpdate(platform::GameObject* subject, TweenArgs args);
    static void OpacityUpdate(platform::GameObject* subject, float alpha, float time);
    static void SoundUpdate(platform::GameObject* subject, TweenArgs args);
    static void SoundUpdate(platform::GameObject* subject, float volume, float pitch, float time);
    static void SpinUpdate(platform::GameObject* subject, TweenArgs args);
    static void SpinUpdate(platform::GameObject* subject, platform::Vector3 rotation, float time);
    static void SizeUpdate(platform::GameObject* subject, TweenArgs args);
    static void SizeUpdate(platform::GameObject* subject, platform::Vector3 scale, float time);
    static void TravelUpdate(platform::GameObject* subject, TweenArgs args);
    static void TravelUpdate(platform::GameObject* subject, platform::Vector3 position, float time);
    static void FaceUpdate(platform::GameObject* subject, TweenArgs args);
    static void FaceUpdate(platform::GameObject* subject, platform::Vector3 point, float time);
};

}  // namespace fern::libs
