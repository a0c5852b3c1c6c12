#pragma once

#include "libs/tween_kinds.h"
#include "platform/base/math.h"
#include "platform/objects/transform.h"

namespace fern::libs {

// The values a tween takes for what its table leaves out.
struct TweenDefaults {
    static constexpr float duration = 1.0f;
    static constexpr float wait = 0.0f;
    static constexpr TweenColorProperty shaderColour = TweenColorProperty::Color;
    static constexpr TweenEaseKind curve = TweenEaseKind::ExpoOut;
    static constexpr bool useLocal = false;
    static constexpr platform::Space coords = platform::Space::Self;
    static constexpr platform::Color drawColour{1.0f, 1.0f, 1.0f, 1.0f};
    // The per-frame updates smooth over duration × this, or over stepTime without a duration.
    static constexpr float stepTimeFactor = 0.05f;
    static constexpr float stepTime = 0.05f;
    static constexpr int fadeLayerDepth = 999999;
    static constexpr float leadFraction = 0.05f;
    static constexpr bool unscaled = false;
    static constexpr platform::Vector3 upward{0.0f, 1.0f, 0.0f};
    // What the value, colour and audio launches ask for when the table names no curve.
    static constexpr TweenEaseKind launchCurve = TweenEaseKind::Linear;
};

static_assert(static_cast<int>(TweenDefaults::curve) == 16);
static_assert(static_cast<int>(TweenDefaults::launchCurve) == 21);

}  // namespace fern::libs
