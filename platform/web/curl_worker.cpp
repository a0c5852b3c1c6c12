#include "platform/web/curl_worker.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <string_view>
#include <utility>

namespace fern::platform {

namespace {

// Longest wait of the worker for network activity when nothing wakes it; it wakes at once for new exchanges,
// aborts and shutdown, so this only bounds how late a missed wake-up could be noticed.
constexpr int kPollMs = 200;
// Loopback names never go through a proxy the environment may name.
constexpr const char* kNoProxy = "localhost,127.0.0.1,::1";

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() &&
           (text.back() == '\r' || text.back() == '\n' || text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    return text;
}

std::size_t CurlWorkerAppendBody(char* data, std::size_t size, std::size_t count, void* user) {
    static_cast<WebExchange*>(user)->replyBody.append(data, size * count);
    return size * count;
}

// Each reply's header block starts with its status line; a later block (after a 100 Continue) replaces it.
std::size_t CurlWorkerReadHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* exchange = static_cast<WebExchange*>(user);
    const std::string_view line = Trimmed(std::string_view(data, size * count));
    if (line.starts_with("HTTP/")) {
        exchange->statusLine = std::string(line);
        exchange->replyHeaders.clear();
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        exchange->replyHeaders.emplace_back(std::string(Trimmed(line.substr(0, colon))),
                                            std::string(Trimmed(line.substr(colon + 1))));
    }
    return size * count;
}

void CurlWorkerInitOnce() {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
}

}  // namespace

struct CurlWorker::Running {
    std::shared_ptr<WebExchange> exchange;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char error[CURL_ERROR_SIZE] = {};

    ~Running() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

CurlWorker::CurlWorker() {
    CurlWorkerInitOnce();
    multi_ = curl_multi_init();
    thread_ = std::thread([this] { Loop(); });
}

CurlWorker::~CurlWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    Wake();
    thread_.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void CurlWorker::Start(std::shared_ptr<WebExchange> exchange) {
    {
        std::lock_guard lock(mutex_);
        incoming_.push_back(std::move(exchange));
        ++runningCount_;
    }
    Wake();
}

void CurlWorker::Post(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        posted_.push_back(std::move(task));
        ++runningCount_;
    }
    Wake();
}

void CurlWorker::RunPosted() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard lock(mutex_);
        tasks.swap(posted_);
    }
    for (auto& task : tasks) {
        task();
        std::lock_guard lock(mutex_);
        if (--runningCount_ == 0) idle_.notify_all();
    }
}

void CurlWorker::Abort(const std::shared_ptr<WebExchange>& exchange) {
    if (!exchange) return;
    exchange->abortRequested.store(true);
    Wake();
}

void CurlWorker::AbortAll() {
    std::unique_lock lock(mutex_);
    if (runningCount_ == 0) return;
    abortAll_ = true;
    lock.unlock();
    Wake();
    lock.lock();
    idle_.wait(lock, [this] { return runningCount_ == 0; });
    abortAll_ = false;
}

bool CurlWorker::WaitIdle(int milliseconds) {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, std::chrono::milliseconds(milliseconds),
                          [this] { return runningCount_ == 0; });
}

void CurlWorker::CloseIdleConnections() {
    std::unique_lock lock(mutex_);
    closeIdle_ = true;
    lock.unlock();
    Wake();
    lock.lock();
    closedIdle_.wait_for(lock, std::chrono::seconds(1), [this] { return !closeIdle_; });
}

// Only the worker thread replaces the multi handle, under the lock that Wake takes to reach it.
void CurlWorker::Wake() {
    std::lock_guard lock(mutex_);
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void CurlWorker::CloseIdleIfAsked(const std::vector<std::unique_ptr<Running>>& running) {
    if (!running.empty()) return;
    CURLM* fresh = nullptr;
    void* old = nullptr;
    {
        std::lock_guard lock(mutex_);
        if (!closeIdle_) return;
        fresh = curl_multi_init();
        old = multi_;
        multi_ = fresh;
        closeIdle_ = false;
    }
    curl_multi_cleanup(static_cast<CURLM*>(old));
    closedIdle_.notify_all();
}

void CurlWorker::Loop() {
    std::vector<std::unique_ptr<Running>> running;
    for (;;) {
        RunPosted();
        TakeNew(running);
        bool stopping = false;
        {
            std::lock_guard lock(mutex_);
            stopping = stopping_;
            if (abortAll_ || stopping_)
                for (auto& transfer : running)
                    transfer->exchange->abortRequested.store(true);
        }
        EndAborted(running);
        int stillRunning = 0;
        curl_multi_perform(static_cast<CURLM*>(multi_), &stillRunning);
        EndFinished(running);
        CloseIdleIfAsked(running);
        if (stopping && running.empty()) {
            RunPosted();
            return;
        }
        curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, kPollMs, nullptr);
    }
}

void CurlWorker::TakeNew(std::vector<std::unique_ptr<Running>>& running) {
    std::vector<std::shared_ptr<WebExchange>> fresh;
    {
        std::lock_guard lock(mutex_);
        fresh.swap(incoming_);
    }
    for (auto& exchange : fresh) {
        auto transfer = std::make_unique<Running>();
        transfer->exchange = std::move(exchange);
        WebExchange& request = *transfer->exchange;
        CURL* easy = curl_easy_init();
        transfer->easy = easy;
        if (!easy) {
            Finish(std::move(transfer), ExchangeEnd::Failed, "the HTTP library could not start a request");
            continue;
        }
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_NOPROXY, kNoProxy);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, request.timeoutMs);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                         std::min(request.connectTimeoutMs, request.timeoutMs));
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlWorkerAppendBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CurlWorkerReadHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &request);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
        if (request.method == "GET") {
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        } else if (request.method == "HEAD") {
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        } else {
            if (request.method != "POST")
                curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
            if (request.body || request.method == "POST") {
                const std::string& body = request.body ? *request.body : std::string();
                curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
                curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
            }
        }
        for (const auto& [name, value] : request.headers)
            transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
        // A body is sent at once rather than after a second's wait for a "100 Continue".
        transfer->headers = curl_slist_append(transfer->headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
        curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
        running.push_back(std::move(transfer));
    }
}

void CurlWorker::EndAborted(std::vector<std::unique_ptr<Running>>& running) {
    for (std::size_t i = 0; i < running.size();) {
        if (!running[i]->exchange->abortRequested.load()) {
            ++i;
            continue;
        }
        std::unique_ptr<Running> transfer = std::move(running[i]);
        running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer->easy);
        Finish(std::move(transfer), ExchangeEnd::Aborted, "the request was aborted");
    }
}

void CurlWorker::EndFinished(std::vector<std::unique_ptr<Running>>& running) {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        const CURLcode code = message->data.result;
        auto found =
            std::find_if(running.begin(), running.end(),
                         [easy](const std::unique_ptr<Running>& transfer) { return transfer->easy == easy; });
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
        if (found == running.end()) continue;
        std::unique_ptr<Running> transfer = std::move(*found);
        running.erase(found);
        if (code == CURLE_OK) {
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &transfer->exchange->statusCode);
            Finish(std::move(transfer), ExchangeEnd::Replied, {});
            continue;
        }
        std::string failure = transfer->error[0] ? transfer->error : curl_easy_strerror(code);
        const ExchangeEnd end =
            code == CURLE_OPERATION_TIMEDOUT ? ExchangeEnd::TimedOut : ExchangeEnd::Failed;
        Finish(std::move(transfer), end, std::move(failure));
    }
}

void CurlWorker::Finish(std::unique_ptr<Running> transfer, ExchangeEnd end, std::string failure) {
    std::shared_ptr<WebExchange> exchange = std::move(transfer->exchange);
    transfer.reset();
    exchange->end = end;
    exchange->failure = std::move(failure);
    if (exchange->onEnd) exchange->onEnd(*exchange);
    exchange->onEnd = nullptr;
    std::lock_guard lock(mutex_);
    if (--runningCount_ == 0) idle_.notify_all();
}

}  // namespace fern::platform
