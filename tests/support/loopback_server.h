#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace fern::test {

// One HTTP request as the server read it off the wire.
struct ReceivedRequest {
    std::string method;
    std::string target;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    bool HasHeader(std::string_view name) const;
    // The first header of that name (any case), or empty.
    std::string Header(std::string_view name) const;
};

// How the server answers one request: the raw bytes it writes (status line, headers, body, as they stand, so
// a test can send a reply cut short or a broken status line), after a delay; or nothing at all.
struct RawAnswer {
    std::string bytes;
    int delayMs = 0;
    // Keeps the connection open and says nothing until the server stops.
    bool silent = false;
};

// A small HTTP server on 127.0.0.1 (a free port) that answers every request with what `answer` gives, one
// request per connection, each connection on its own thread. It records what it received.
class LoopbackServer {
public:
    using Answer = std::function<RawAnswer(const ReceivedRequest&)>;

    explicit LoopbackServer(Answer answer);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:PORT" + path.
    std::string Url(std::string_view path = "/") const;
    std::vector<ReceivedRequest> received() const;

    // A whole reply with Content-Length and Connection: close.
    static std::string Reply(int status, std::string_view reason, std::string_view body,
                             std::string_view contentType = "application/json");

private:
    void AcceptLoop();
    void Serve(int connection);
    bool WaitReadable(int fd, int timeoutMs) const;

    Answer answer_;
    int listener_ = -1;
    int port_ = 0;
    int stopPipe_[2] = {-1, -1};
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::vector<ReceivedRequest> received_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

// A port on 127.0.0.1 where nothing listens: bound, then closed, so a connection there is refused.
int RefusingPort();

}  // namespace fern::test
