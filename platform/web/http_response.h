#pragma once

#include <optional>
#include <string>

#include "platform/web/web_exchange.h"

namespace fern::platform {

// How a request of the base library's HTTP client ended. A reply of any status, HTTP errors included, is
// Replied; Cancelled is an abort through the request.
enum class HttpStatus { Replied, Failed, TimedOut, Cancelled };

struct HttpResponse {
    int statusCode = 0;
    std::string statusDescription;
    HeaderList headers;
    std::string body;
};

struct HttpOutcome {
    HttpStatus status = HttpStatus::Failed;
    // Present for Replied.
    std::optional<HttpResponse> response;
    // What went wrong, for every status but Replied.
    std::string message;
};

}  // namespace fern::platform
