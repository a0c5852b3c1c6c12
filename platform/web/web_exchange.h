#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fern::platform {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// How one HTTP exchange ended.
enum class ExchangeEnd { Running, Replied, Failed, TimedOut, Aborted };

// One HTTP exchange as the curl worker runs it: the request, fixed before it starts, and the outcome,
// written by the worker thread and read only after the completion has been called.
struct WebExchange {
    // The request.
    std::string url;
    std::string method = "GET";
    HeaderList headers;
    std::optional<std::string> body;
    // Every exchange ends by this many milliseconds after it started, whatever the peer does.
    long timeoutMs = 10000;
    long connectTimeoutMs = 5000;

    // The outcome.
    ExchangeEnd end = ExchangeEnd::Running;
    long statusCode = 0;
    // The reply's status line as received ("HTTP/1.1 404 Not Found"), empty when none could be read.
    std::string statusLine;
    HeaderList replyHeaders;
    std::string replyBody;
    // What went wrong, for every end but Replied.
    std::string failure;

    // Set from any thread; the worker ends the exchange as Aborted at its next turn.
    std::atomic<bool> abortRequested{false};
    // Called once, on the worker thread, when the exchange has ended whichever way.
    std::function<void(WebExchange&)> onEnd;
};

}  // namespace fern::platform
