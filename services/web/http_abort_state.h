#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "platform/web/http_request.h"

namespace fern::services {

// The state of one running request of the HTTP-request transport: whether the transport aborted it.
struct HttpAbortState {
    explicit HttpAbortState(std::shared_ptr<platform::HttpRequest> running) : request(std::move(running)) {}

    // Written under `lock`; read from the worker thread without it, so it is atomic.
    std::atomic<bool> aborted{false};
    std::mutex lock;
    std::shared_ptr<platform::HttpRequest> request;
};

}  // namespace fern::services
