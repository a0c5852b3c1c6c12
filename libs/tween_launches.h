/*
 * Declares the static calls that start tweens, in two layers. The short forms take typed values
 * and a time, for the plain cases; the forms ending in WithArgs take a whole TweenArgs table, for
 * the options that have no parameter in the short form. All of them return void, so a caller gets
 * neither a handle to the tween nor a sign that it started. The two layers have different names,
 * unlike the updates, where the short and the table form are overloads of one name.
 */
#pragma once

#include "libs/tween_args.h"
#include "platform/base/math.h"
#include "platform/objects/game_object.h"

namespace fern::libs {

// The entry points that start tweens. Each table form normalises the table, writes its family, variant and
// defaults and starts the tween on the subject; each short form builds a two-entry table (time under
// `duration`) and calls its table form. Bad input (no subject, a value of the wrong kind) is logged and
// starts nothing; nothing is thrown into the caller.
struct TweenLaunches {
    // Takes a subject and nothing else, and has no table form beside it.
    static void Warmup(platform::GameObject* subject);
    // The screen fades take no subject, in the short form or the table form. Amount and time are
    // both floats, so swapped arguments still compile.
    static void ScreenFadeFrom(float amount, float time);
    static void ScreenFadeTo(float amount, float time);
    // Alpha comes before time; both are floats, so the compiler won't notice a swap.
    static void OpacityFrom(platform::GameObject* subject, float alpha, float time);
    static void OpacityTo(platform::GameObject* subject, float alpha, float time);
    static void TintFrom(platform::GameObject* subject, platform::Color colour, float time);
    static void TintTo(platform::GameObject* subject, platform::Color colour, float time);
    // Three floats in a row: volume, pitch, time. The short form requires both sound values; to
    // name just one of them, use the table form.
    static void SoundFrom(platform::GameObject* subject, float volume, float pitch, float time);
    static void SoundTo(platform::GameObject* subject, float volume, float pitch, float time);
    // The last float is a delay, not a length of time as in the calls around it.
    static void Chime(platform::GameObject* subject, TweenClip clip, float delay);
    // The short form accepts only a point. Another object can't be passed here as the thing to
    // face.
    static void FaceFrom(platform::GameObject* subject, platform::Vector3 point, float time);
    static void FaceTowards(platform::GameObject* subject, platform::Vector3 point, float time);
    // Travel, size and spin each come in four forms: To, From, Offset and Relative. Their
    // parameter types are identical, so picking the wrong one compiles without complaint and only
    // the name tells an absolute position from an amount.
    static void TravelTo(platform::GameObject* subject, platform::Vector3 position, float time);
    static void TravelFrom(platform::GameObject* subject, platform::Vector3 position, float time);
    static void TravelOffset(platform::GameObject* subject, platform::Vector3 amount, float time);
    static void TravelRelative(platform::GameObject* subject, platform::Vector3 amount, float time);
    static void SizeTo(platform::GameObject* subject, platform::Vector3 scale, float time);
    static void SizeFrom(platform::GameObject* subject, platform::Vector3 scale, float time);
    static void SizeOffset(platform::GameObject* subject, platform::Vector3 amount, float time);
    static void SizeRelative(platform::GameObject* subject, platform::Vector3 amount, float time);
    static void SpinTo(platform::GameObject* subject, platform::Vector3 rotation, float time);
    static void SpinFrom(platform::GameObject* subject, platform::Vector3 rotation, float time);
    static void SpinOffset(platform::GameObject* subject, platform::Vector3 amount, float time);
    static void SpinRelative(platform::GameObject* subject, platform::Vector3 amount, float time);
    // The shakes and jolts take an amount for position, size or turn as a vector, with the time
    // last, so the three kinds can be told apart by name only.
    static void Shake(platform::GameObject* subject, platform::Vector3 amount, float time);
    static void ShakeSize(platform::GameObject* subject, platform::Vector3 amount, float time);
    static void ShakeTurn(platform::GameObject* subject, platform::Vector3 amount, float time);
    static void Jolt(platform::GameObject* subject, platform::Vector3 amount, float time);
    static void JoltTurn(platform::GameObject* subject, platform::Vector3 amount, float time);
    static void JoltSize(platform::GameObject* subject, platform::Vector3 amount, float time);

    // Has no short form: the table alone describes a value tween.
    static void TweenValueWithArgs(platform::GameObject* subject, TweenArgs args);
    static void TintFromWithArgs(platform::GameObject* subject, TweenArgs args);
    static void TintToWithArgs(platform::GameObject* subject, TweenArgs args);
    static void OpacityFromWithArgs(platform::GameObject* subject, TweenArgs args);
    static void OpacityToWithArgs(platform::GameObject* subject, TweenArgs args);
    // The one pair of table forms without a subject parameter, matching the short screen fades.
    static void ScreenFadeFromWithArgs(TweenArgs args);
    static void ScreenFadeToWithArgs(TweenArgs args);
    static void SoundFromWithArgs(platform::GameObject* subject, TweenArgs args);
    static void SoundToWithArgs(platform::GameObject* subject, TweenArgs args);
    static void ChimeWithArgs(platform::GameObject* subject, TweenArgs args);
    static void FaceFromWithArgs(platform::GameObject* subject, TweenArgs args);
    static void FaceTowardsWithArgs(platform::GameObject* subject, TweenArgs args);
    // The order of To and From differs between the groups (the tint, opacity and sound pairs put
    // From first), so match a table form to its short form by name, not by position.
    static void TravelToWithArgs(platform::GameObject* subject, TweenArgs args);
    static void TravelFromWithArgs(platform::GameObject* subject, TweenArgs args);
    static void TravelOffsetWithArgs(platform::GameObject* subject, TweenArgs args);
    static void TravelRelativeWithArgs(platform::GameObject* subject, TweenArgs args);
    static void SizeToWithArgs(platform::GameObject* subject, TweenArgs args);
    static void SizeFromWithArgs(platform::GameObject* subject, TweenArgs args);
    static void SizeOffsetWithArgs(platform::GameObject* subject, TweenArgs args);
    static void SizeRelativeWithArgs(platform::GameObject* subject, TweenArgs args);
    static void SpinToWithArgs(platform::GameObject* subject, TweenArgs args);
    static void SpinFromWithArgs(platform::GameObject* subject, TweenArgs args);
    static void SpinOffsetWithArgs(platform::GameObject* subject, TweenArgs args);
    static void SpinRelativeWithArgs(platform::GameObject* subject, TweenArgs args);
    static void ShakeWithArgs(platform::GameObject* subject, TweenArgs args);
    static void ShakeSizeWithArgs(platform::GameObject* subject, TweenArgs args);
    static void ShakeTurnWithArgs(platform::GameObject* subject, TweenArgs args);
    static void JoltWithArgs(platform::GameObject* subject, TweenArgs args);
    static void JoltTurnWithArgs(platform::GameObject* subject, TweenArgs args);
    static void JoltSizeWithArgs(platform::GameObject* subject, TweenArgs args);
};

}  // namespace fern::libs
