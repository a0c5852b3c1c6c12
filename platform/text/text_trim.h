#pragma once

#include <string_view>

namespace fern::platform {

// The white space the runtime's readers of numbers, dates and time spans skip around their text: blank, tab,
// line feed, vertical tab, form feed and carriage return.
struct TextTrim {
    // The text without white space at either end.
    static std::string_view Trim(std::string_view text);
};

}  // namespace fern::platform
