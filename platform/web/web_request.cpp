/*
 * Runs web requests on a CurlWorker and hands their ends to the main thread in batches. The
 * constructor starts the exchange, its completion queues it in the shared state under the mutex,
 * and DeliverDone later finds the owning WebRequest and fills in its result. Until that delivery a
 * request shows neither body nor error, even if its exchange has ended. The owner table has no
 * lock, so requests must be made, delivered and destroyed on the main thread.
 */
#include "platform/web/web_request.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "platform/base/application.h"
#include "platform/base/statics.h"
#include "platform/web/curl_worker.h"

namespace fern::platform {

namespace {

constexpr const char* kNoNetwork = "Cannot connect to the network: the device is offline";
constexpr float kDefaultTimeoutSeconds = 10.0f;

// The exchanges that ended reach the main thread through `ended`; the worker is declared last, so at exit
// it stops (ending what still runs) while the rest is still there.
struct WebRequestsState {
    std::mutex mutex;
    std::condition_variable answered;
    std::vector<std::shared_ptr<WebExchange>> ended;
    // Main thread only.
    std::vector<std::shared_ptr<WebExchange>> delivering;
    std::unordered_map<const WebExchange*, WebRequest*> owners;
    float timeoutSeconds = kDefaultTimeoutSeconds;
    CurlWorker worker;
};

WebRequestsState& State() {
    static WebRequestsState state;
    return state;
}

// Called on the worker thread for completed exchanges and by the constructor when the device is
// offline, so the queue needs the lock.
void PostEnded(std::shared_ptr<WebExchange> exchange) {
    WebRequestsState& state = State();
    {
        std::lock_guard lock(state.mutex);
        state.ended.push_back(std::move(exchange));
    }
    state.answered.notify_all();
}

// "HTTP/1.1 404 Not Found" -> "404 Not Found".
std::string StatusText(const WebExchange& exchange) {
    const std::size_t space = exchange.statusLine.find(' ');
    if (space == std::string::npos) return std::to_string(exchange.statusCode);
    return exchange.statusLine.substr(space + 1);
}

}  // namespace

const bool WebRequests::registered = Statics::Register(&WebRequests::RestoreProcessStart);

WebRequest::WebRequest(std::string url, std::optional<std::vector<std::uint8_t>> postData,
                       const std::map<std::string, std::string>& headers)
    : exchange_(std::make_shared<WebExchange>()) {
    WebRequestsState& state = State();
    WebExchange& exchange = *exchange_;
    exchange.url = std::move(url);
    exchange.method = postData ? "POST" : "GET";
    if (postData) exchange.body = std::string(postData->begin(), postData->end());
    exchange.headers.assign(headers.begin(), headers.end());
    // Read once per request: 2.5 seconds becomes 2500 ms, and a later SetTimeoutSeconds leaves
    // this exchange as it is.
    exchange.timeoutMs = static_cast<long>(state.timeoutSeconds * 1000.0f);
    state.owners[exchange_.get()] = this;
    if (Application::internetReachability() == NetworkReachability::NotReachable) {
        exchange.end = ExchangeEnd::Failed;
        exchange.failure = kNoNetwork;
        PostEnded(exchange_);
        return;
    }
    // A weak pointer, because a shared one stored in the exchange's own onEnd would form an
    // ownership cycle.
    std::weak_ptr<WebExchange> self = exchange_;
    exchange.onEnd = [self](WebExchange&) {
        if (std::shared_ptr<WebExchange> ended = self.lock()) PostEnded(std::move(ended));
    };
    state.worker.Start(exchange_);
}

WebRequest::~WebRequest() {
    WebRequestsState& state = State();
    // An exchange that ends later, or already waits in the queue, then finds no owner and is
    // dropped by DeliverDone.
    state.owners.erase(exchange_.get());
    if (!done_) state.worker.Abort(exchange_);
}

const std::string& WebRequest::text() const {
    static const std::string empty;
    // Before delivery the worker may still be writing replyBody.
    return done_ ? exchange_->replyBody : empty;
}

void WebRequest::Deliver() {
    const WebExchange& exchange = *exchange_;
    done_ = true;
    // A repeated header name keeps its last value.
    for (const auto& [name, value] : exchange.replyHeaders)
        responseHeaders_[name] = value;
    if (!exchange.statusLine.empty()) responseHeaders_[std::string(kStatusLineEntry)] = exchange.statusLine;
    if (exchange.end != ExchangeEnd::Replied)
        error_ = exchange.failure;
    else if (exchange.statusCode >= 400)
        error_ = StatusText(exchange);
}

void WebRequests::DeliverDone() {
    WebRequestsState& state = State();
    {
        std::lock_guard lock(state.mutex);
        if (state.ended.empty()) return;
        // Taking the batch by swap leaves the worker free to queue more while Deliver runs without
        // the lock.
        state.delivering.swap(state.ended);
    }
    for (const std::shared_ptr<WebExchange>& exchange : state.delivering) {
        auto owner = state.owners.find(exchange.get());
        if (owner != state.owners.end()) owner->second->Deliver();
    }
    state.delivering.clear();
}

bool WebRequests::WaitForAnswer(int milliseconds) {
    WebRequestsState& state = State();
    std::unique_lock lock(state.mutex);
    // Returns at once if an end is already queued, and leaves it there for DeliverDone.
    return state.answered.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                   [&state] { return !state.ended.empty(); });
}

std::size_t WebRequests::runningCount() {
    std::size_t running = 0;
    // A request whose exchange has ended still counts while its delivery is pending.
    for (const auto& [exchange, owner] : State().owners)
        running += owner->isDone() ? 0 : 1;
    return running;
}

bool WebRequests::WaitUntilSettled(int milliseconds) {
    WebRequestsState& state = State();
    const bool settled = state.worker.WaitIdle(milliseconds);
    state.worker.CloseIdleConnections();
    return settled;
}

void WebRequests::SetTimeoutSeconds(float seconds) {
    State().timeoutSeconds = seconds;
}

void WebRequests::RestoreProcessStart() {
    WebRequestsState& state = State();
    // Must come before the lock: AbortAll waits for completions, and those take the same mutex in
    // PostEnded. The ends they queue are then cleared below.
    state.worker.AbortAll();
    state.worker.CloseIdleConnections();
    std::lock_guard lock(state.mutex);
    state.ended.clear();
    state.owners.clear();
    state.timeoutSeconds = kDefaultTimeoutSeconds;
}

}  // namespace fern::platform
