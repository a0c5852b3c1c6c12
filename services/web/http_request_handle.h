#pragma once

#include <memory>
#include <mutex>

#include "platform/web/http_request.h"

namespace fern::services {

// What the caller of an HTTP-request transport's send keeps: it can abort the running request.
class HttpRequestHandle {
public:
    void SetRequest(std::shared_ptr<platform::HttpRequest> request);
    // Aborts the request when there is one; its completion then reports it cancelled.
    void Abort();

private:
    std::mutex mutex_;
    std::shared_ptr<platform::HttpRequest> request_;
};

}  // namespace fern::services
