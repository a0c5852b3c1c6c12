/*
 * Converts enum values to their names and back by position in the name tables, so each table must
 * list its names in the order of its enum.
 */
#include "libs/tween_kinds.h"

#include <cstddef>

#include "libs/tween_text.h"

namespace fern::libs {

namespace {

// The index of the first matching name is cast to the enum: "cubicin" matches entry 3 and gives
// CubicIn. A text that matches nothing gives nullopt, which leaves the fallback to the caller.
template <class Kind, std::size_t N>
std::optional<Kind> Parse(const std::array<std::string_view, N>& names, std::string_view text) {
    for (std::size_t i = 0; i < N; ++i)
        if (TweenText::EqualsIgnoringCase(names[i], text)) return static_cast<Kind>(i);
    return std::nullopt;
}

}  // namespace

// The value is used as an index with no range check, so a new curve needs its name at the same
// place in the table.
std::string_view TweenKindNames::Name(TweenEaseKind kind) {
    return kTweenEaseKindNames[static_cast<std::size_t>(kind)];
}

std::string_view TweenKindNames::Name(TweenLoopKind kind) {
    return kTweenLoopKindNames[static_cast<std::size_t>(kind)];
}

std::string_view TweenKindNames::Name(TweenColorProperty kind) {
    return kTweenColorPropertyNames[static_cast<std::size_t>(kind)];
}

// Relies on platform::Space numbering World as 0 and Self as 1, the order of kSpaceNames.
std::string_view TweenKindNames::Name(platform::Space space) {
    return kSpaceNames[static_cast<std::size_t>(space)];
}

std::optional<TweenEaseKind> TweenKindNames::ParseEase(std::string_view text) {
    return Parse<TweenEaseKind>(kTweenEaseKindNames, text);
}

std::optional<TweenLoopKind> TweenKindNames::ParseLoop(std::string_view text) {
    return Parse<TweenLoopKind>(kTweenLoopKindNames, text);
}

std::optional<TweenColorProperty> TweenKindNames::ParseColorProperty(std::string_view text) {
    return Parse<TweenColorProperty>(kTweenColorPropertyNames, text);
}

std::optional<platform::Space> TweenKindNames::ParseSpace(std::string_view text) {
    return Parse<platform::Space>(kSpaceNames, text);
}

}  // namespace fern::libs
