#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/web/http_response.h"
#include "services/web/http_abort_state.h"
#include "services/web/http_request_handle.h"
#include "services/web/http_result.h"

namespace fern::services {

// A transport on the base library's HTTP request: one request described by its settings, whose outcome
// reaches the completion exactly once, on the library's worker thread or, when asked, through the caller's
// synchronization context. Every request ends by its time-out at the latest.
class HttpTransport {
public:
    using Completion =
        std::function<void(const HttpResult& result, const std::shared_ptr<HttpRequestHandle>& handle)>;

    std::string method = "GET";
    platform::HeaderList headers;
    std::string contentType;
    // Wins over bodyText.
    std::optional<ServiceUtil::Bytes> bodyBytes;
    std::optional<std::string> bodyText;
    std::string uri;
    bool useSynchronizationContext = false;
    // The request is aborted by the transport after this long (reported as Aborted).
    int timeoutMilliseconds = 10000;
    // Kept for callers that set it; the exchange's one time-out above covers reading and writing.
    int readWriteTimeoutMilliseconds = 10000;

    std::shared_ptr<HttpRequestHandle> Send(Completion completion);
    const std::shared_ptr<HttpAbortState>& abortState() const { return abortState_; }

    // The transport's own abort: marks the state aborted, under its lock, then aborts its request.
    static void AbortRoutine(const std::shared_ptr<HttpAbortState>& state, bool timedOut);

private:
    using Finish = std::function<void(HttpResult)>;

    void Begin(const Finish& finish, const std::shared_ptr<HttpRequestHandle>& handle);
    static void OnRequestStream(const std::shared_ptr<HttpAbortState>& state,
                                const std::optional<std::string>& body, const Finish& finish);
    static void OnResponse(const std::shared_ptr<HttpAbortState>& state, platform::HttpOutcome outcome,
                           const Finish& finish);
    std::optional<std::string> Body() const;

    std::shared_ptr<HttpAbortState> abortState_;
};

}  // namespace fern::services
