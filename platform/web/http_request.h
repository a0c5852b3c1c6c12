#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/web/http_response.h"
#include "platform/web/web_exchange.h"

namespace fern::platform {

// The base library's HTTP request: set up on any thread, then the body is written through the request
// stream and the response asked for; both steps answer on the library's worker thread. Every request ends
// exactly once, by its reply, a failure, its time-out or Abort.
class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
public:
    // A request for an http or https address; none (and the reason in `error`) for anything else.
    static std::shared_ptr<HttpRequest> Create(std::string_view uri, std::string* error = nullptr);

    const std::string& uri() const { return exchange_->url; }
    void SetMethod(std::string method) { exchange_->method = std::move(method); }
    const std::string& method() const { return exchange_->method; }
    void SetContentType(std::string contentType) { contentType_ = std::move(contentType); }
    void SetContentLength(std::int64_t length) { contentLength_ = length; }
    std::int64_t contentLength() const { return contentLength_; }
    void SetHeader(std::string name, std::string value);
    // The whole exchange ends by then, whatever the peer does (10 s unless set).
    void SetTimeoutMilliseconds(long milliseconds) { exchange_->timeoutMs = milliseconds; }

    // `ready` runs on the worker thread; the body is then written into EndGetRequestStream's buffer.
    void BeginGetRequestStream(std::function<void()> ready);
    std::string& EndGetRequestStream() { return body_; }
    // `done` runs once, on the worker thread.
    void BeginGetResponse(std::function<void(HttpOutcome)> done);
    // Ends a running request as Cancelled; a later BeginGetResponse answers Cancelled at once.
    void Abort();

private:
    HttpRequest();
    static HttpOutcome OutcomeOf(const WebExchange& exchange);

    std::shared_ptr<WebExchange> exchange_;
    std::string contentType_;
    std::int64_t contentLength_ = -1;
    std::string body_;
    std::atomic<bool> aborted_{false};
    std::atomic<bool> started_{false};
    // The device had no network when the request was made.
    bool offline_ = false;
};

}  // namespace fern::platform
