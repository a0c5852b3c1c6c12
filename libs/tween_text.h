#pragma once

#include <string>
#include <string_view>

namespace fern::libs {

// Letter case of the tween engine's keys and member names: ASCII only, whatever the locale.
struct TweenText {
    static std::string Lower(std::string_view text);
    static void LowerInPlace(std::string& text);
    static bool EqualsIgnoringCase(std::string_view a, std::string_view b);
};

}  // namespace fern::libs
