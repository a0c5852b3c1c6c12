#pragma once

#include <optional>
#include <string>

#include "platform/web/web_exchange.h"
#include "services/web/service_exception.h"
#include "services/web/service_util.h"

namespace fern::services {

// How an HTTP-request transport's request ended.
enum class HttpResultKind {
    NotFinished = 0,
    // A reply of any status, HTTP errors included.
    Replied = 1,
    Failed = 2,
    // Aborted by the transport: its time-out.
    Aborted = 3,
    // Aborted otherwise (through the handle).
    Cancelled = 4,
};

class HttpResult {
public:
    HttpResultKind kind = HttpResultKind::NotFinished;
    int statusCode = 0;
    std::string statusDescription;
    platform::HeaderList headers;
    ServiceUtil::Bytes bytes;
    std::string message;
    std::optional<ServiceException> exception;

    // The body as text, decoded on first use and kept.
    const std::string& text() const {
        if (!text_) text_ = ServiceUtil::DecodeText(&bytes);
        return *text_;
    }

private:
    mutable std::optional<std::string> text_;
};

}  // namespace fern::services
