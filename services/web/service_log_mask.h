#pragma once

#include <string>
#include <string_view>

#include "platform/json/json_node.h"

namespace fern::services {

// Log texts of values read or written by the client, with every secret (a password, a session token) masked
// at any depth, so no log line shows one in the clear.
struct ServiceLogMask {
    static bool IsSecretKey(std::string_view key);
    // The value's JSON text; a value that is itself a secret (under a secret key) is masked whole.
    static std::string JsonText(const platform::JsonNode& value, std::string_view key = {});
    static platform::JsonNode Masked(const platform::JsonNode& value);
};

}  // namespace fern::services
