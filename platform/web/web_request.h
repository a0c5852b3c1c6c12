#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/web/web_exchange.h"

namespace fern::platform {

// The engine's web request: made, it starts at once (GET without post data, POST with), runs off the main
// thread, and is seen done only from the frame step that delivers its answer, never inside the call that
// made it. Destroying it while it runs aborts it; nothing of it is reported then.
class WebRequest {
public:
    // The entry of responseHeaders that holds the reply's status line.
    static constexpr std::string_view kStatusLineEntry = "STATUS";

    WebRequest(std::string url, std::optional<std::vector<std::uint8_t>> postData,
               const std::map<std::string, std::string>& headers);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    bool isDone() const { return done_; }
    // Empty when the request succeeded; otherwise what went wrong: the network's failure, the time-out or
    // the reply's status line for an HTTP error status (400 and above).
    const std::string& error() const { return error_; }
    // The reply body as text (empty when there is none).
    const std::string& text() const;
    // The reply's headers by name, with its status line under kStatusLineEntry; empty before it is done.
    const std::map<std::string, std::string>& responseHeaders() const { return responseHeaders_; }

private:
    friend struct WebRequests;
    void Deliver();

    std::shared_ptr<WebExchange> exchange_;
    bool done_ = false;
    std::string error_;
    std::map<std::string, std::string> responseHeaders_;
};

// The kit of the engine's web requests.
struct WebRequests {
    // Marks done every request whose exchange ended since the last call (the frame's service phase).
    static void DeliverDone();
    // Waits at most `milliseconds` of wall time until some exchange has ended that DeliverDone has not
    // delivered yet; true when one has. For headless loops that have nothing else to do.
    static bool WaitForAnswer(int milliseconds);
    static std::size_t runningCount();
    // Waits up to `milliseconds` of wall time until no exchange is in flight; true when none is. For an exit
    // that should not cut requests off.
    static bool WaitUntilSettled(int milliseconds);
    // Every request ends by this time at the latest (10 s unless set).
    static void SetTimeoutSeconds(float seconds);
    static void RestoreProcessStart();
    static const bool registered;
};

}  // namespace fern::platform
