#pragma once

#include "libs/tween_kinds.h"

namespace fern::libs {

// An easing curve: (start, end, progress) to the value written on a step.
using TweenEaseFunction = float (*)(float start, float end, float value);

// The tween engine's easing curves, pure functions in 32-bit floats. Most return start at 0 and end at 1;
// the exponential ones fall short by a 1024th of the change, the back and elastic ones overshoot.
struct TweenCurves {
    static float Linear(float start, float end, float value);
    static float Spring(float start, float end, float value);
    static float QuadIn(float start, float end, float value);
    static float QuadOut(float start, float end, float value);
    static float QuadInOut(float start, float end, float value);
    static float CubicIn(float start, float end, float value);
    static float CubicOut(float start, float end, float value);
    static float CubicInOut(float start, float end, float value);
    static float QuartIn(float start, float end, float value);
    static float QuartOut(float start, float end, float value);
    static float QuartInOut(float start, float end, float value);
    static float QuintIn(float start, float end, float value);
    static float QuintOut(float start, float end, float value);
    static float QuintInOut(float start, float end, float value);
    static float SineIn(float start, float end, float value);
    static float SineOut(float start, float end, float value);
    static float SineInOut(float start, float end, float value);
    static float ExpoIn(float start, float end, float value);
    static float ExpoOut(float start, float end, float value);
    static float ExpoInOut(float start, float end, float value);
    static float CircIn(float start, float end, float value);
    static float CircOut(float start, float end, float value);
    static float CircInOut(float start, float end, float value);
    static float BounceIn(float start, float end, float value);
    static float BounceOut(float start, float end, float value);
    static float BounceInOut(float start, float end, float value);
    static float BackIn(float start, float end, float value);
    static float BackOut(float start, float end, float value);
    static float BackInOut(float start, float end, float value);
    static float ElasticIn(float start, float end, float value);
    static float ElasticOut(float start, float end, float value);
    static float ElasticInOut(float start, float end, float value);

    // Angles in degrees, the short way round: the end is first brought within 180 degrees of the start.
    static float AngleLerp(float start, float end, float value);
    // The punch's own swing: out towards the amplitude, back and forth, settling to exactly 0 at 1.
    static float PunchCurve(float amplitude, float value);

    // The curve a kind selects; none for NoCurve.
    static TweenEaseFunction ForKind(TweenEaseKind kind);
};

}  // namespace fern::libs
