#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace fern::test {

// The answer of one asynchronous call, handed over from whichever thread delivers it; waits are bounded so
// a call that never answers fails the test instead of hanging it.
template <class T>
class CompletionWaiter {
public:
    // A callback for the call: it takes the answer first and ignores whatever else the caller passes.
    auto Receiver() {
        return [this](T value, const auto&...) { Deliver(std::move(value)); };
    }
    void Deliver(T value) {
        std::lock_guard lock(mutex_);
        ++calls_;
        thread_ = std::this_thread::get_id();
        value_ = std::move(value);
        ready_.notify_all();
    }
    std::optional<T> Wait() {
        std::unique_lock lock(mutex_);
        ready_.wait_for(lock, std::chrono::seconds(10), [this] { return value_.has_value(); });
        return value_;
    }
    int calls() {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    std::thread::id thread() {
        std::lock_guard lock(mutex_);
        return thread_;
    }

private:
    std::mutex mutex_;
    std::condition_variable ready_;
    std::optional<T> value_;
    std::thread::id thread_;
    int calls_ = 0;
};

}  // namespace fern::test
