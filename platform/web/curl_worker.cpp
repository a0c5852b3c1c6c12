/*
 * Runs web exchanges on one background thread that drives a libcurl multi handle. Callers queue
 * exchanges or tasks under mutex_ and wake the thread; each pass of Loop runs the tasks, starts
 * the new exchanges, ends the aborted ones, lets libcurl move data and reports what has finished.
 * An exchange goes from incoming_ to Loop's own list and leaves through Finish, which calls its
 * onEnd on the worker thread. runningCount_ covers queued and running work of both kinds, and
 * AbortAll and WaitIdle wait for it to reach zero.
 */
#include "platform/web/curl_worker.h"

#include <algorithm>
#include <chrono>
#include <string_view>
#include <utility>

#include "platform/web/curl_library.h"

namespace fern::platform {

namespace {

// Longest wait of the worker for network activity when nothing wakes it; it wakes at once for new exchanges,
// aborts and shutdown, so this only bounds how late a missed wake-up could be noticed.
constexpr int kPollMs = 200;
// Loopback names never go through a proxy the environment may name.
constexpr const char* kNoProxy = "localhost,127.0.0.1,::1";

// The result is a view into the same text, so it lives no longer than the buffer libcurl passed
// in.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() &&
           (text.back() == '\r' || text.back() == '\n' || text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    return text;
}

// libcurl may deliver a body in many pieces, hence the append. Returning a number other than the
// bytes offered would make it fail the transfer.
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
        // Split at the first colon, so "Date: 10:20:30" gives "Date" and "10:20:30". Repeated
        // names stay separate entries in order of arrival, and the blank line that ends a block
        // has no colon and is passed over.
        exchange->replyHeaders.emplace_back(std::string(Trimmed(line.substr(0, colon))),
                                            std::string(Trimmed(line.substr(colon + 1))));
    }
    return size * count;
}

}  // namespace

// One transfer as the worker holds it, owning the easy handle and the header list and keeping the
// exchange alive while libcurl writes into it. It is held by pointer because libcurl keeps the
// address of the error buffer, which must not move.
struct CurlWorker::Running {
    const CurlLibrary* curl = nullptr;
    std::shared_ptr<WebExchange> exchange;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    // Starts zeroed, so an empty first character means libcurl left no message.
    char error[CURL_ERROR_SIZE] = {};

    // The easy handle goes first because it still refers to the header list. It must already be
    // out of the multi handle; both pointers may be null when the start failed early.
    ~Running() {
        if (easy) curl->easyCleanup(easy);
        if (headers) curl->slistFreeAll(headers);
    }
};

CurlWorker::CurlWorker() = default;

CurlWorker::~CurlWorker() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so that a worker about to sleep in Poll either sees it or gets the
        // wake-up.
        stopping_ = true;
    }
    Wake();
    thread_.join();
    // The thread has been joined, so nothing else can be using the multi handle.
    if (multi_) curl_->multiCleanup(static_cast<CURLM*>(multi_));
}

// The thread starts with the first exchange or task and opens libcurl itself, so a run that never goes online
// loads it not at all, and one that does waits for it on no frame. Without libcurl the thread still runs,
// and fails each exchange with the reason.
void CurlWorker::StartThread() {
    std::call_once(started_, [this] {
        // Held while thread_ is assigned, since CloseIdleConnections reads it under the same lock.
        std::lock_guard lock(mutex_);
        thread_ = std::thread([this] {
            // Opening the library happens outside the lock, so callers can queue work meanwhile;
            // the results are then published under it for Wake.
            const CurlLibrary* curl = CurlLibrary::Get();
            void* multi = curl ? curl->multiInit() : nullptr;
            {
                std::lock_guard opened(mutex_);
                curl_ = curl;
                multi_ = multi;
            }
            Loop();
        });
    });
}

void CurlWorker::Start(std::shared_ptr<WebExchange> exchange) {
    StartThread();
    {
        std::lock_guard lock(mutex_);
        incoming_.push_back(std::move(exchange));
        // Raised together with the queueing, so the worker cannot count the exchange down before
        // it was counted up.
        ++runningCount_;
    }
    Wake();
}

void CurlWorker::Post(std::function<void()> task) {
    StartThread();
    {
        std::lock_guard lock(mutex_);
        posted_.push_back(std::move(task));
        ++runningCount_;
    }
    Wake();
}

// Tasks run without the lock, so they may call Start or Post. What a task posts waits for the next
// call, and is counted before the task itself is counted off (1, 2, 1), so waiters do not see a
// false zero.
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

// Sets a flag and returns; the worker ends the exchange later in EndAborted, so onEnd may not have
// run yet when this returns.
void CurlWorker::Abort(const std::shared_ptr<WebExchange>& exchange) {
    if (!exchange) return;
    exchange->abortRequested.store(true);
    Wake();
}

// Blocks until all queued and running work is done. It must not be called from onEnd or a posted
// task: those run on the worker before their own count is taken off, so the wait would never end.
// Posted tasks are run, not dropped, and exchanges queued during the wait are aborted too.
void CurlWorker::AbortAll() {
    std::unique_lock lock(mutex_);
    if (runningCount_ == 0) return;
    abortAll_ = true;
    // Wake takes the same mutex.
    lock.unlock();
    Wake();
    lock.lock();
    idle_.wait(lock, [this] { return runningCount_ == 0; });
    abortAll_ = false;
}

// True when the work ran out within the time, false when the time ran out first.
bool CurlWorker::WaitIdle(int milliseconds) {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, std::chrono::milliseconds(milliseconds),
                          [this] { return runningCount_ == 0; });
}

void CurlWorker::CloseIdleConnections() {
    std::unique_lock lock(mutex_);
    if (!thread_.joinable()) return;
    closeIdle_ = true;
    lock.unlock();
    Wake();
    lock.lock();
    // The worker acts on the request when no transfer is running, so this may give up after a
    // second; the request then stays set and is carried out later.
    closedIdle_.wait_for(lock, std::chrono::seconds(1), [this] { return !closeIdle_; });
}

// Only the worker thread replaces the multi handle, under the lock that Wake takes to reach it.
void CurlWorker::Wake() {
    std::lock_guard lock(mutex_);
    // Null until the thread has opened libcurl. A multi wake-up sent between two polls makes the
    // next poll return at once, so it is not lost.
    if (multi_)
        curl_->multiWakeup(static_cast<CURLM*>(multi_));
    else
        woken_.notify_all();
}

// Without libcurl there is nothing to poll: the thread sleeps until it is woken.
void CurlWorker::Poll() {
    if (multi_) {
        curl_->multiPoll(static_cast<CURLM*>(multi_), nullptr, 0, kPollMs, nullptr);
        return;
    }
    std::unique_lock lock(mutex_);
    // The condition is checked before sleeping, so work queued just before the wait is noticed
    // although its notification found nobody waiting.
    woken_.wait_for(lock, std::chrono::milliseconds(kPollMs), [this] {
        return stopping_ || abortAll_ || closeIdle_ || !incoming_.empty() || !posted_.empty();
    });
}

// Idle connections belong to the multi handle, so they are closed by replacing it. That has to
// wait until no transfer is attached to the old one.
void CurlWorker::CloseIdleIfAsked(const std::vector<std::unique_ptr<Running>>& running) {
    if (!running.empty()) return;
    void* old = nullptr;
    {
        std::lock_guard lock(mutex_);
        if (!closeIdle_) return;
        old = multi_;
        if (old) multi_ = curl_->multiInit();
        closeIdle_ = false;
    }
    // Cleaned up after the swap and outside the lock: Wake can no longer reach the old handle, and
    // callers are not held up while connections close.
    if (old) curl_->multiCleanup(static_cast<CURLM*>(old));
    closedIdle_.notify_all();
}

// The list of transfers is local to the worker thread and needs no lock. New exchanges are taken
// before the abort flags are spread, so a stop or AbortAll also catches those just started.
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
        if (multi_) curl_->multiPerform(static_cast<CURLM*>(multi_), &stillRunning);
        EndFinished(running);
        CloseIdleIfAsked(running);
        if (stopping && running.empty()) {
            // Runs what was posted during this last pass, for instance by an onEnd called from
            // EndAborted.
            RunPosted();
            return;
        }
        Poll();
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
        transfer->curl = curl_;
        transfer->exchange = std::move(exchange);
        WebExchange& request = *transfer->exchange;
        // Failures to start also go through Finish, so onEnd is called and the count comes down as
        // for a sent request.
        if (!multi_) {
            Finish(std::move(transfer), ExchangeEnd::Failed,
                   "the HTTP library cannot be used: " + CurlLibrary::Failure());
            continue;
        }
        const CurlLibrary& curl = *curl_;
        CURL* easy = curl.easyInit();
        transfer->easy = easy;
        if (!easy) {
            Finish(std::move(transfer), ExchangeEnd::Failed, "the HTTP library could not start a request");
            continue;
        }
        curl.easySetopt(easy, CURLOPT_URL, request.url.c_str());
        curl.easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Keeps libcurl from using signals for its timeouts, which would disturb a process with
        // several threads.
        curl.easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl.easySetopt(easy, CURLOPT_NOPROXY, kNoProxy);
        curl.easySetopt(easy, CURLOPT_TIMEOUT_MS, request.timeoutMs);
        // Connecting may not outlast the whole request: limits of 10000 and 3000 ms give 3000.
        curl.easySetopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                        std::min(request.connectTimeoutMs, request.timeoutMs));
        curl.easySetopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
        curl.easySetopt(easy, CURLOPT_WRITEFUNCTION, &CurlWorkerAppendBody);
        curl.easySetopt(easy, CURLOPT_WRITEDATA, &request);
        curl.easySetopt(easy, CURLOPT_HEADERFUNCTION, &CurlWorkerReadHeader);
        curl.easySetopt(easy, CURLOPT_HEADERDATA, &request);
        curl.easySetopt(easy, CURLOPT_PRIVATE, transfer.get());
        if (request.method == "GET") {
            curl.easySetopt(easy, CURLOPT_HTTPGET, 1L);
        } else if (request.method == "HEAD") {
            curl.easySetopt(easy, CURLOPT_NOBODY, 1L);
        } else {
            // CURLOPT_CUSTOMREQUEST changes just the verb; a body still comes from the post fields
            // below. A POST without a body sends an empty one.
            if (request.method != "POST")
                curl.easySetopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
            if (request.body || request.method == "POST") {
                const std::string& body = request.body ? *request.body : std::string();
                // The size must be set before the copy. Otherwise libcurl would measure the body
                // as a C string and cut it at the first zero byte.
                curl.easySetopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
                curl.easySetopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
            }
        }
        for (const auto& [name, value] : request.headers)
            transfer->headers = curl.slistAppend(transfer->headers, (name + ": " + value).c_str());
        // A body is sent at once rather than after a second's wait for a "100 Continue".
        transfer->headers = curl.slistAppend(transfer->headers, "Expect:");
        // libcurl does not copy this list, so Running keeps it until the easy handle is cleaned
        // up.
        curl.easySetopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
        curl.multiAddHandle(static_cast<CURLM*>(multi_), easy);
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
        // The index stays put, since the next transfer slides into this place.
        running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
        if (transfer->easy) curl_->multiRemoveHandle(static_cast<CURLM*>(multi_), transfer->easy);
        Finish(std::move(transfer), ExchangeEnd::Aborted, "the request was aborted");
    }
}

void CurlWorker::EndFinished(std::vector<std::unique_ptr<Running>>& running) {
    if (!multi_) return;
    int left = 0;
    while (CURLMsg* message = curl_->multiInfoRead(static_cast<CURLM*>(multi_), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        // Copied out now, because removing the handle from the multi handle invalidates the
        // message.
        CURL* easy = message->easy_handle;
        const CURLcode code = message->data.result;
        auto found =
            std::find_if(running.begin(), running.end(),
                         [easy](const std::unique_ptr<Running>& transfer) { return transfer->easy == easy; });
        curl_->multiRemoveHandle(static_cast<CURLM*>(multi_), easy);
        if (found == running.end()) continue;
        std::unique_ptr<Running> transfer = std::move(*found);
        running.erase(found);
        // A reply with an error status such as 404 also lands here; Replied means that an answer
        // arrived, not that the server agreed.
        if (code == CURLE_OK) {
            curl_->easyGetinfo(easy, CURLINFO_RESPONSE_CODE, &transfer->exchange->statusCode);
            Finish(std::move(transfer), ExchangeEnd::Replied, {});
            continue;
        }
        // The transfer's own message is more specific than the general text for the code. It is
        // copied before Finish destroys the buffer.
        std::string failure = transfer->error[0] ? transfer->error : curl_->easyStrerror(code);
        const ExchangeEnd end =
            code == CURLE_OPERATION_TIMEDOUT ? ExchangeEnd::TimedOut : ExchangeEnd::Failed;
        Finish(std::move(transfer), end, std::move(failure));
    }
}

void CurlWorker::Finish(std::unique_ptr<Running> transfer, ExchangeEnd end, std::string failure) {
    std::shared_ptr<WebExchange> exchange = std::move(transfer->exchange);
    // Frees the easy handle before onEnd runs, so libcurl is done with the exchange when the
    // callback reads it.
    transfer.reset();
    exchange->end = end;
    exchange->failure = std::move(failure);
    // Called without the lock, so the callback may start another exchange.
    if (exchange->onEnd) exchange->onEnd(*exchange);
    // Releases whatever the callback captured, which may include the exchange itself.
    exchange->onEnd = nullptr;
    std::lock_guard lock(mutex_);
    // Counted off after the callback, so a waiter that sees zero knows that onEnd has returned.
    if (--runningCount_ == 0) idle_.notify_all();
}

}  // namespace fern::platform
