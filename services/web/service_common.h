#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/statics.h"
#include "platform/json/json_node.h"
#include "services/web/service_exception.h"

namespace fern::services {

// Common helpers of the web-service client.
struct ServiceCommon {
    // The service's address: BaseUrl unless the runner or a test points the client elsewhere.
    static std::string BaseUrl();
    static void SetBaseUrl(std::string url);
    // The address comes from `source` when it is first asked for (a service started only once the game
    // sends it something); SetBaseUrl or a restore drops a source not yet asked.
    static void SetBaseUrlSource(std::function<std::string()> source);
    static std::string VersionText();
    // True for no value and for the empty text; any other value, text or not, is false.
    static bool IsNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }
    static bool IsNullOrEmpty(const platform::JsonNode* value);
    // The failure to hand on when the flag is false.
    static std::optional<ServiceException> Require(bool flag, std::string_view message);
    static std::string JoinWithDashes(std::string_view a, std::string_view b, std::string_view c,
                                      std::string_view d, std::string_view e, std::string_view f);

    static void RestoreProcessStart();
    inline static const bool registered = platform::Statics::Register(&RestoreProcessStart);
};

}  // namespace fern::services
