#pragma once

#include <memory>
#include <string_view>

#include "platform/objects/object.h"
#include "platform/objects/property_value.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_handle.h"
#include "platform/tween/tween_sequence.h"

namespace fern::platform {

// The tween kit: tweens of named properties of components over scaled seconds, stepped once a frame in the
// engine's tween phase (after Update), in creation order, so of several tweens on one property the latest
// made is applied last. See Tweener for targets and property names and TweenParams for the options.
//
// - A tween made before a frame's tween phase (in Start or Update) takes its first step in that phase; one
//   made during it (from a tween's callback) or after it first moves in the next frame.
// - The end value is set exactly when the tween completes; a duration of 0 (and no delay) sets it inside
//   the call that makes the tween, where OnStepComplete and OnComplete then fire, once.
// - IsTweening: the tween exists and is not paused (so it is true during the delay and false while paused).
// - Kill ends tweens where they stand with no callback, also from inside a tween's own callback. A tween
//   whose target is destroyed ends the same way, silently.
// - A target that is missing or does not answer the property, and an end value of the wrong type, are
//   logged and give an empty handle.
struct Tweens {
    static TweenHandle To(Object* target, float duration, std::string_view property, const PropertyValue& end,
                          TweenParams params = {});
    // Shows the given value at once and tweens back to the value at creation.
    static TweenHandle From(Object* target, float duration, std::string_view property,
                            const PropertyValue& from, TweenParams params = {});
    // From the value plus `offset` back to the value along an out-elastic curve; amplitude and period as in
    // TweenParams (0 for the defaults): `Shake(hero, 1.8f, "position", {0, 0.2f, 0}, 0.1f, 0.12f)` swings
    // about every 0.12 s.
    static TweenHandle Shake(Object* target, float duration, std::string_view property,
                             const PropertyValue& offset, float amplitude, float period,
                             TweenParams params = {});
    static TweenHandle Start(TweenSequence sequence);

    // Each returns how many tweens and sequences it reached. A target is a component or a game object
    // (standing for its transform, as in To).
    static int Kill(Object* target);
    static int Kill(std::string_view id);
    static int KillAll();
    static int Pause(Object* target);
    static int Pause(std::string_view id);
    static int Play(Object* target);
    static int Play(std::string_view id);
    static bool IsTweening(Object* target);
    static bool IsTweening(std::string_view id);
    // Tweens and sequences not yet completed or killed, paused ones included.
    static int Count();

    // The kit's frame work, run by the engine.
    static void Step();

private:
    static TweenHandle Adopt(std::unique_ptr<Tween> made);
};

}  // namespace fern::platform
