#pragma once

#include <string>
#include <string_view>

namespace fern::platform {

// Conversions between the engine's UTF-8 texts and the UTF-16 texts of the runtime's strings. A malformed
// sequence (a stray continuation byte, a lone surrogate) becomes U+FFFD, so a conversion never fails.
struct Utf16 {
    static std::u16string FromUtf8(std::string_view text);
    static std::string ToUtf8(std::u16string_view text);
};

}  // namespace fern::platform
