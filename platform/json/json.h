#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/json/json_node.h"

namespace fern::platform {

// The JSON kit: text to values and back (nlohmann-json underneath). Objects keep their members in document
// order; a repeated member keeps its first place and its last value.
struct Json {
    // Documents nested deeper than this are refused, so neither reading nor freeing one can exhaust the
    // stack.
    static constexpr int maxDepth = 256;

    // The value of a whole document, or none when the text is not one JSON value (the reason in `error`).
    static std::optional<JsonNode> Parse(std::string_view text, std::string* error = nullptr);
    // Compact JSON text. Malformed UTF-8 in texts becomes U+FFFD; numbers that are not finite become null.
    static std::string Write(const JsonNode& value);
};

}  // namespace fern::platform
