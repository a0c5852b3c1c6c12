#pragma once

#include <charconv>
#include <string_view>
#include <system_error>

namespace fern::app {

// The runner's options and scripts take numbers in the plain form only: the whole text is the number, with
// no sign for unsigned types, no spaces and no culture.
struct StrictNumber {
    template <class T>
    static bool Parse(std::string_view text, T& out) {
        const char* end = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), end, out);
        return ec == std::errc() && ptr == end;
    }
};

}  // namespace fern::app
