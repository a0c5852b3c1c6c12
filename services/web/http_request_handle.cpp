/*
 * Guards the request pointer with a mutex, so one thread can set it while another aborts.
 */
#include "services/web/http_request_handle.h"

#include <utility>

namespace fern::services {

void HttpRequestHandle::SetRequest(std::shared_ptr<platform::HttpRequest> request) {
    std::lock_guard lock(mutex_);
    request_ = std::move(request);
}

void HttpRequestHandle::Abort() {
    std::shared_ptr<platform::HttpRequest> request;
    {
        std::lock_guard lock(mutex_);
        // The copy keeps the request alive and lets Abort run outside the lock.
        request = request_;
    }
    if (request) request->Abort();
}

}  // namespace fern::services
