/*
 * Runs one HTTP request from its settings to a single HttpResult. Send wraps the completion in a
 * Finish that works once, and Begin creates the request and starts it. A GET goes straight to its
 * response, while other methods first write their body in OnRequestStream. OnResponse turns the
 * outcome into a result for Finish. The callbacks capture the abort state and Finish but not the
 * transport, so they don't depend on its lifetime.
 */
#include "services/web/http_transport.h"

#include <atomic>
#include <utility>

#include "platform/base/synchronization_context.h"

namespace fern::services {

namespace {

// Only Failed carries an exception; the other kinds have just the message, which is copied into
// the result before it is moved into the exception.
HttpResult HttpTransportFailure(HttpResultKind kind, std::string message) {
    HttpResult result;
    result.kind = kind;
    result.message = message;
    if (kind == HttpResultKind::Failed) result.exception = ServiceException(std::move(message));
    return result;
}

}  // namespace

std::shared_ptr<HttpRequestHandle> HttpTransport::Send(Completion completion) {
    auto handle = std::make_shared<HttpRequestHandle>();
    // Shared because std::function copies its lambda, and all copies must see one flag.
    auto completed = std::make_shared<std::atomic<bool>>(false);
    Finish finish = [completion = std::move(completion), handle, completed](HttpResult result) {
        // exchange returns the old value, so if two calls race, just the first sees false and runs
        // the completion.
        if (!completed->exchange(true)) completion(result, handle);
    };
    // The context is read here, during the caller's Send, because finish may run later on a worker
    // thread.
    if (platform::SynchronizationContext* context = platform::SynchronizationContext::Current();
        context && useSynchronizationContext) {
        finish = [context, inner = std::move(finish)](HttpResult result) {
            context->Post([inner, result = std::move(result)] { inner(result); });
        };
    }
    Begin(finish, handle);
    return handle;
}

std::optional<std::string> HttpTransport::Body() const {
    // Bytes that are set but empty still win and give an empty body, not bodyText.
    if (bodyBytes) return std::string(bodyBytes->begin(), bodyBytes->end());
    return bodyText;
}

void HttpTransport::Begin(const Finish& finish, const std::shared_ptr<HttpRequestHandle>& handle) {
    std::string error;
    std::shared_ptr<platform::HttpRequest> request = platform::HttpRequest::Create(uri, &error);
    if (!request) {
        // Drops the state of an earlier Send, so abortState() doesn't show an old request as this
        // one's.
        abortState_.reset();
        // Without a synchronization context, this runs the completion before Send has returned its
        // handle.
        finish(HttpTransportFailure(HttpResultKind::Failed, std::move(error)));
        return;
    }
    for (const auto& [name, value] : headers)
        request->SetHeader(name, value);
    request->SetMethod(method);
    request->SetContentLength(0);
    request->SetContentType(contentType);
    request->SetTimeoutMilliseconds(timeoutMilliseconds);
    abortState_ = std::make_shared<HttpAbortState>(request);
    // Set before the request starts, so a completion that comes at once already finds the request
    // in its handle.
    handle->SetRequest(request);
    // The callbacks keep this request's own state even if a later Send replaces abortState_.
    std::shared_ptr<HttpAbortState> state = abortState_;
    auto onResponse = [state, finish](platform::HttpOutcome outcome) {
        OnResponse(state, std::move(outcome), finish);
    };
    // A GET ignores both body settings and keeps the content length of 0 set above.
    if (method == "GET") {
        request->BeginGetResponse(onResponse);
        return;
    }
    std::optional<std::string> body = Body();
    request->SetContentLength(body ? static_cast<std::int64_t>(body->size()) : 0);
    request->BeginGetRequestStream(
        [state, body = std::move(body), finish] { OnRequestStream(state, body, finish); });
}

void HttpTransport::OnRequestStream(const std::shared_ptr<HttpAbortState>& state,
                                    const std::optional<std::string>& body, const Finish& finish) {
    // An abort may come before the stream opens; then the body isn't written and no response is
    // asked for.
    if (state->aborted.load()) return finish(HttpTransportFailure(HttpResultKind::Aborted, "aborted"));
    if (body) state->request->EndGetRequestStream() = *body;
    state->request->BeginGetResponse(
        [state, finish](platform::HttpOutcome outcome) { OnResponse(state, std::move(outcome), finish); });
}

void HttpTransport::OnResponse(const std::shared_ptr<HttpAbortState>& state, platform::HttpOutcome outcome,
                               const Finish& finish) {
    // Marking the state first makes the next check report a time-out as Aborted, so the TimedOut
    // case below isn't reached.
    if (outcome.status == platform::HttpStatus::TimedOut) AbortRoutine(state, true);
    // Tested before the status, so even a reply that arrives after the abort is dropped.
    if (state->aborted.load()) return finish(HttpTransportFailure(HttpResultKind::Aborted, outcome.message));
    switch (outcome.status) {
        case platform::HttpStatus::Replied: {
            HttpResult result;
            result.kind = HttpResultKind::Replied;
            result.statusCode = outcome.response->statusCode;
            result.statusDescription = std::move(outcome.response->statusDescription);
            result.headers = std::move(outcome.response->headers);
            const std::string& body = outcome.response->body;
            result.bytes.assign(body.begin(), body.end());
            return finish(std::move(result));
        }
        case platform::HttpStatus::Cancelled:
            return finish(HttpTransportFailure(HttpResultKind::Cancelled, std::move(outcome.message)));
        case platform::HttpStatus::TimedOut:
        case platform::HttpStatus::Failed:
            break;
    }
    finish(HttpTransportFailure(HttpResultKind::Failed, std::move(outcome.message)));
}

void HttpTransport::AbortRoutine(const std::shared_ptr<HttpAbortState>& state, bool timedOut) {
    if (!timedOut || !state) return;
    {
        std::lock_guard lock(state->lock);
        // The flag must be set before the request is aborted, or the completion that follows could
        // be reported as Cancelled instead of Aborted.
        state->aborted.store(true);
    }
    state->request->Abort();
}

}  // namespace fern::services
