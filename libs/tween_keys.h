/*
 * Gives each table key, family name and variant name one constant, so code that fills a table and
 * code that reads it share the same spelling. The constants are views of string literals, which
 * last as long as the program, so a view may be stored or passed on. Family and variant names that
 * equal a key are defined from that key, and a change to its text changes them too.
 */
#pragma once

#include <string_view>

namespace fern::libs {

// The texts of the argument tables: keys (lower case, as normalisation leaves them), family and variant
// names. Several texts serve more than one role (`size` is a key, a family and a variant), so each role
// names its constant from the one text.
struct TweenKeys {
    static constexpr std::string_view tweenId = "tweenid";
    static constexpr std::string_view subject = "subject";
    static constexpr std::string_view family = "family";
    static constexpr std::string_view variant = "variant";
    static constexpr std::string_view label = "label";
    // The updates multiply this by stepTimeFactor and fall back to stepTime when it is absent.
    static constexpr std::string_view duration = "duration";
    static constexpr std::string_view wait = "wait";
    static constexpr std::string_view shaderColour = "shadercolour";
    static constexpr std::string_view repeat = "repeat";
    static constexpr std::string_view curve = "curve";
    static constexpr std::string_view coords = "coords";
    // TravelUpdate and SpinUpdate choose between local and world values by this; SizeUpdate reads
    // and writes local scale without asking it.
    static constexpr std::string_view useLocal = "uselocal";
    static constexpr std::string_view unscaled = "unscaled";
    static constexpr std::string_view onBegin = "onbegin";
    static constexpr std::string_view onStep = "onstep";
    static constexpr std::string_view onEnd = "onend";
    // Suffixes of a callback key: its receiver and its argument.
    static constexpr std::string_view receiverSuffix = subject;
    // Joined to a callback key: "onstep" and "arg" make "onsteparg", which the next constant
    // spells out in full, so the three texts have to change together.
    static constexpr std::string_view argSuffix = "arg";
    static constexpr std::string_view onStepArg = "onsteparg";
    static constexpr std::string_view childCopy = "childcopy";
    // TintUpdate takes an absent key as true, so leaving the children alone needs an explicit
    // false.
    static constexpr std::string_view withChildren = "withchildren";
    static constexpr std::string_view delta = "delta";
    static constexpr std::string_view place = "place";
    static constexpr std::string_view turn = "turn";
    static constexpr std::string_view size = "size";
    // The axis texts have two uses. As keys they hold one coordinate of a target; as the value of
    // `onlyaxis` they name the axis that KeepOnlyAxis lets through, so that value is "axisx", not
    // "x".
    static constexpr std::string_view axisX = "axisx";
    static constexpr std::string_view axisY = "axisy";
    static constexpr std::string_view axisZ = "axisz";
    // Holds a Transform reference or a point. TravelUpdate writes its own point here when
    // `followroute` is true.
    static constexpr std::string_view facing = "facing";
    static constexpr std::string_view upward = "upward";
    static constexpr std::string_view onlyAxis = "onlyaxis";
    static constexpr std::string_view faceTime = "facetime";
    static constexpr std::string_view tint = "tint";
    static constexpr std::string_view redPart = "redpart";
    static constexpr std::string_view greenPart = "greenpart";
    static constexpr std::string_view bluePart = "bluepart";
    static constexpr std::string_view alphaPart = "alphapart";
    // OpacityUpdate copies this value to `alphapart`, the key that WithParts reads.
    static constexpr std::string_view opacity = "opacity";
    // SoundUpdate applies `loudness` to the source's volume and `tone` to its pitch.
    static constexpr std::string_view loudness = "loudness";
    static constexpr std::string_view tone = "tone";
    static constexpr std::string_view soundSource = "soundsource";
    static constexpr std::string_view soundClip = "soundclip";
    static constexpr std::string_view route = "route";
    static constexpr std::string_view rate = "rate";
    static constexpr std::string_view fromCurrent = "fromcurrent";
    static constexpr std::string_view followRoute = "followroute";
    static constexpr std::string_view leadFraction = "leadfraction";
    static constexpr std::string_view origin = "origin";
    static constexpr std::string_view goal = "goal";
};

// Values of `family`, in the order of the family dictionary.
struct TweenFamilies {
    static constexpr std::string_view plainValue = "plainvalue";
    // Sharing a text with a key causes no clash, because here it is a value stored under `family`.
    static constexpr std::string_view tint = TweenKeys::tint;
    static constexpr std::string_view sound = "sound";
    static constexpr std::string_view travel = "travel";
    static constexpr std::string_view size = TweenKeys::size;
    static constexpr std::string_view spin = "spin";
    static constexpr std::string_view jitter = "jitter";
    static constexpr std::string_view jolt = "jolt";
    static constexpr std::string_view face = "face";
    static constexpr std::string_view chime = "chime";
};

// Values of `variant`.
struct TweenVariants {
    // Taken from the key, so the variant and the key of this name can't come to differ.
    static constexpr std::string_view goal = TweenKeys::goal;
    static constexpr std::string_view offset = "offset";
    static constexpr std::string_view relative = "relative";
    static constexpr std::string_view place = TweenKeys::place;
    static constexpr std::string_view turn = TweenKeys::turn;
    static constexpr std::string_view size = TweenKeys::size;
    static constexpr std::string_view scalar = "scalar";
    static constexpr std::string_view pair = "pair";
    static constexpr std::string_view triple = "triple";
    static constexpr std::string_view box = "box";
    static constexpr std::string_view tint = TweenKeys::tint;
};

}  // namespace fern::libs
