#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/time/routine.h"
#include "platform/web/web_exchange.h"
#include "services/web/service_exception.h"
#include "services/web/service_response.h"

namespace fern::services {

using ServiceBytes = std::vector<std::uint8_t>;
using ServiceHeaders = platform::HeaderList;

// What a transport calls once per send: the reply text (none when there was none), the reply's status and
// the transport's error, if any.
using ServiceReplyHandler = std::function<void(std::optional<std::string> text, ServiceResponse response,
                                               std::optional<ServiceException> error)>;

// A transport's raw send: (address, method, content type, body, headers, reply handler) -> its routine.
using ServiceSendFunction = std::function<platform::Routine(
    std::string url, std::string method, std::string contentType, std::optional<ServiceBytes> body,
    ServiceHeaders headers, ServiceReplyHandler handler)>;

}  // namespace fern::services
