/*
 * A small HTTP server on the loopback address that records each request and sends back whatever
 * the test's answer function returns. One thread accepts connections and starts a further thread
 * for each, which reads one request, answers it and closes. A mutex guards the recorded requests
 * shared with the test. Every wait also watches a stop pipe, so destruction wakes all threads at
 * once and can join them.
 */
#include "tests/support/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace fern::test {

namespace {

// Every wait of the server is bounded, so a test that goes wrong cannot hang on it.
constexpr int kReadTimeoutMs = 5000;

bool SameNoCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as far into the second text as the
    // first one is long. The casts matter since tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

int BoundLoopbackSocket(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("loopback server: no socket");
    const int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one, which getsockname then reads back, so tests
    // running side by side do not collide. The caller owns the returned descriptor.
    address.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("loopback server: cannot bind");
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

void WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // One send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a
        // connection closed by the client into an error return instead of a signal that would end
        // the test process.
        const ssize_t written = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (written <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

ReceivedRequest ParseHead(std::string_view head) {
    ReceivedRequest request;
    std::size_t lineEnd = head.find("\r\n");
    const std::string_view first = head.substr(0, lineEnd);
    // For "GET /1/time HTTP/1.1" the spaces are at 3 and 11, so the target is the 11 - 3 - 1 = 7
    // characters from index 4.
    const std::size_t space = first.find(' ');
    const std::size_t second = first.find(' ', space + 1);
    request.method = std::string(first.substr(0, space));
    request.target = std::string(first.substr(space + 1, second - space - 1));
    // The head comes without its closing blank line, so the last header has no line break: the
    // search gives npos, substr stops at the end of the text, and the loop ends.
    while (lineEnd != std::string_view::npos && lineEnd + 2 < head.size()) {
        const std::size_t start = lineEnd + 2;
        lineEnd = head.find("\r\n", start);
        const std::string_view line = head.substr(start, lineEnd - start);
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && value.front() == ' ')
            value.remove_prefix(1);
        request.headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
    }
    return request;
}

}  // namespace

bool ReceivedRequest::HasHeader(std::string_view name) const {
    return std::any_of(headers.begin(), headers.end(),
                       [name](const auto& h) { return SameNoCase(h.first, name); });
}

// The first match wins. A missing header and an empty one both give an empty text; HasHeader tells
// them apart.
std::string ReceivedRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (SameNoCase(key, name)) return value;
    return {};
}

LoopbackServer::LoopbackServer(Answer answer) : answer_(std::move(answer)) {
    listener_ = BoundLoopbackSocket(port_);
    ::listen(listener_, 64);
    // The pipe must exist before the thread starts, since its first wait already polls it. The
    // socket is listening by then, so a client may connect as soon as the constructor returns.
    if (::pipe(stopPipe_) != 0) throw std::runtime_error("loopback server: no pipe");
    acceptor_ = std::thread([this] { AcceptLoop(); });
}

LoopbackServer::~LoopbackServer() {
    // The flag is set before the byte is written, so a woken thread sees it. Nobody reads the
    // byte, so the pipe stays readable for every thread. The acceptor is joined first, after which
    // the list of connections can no longer grow, and the descriptors are closed when no thread
    // uses them.
    stopping_.store(true);
    const char stop = 1;
    (void)!::write(stopPipe_[1], &stop, 1);
    acceptor_.join();
    for (std::thread& connection : connections_)
        connection.join();
    ::close(listener_);
    ::close(stopPipe_[0]);
    ::close(stopPipe_[1]);
}

std::string LoopbackServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::vector<ReceivedRequest> LoopbackServer::received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

std::string LoopbackServer::Reply(int status, std::string_view reason, std::string_view body,
                                  std::string_view contentType) {
    return "HTTP/1.1 " + std::to_string(status) + " " + std::string(reason) +
           "\r\nContent-Type: " + std::string(contentType) +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
           std::string(body);
}

bool LoopbackServer::WaitReadable(int fd, int timeoutMs) const {
    pollfd fds[2] = {{fd, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
    if (::poll(fds, 2, timeoutMs) <= 0) return false;
    // A hang-up or error counts as readable, so that the following recv reports it. A timeout, a
    // failed poll or a stop gives false.
    return (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0 && !stopping_.load();
}

void LoopbackServer::AcceptLoop() {
    while (!stopping_.load()) {
        if (!WaitReadable(listener_, kReadTimeoutMs)) continue;
        const int connection = ::accept(listener_, nullptr, nullptr);
        if (connection < 0) continue;
        std::lock_guard lock(mutex_);
        connections_.emplace_back([this, connection] { Serve(connection); });
    }
}

void LoopbackServer::Serve(int connection) {
    std::string data;
    char buffer[4096];
    std::size_t headEnd = std::string::npos;
    std::size_t wanted = 0;
    while (!stopping_.load()) {
        // The request is complete at the head, the 4 bytes of the blank line and the body: a head
        // of 100 bytes with Content-Length 7 needs 111.
        if (headEnd != std::string::npos && data.size() >= headEnd + 4 + wanted) break;
        if (!WaitReadable(connection, kReadTimeoutMs)) break;
        const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        data.append(buffer, static_cast<std::size_t>(got));
        // The search covers all data so far, because the four bytes may be split between two
        // reads.
        if (headEnd == std::string::npos && (headEnd = data.find("\r\n\r\n")) != std::string::npos) {
            const ReceivedRequest head = ParseHead(std::string_view(data).substr(0, headEnd));
            const std::string length = head.Header("Content-Length");
            wanted = length.empty() ? 0 : static_cast<std::size_t>(std::strtoul(length.c_str(), nullptr, 10));
        }
    }
    if (headEnd != std::string::npos) {
        ReceivedRequest request = ParseHead(std::string_view(data).substr(0, headEnd));
        request.body = data.substr(headEnd + 4, wanted);
        {
            // Recorded before the answer is made, so a client that has its reply finds the request
            // in received(). The lock ends before the answer function runs, so that function may
            // call received() itself.
            std::lock_guard lock(mutex_);
            received_.push_back(request);
        }
        const RawAnswer answer = answer_(request);
        if (answer.silent) {
            // Holds the connection open without a byte until the server stops.
            while (!stopping_.load())
                WaitReadable(stopPipe_[0], kReadTimeoutMs);
        } else {
            // Waiting on the stop pipe serves as a sleep that destruction can cut short.
            if (answer.delayMs > 0) WaitReadable(stopPipe_[0], answer.delayMs);
            WriteAll(connection, answer.bytes);
        }
    }
    ::shutdown(connection, SHUT_RDWR);
    ::close(connection);
}

int RefusingPort() {
    int port = 0;
    // The socket never listens and is closed again, so a connection to this port is refused as
    // long as nothing else binds it.
    const int fd = BoundLoopbackSocket(port);
    ::close(fd);
    return port;
}

}  // namespace fern::test
