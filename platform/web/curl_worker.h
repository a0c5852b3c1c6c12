#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/web/web_exchange.h"

namespace fern::platform {

struct CurlLibrary;

// A thread that runs HTTP exchanges through libcurl, many at once, and ends each of them exactly once: by
// its reply, a failure, its time-out or an abort. Nothing here blocks the caller of Start or Abort. The
// thread starts, and libcurl is opened, with the first exchange or task.
class CurlWorker {
public:
    CurlWorker();
    ~CurlWorker();
    CurlWorker(const CurlWorker&) = delete;
    CurlWorker& operator=(const CurlWorker&) = delete;

    void Start(std::shared_ptr<WebExchange> exchange);
    // Runs the task on the worker thread, after what runs there now.
    void Post(std::function<void()> task);
    // Asks the worker to end the exchange as aborted (nothing happens when it has ended already).
    void Abort(const std::shared_ptr<WebExchange>& exchange);
    // Ends every exchange that has not ended as aborted and waits until their completions have run.
    void AbortAll();
    // Waits up to `milliseconds` until no exchange is running; true when none is.
    bool WaitIdle(int milliseconds);
    // Closes the connections kept open for reuse once nothing runs (waiting a second at most), so a peer
    // that is shutting down does not wait for them.
    void CloseIdleConnections();

private:
    struct Running;

    void StartThread();
    void Loop();
    void Poll();
    void RunPosted();
    void TakeNew(std::vector<std::unique_ptr<Running>>& running);
    void EndAborted(std::vector<std::unique_ptr<Running>>& running);
    void EndFinished(std::vector<std::unique_ptr<Running>>& running);
    void Finish(std::unique_ptr<Running> transfer, ExchangeEnd end, std::string failure);
    void Wake();
    void CloseIdleIfAsked(const std::vector<std::unique_ptr<Running>>& running);

    const CurlLibrary* curl_ = nullptr;
    void* multi_ = nullptr;
    std::once_flag started_;
    std::mutex mutex_;
    // Wakes the thread when there is no libcurl to poll.
    std::condition_variable woken_;
    std::condition_variable idle_;
    std::vector<std::shared_ptr<WebExchange>> incoming_;
    std::vector<std::function<void()>> posted_;
    std::size_t runningCount_ = 0;
    bool abortAll_ = false;
    bool closeIdle_ = false;
    std::condition_variable closedIdle_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace fern::platform
