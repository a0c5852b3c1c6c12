#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/objects/transform.h"

namespace fern::libs {

// Easing curves, one member per curve; member 16 is the engine-wide default, 21 the default of the value,
// colour and audio launches, and NoCurve selects none (the punches bring their own).
enum class TweenEaseKind {
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuartIn,
    QuartOut,
    QuartInOut,
    QuintIn,
    QuintOut,
    QuintInOut,
    SineIn,
    SineOut,
    SineInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    CircIn,
    CircOut,
    CircInOut,
    Linear,
    Spring,
    BounceIn,
    BounceOut,
    BounceInOut,
    BackIn,
    BackOut,
    BackInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    NoCurve,
};

inline constexpr std::array<std::string_view, 33> kTweenEaseKindNames = {
    "QuadIn",    "QuadOut",    "QuadInOut",  "CubicIn",      "CubicOut",    "CubicInOut", "QuartIn",
    "QuartOut",  "QuartInOut", "QuintIn",    "QuintOut",     "QuintInOut",  "SineIn",     "SineOut",
    "SineInOut", "ExpoIn",     "ExpoOut",    "ExpoInOut",    "CircIn",      "CircOut",    "CircInOut",
    "Linear",    "Spring",     "BounceIn",   "BounceOut",    "BounceInOut", "BackIn",     "BackOut",
    "BackInOut", "ElasticIn",  "ElasticOut", "ElasticInOut", "NoCurve",
};

// What follows a pass: removal, a jump back to the start, or a pass the other way.
enum class TweenLoopKind { Once, Restart, BackAndForth };

inline constexpr std::array<std::string_view, 3> kTweenLoopKindNames = {"Once", "Restart", "BackAndForth"};

// The material colour property a colour tween writes. A member's name is the property's name; C++ keeps
// names with a leading underscore and capital for itself, so the texts live in the table.
enum class TweenColorProperty { Color, SpecColor, Emission, ReflectColor };

inline constexpr std::array<std::string_view, 4> kTweenColorPropertyNames = {"_Color", "_SpecColor",
                                                                             "_Emission", "_ReflectColor"};

inline constexpr std::array<std::string_view, 2> kSpaceNames = {"World", "Self"};

// Member names, parsed ignoring ASCII letter case.
struct TweenKindNames {
    static std::string_view Name(TweenEaseKind kind);
    static std::string_view Name(TweenLoopKind kind);
    static std::string_view Name(TweenColorProperty kind);
    static std::string_view Name(platform::Space space);

    static std::optional<TweenEaseKind> ParseEase(std::string_view text);
    static std::optional<TweenLoopKind> ParseLoop(std::string_view text);
    static std::optional<TweenColorProperty> ParseColorProperty(std::string_view text);
    static std::optional<platform::Space> ParseSpace(std::string_view text);
};

}  // namespace fern::libs
