#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/base/side_thread.h"
#include "platform/base/spin_wait.h"

namespace fern::platform {

// Runs one piece of work per index on a few threads and hands the results to the calling thread in index
// order, each as soon as it and every one before it are done: independent work (files to parse) runs side by
// side, while what consumes it (a loader) sees exactly the sequence a plain loop would give.
template <class Result>
class OrderedWork {
public:
    using Work = std::function<Result(std::size_t)>;
    // Returns false to stop: work not yet begun is then skipped, and nothing more is taken.
    using Take = std::function<bool(std::size_t, Result&)>;

    // `work(i)` may run on any of the threads, so it touches only what index i owns; `take` runs on the
    // calling thread, which also does work while the next result is not in. A piece of work that throws
    // has its exception rethrown here when its turn to be taken comes. `threads` counts the caller.
    static void Run(std::size_t count, unsigned threads, const Work& work, const Take& take) {
        OrderedWork shared(count, work);
        const std::size_t extra =
            std::min<std::size_t>(threads > 0 ? threads - 1 : 0, count > 0 ? count - 1 : 0);
        // The caller makes one helper, and that helper the others: a thread takes a while to make, and the
        // caller meanwhile does work.
        SideThread first;
        if (extra > 0)
            first = Start([&shared, extra] {
                std::vector<SideThread> others;
                for (std::size_t i = 1; i < extra; ++i) {
                    SideThread other = Start([&shared] { shared.Help(); });
                    if (!other.joinable()) break;
                    others.push_back(std::move(other));
                }
                shared.Help();
            });
        for (std::size_t i = 0; i < count; ++i) {
            Slot& slot = shared.WaitFor(i);
            if (slot.failure) {
                shared.Stop();
                std::rethrow_exception(slot.failure);
            }
            if (!take(i, *slot.result)) break;
        }
        shared.Stop();
    }

private:
    struct Slot {
        std::optional<Result> result;
        std::exception_ptr failure;
        bool done = false;
    };

    OrderedWork(std::size_t count, const Work& work)
        : work_(work), slots_(count), ready_(std::make_unique<std::atomic<bool>[]>(count)) {}

    // A thread that cannot be made leaves its share to the threads there are (the caller at least).
    static SideThread Start(std::function<void()> body) {
        try {
            return SideThread(std::move(body));
        } catch (const std::system_error&) {
            return SideThread();
        }
    }

    void Help() {
        while (DoNext()) {
        }
    }

    // Claims the next index not begun and does its work; false once there is none (or the run stopped).
    bool DoNext() {
        if (stopped_.load(std::memory_order_relaxed)) return false;
        const std::size_t index = next_.fetch_add(1, std::memory_order_relaxed);
        if (index >= slots_.size()) return false;
        Slot done;
        try {
            done.result.emplace(work_(index));
        } catch (...) {
            done.failure = std::current_exception();
        }
        done.done = true;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            slots_[index] = std::move(done);
        }
        ready_[index].store(true, std::memory_order_release);
        finished_.notify_all();
        return true;
    }

    // The caller works through what is not begun while the result it waits for is not in.
    Slot& WaitFor(std::size_t index) {
        for (;;) {
            {
                const std::lock_guard<std::mutex> lock(mutex_);
                if (slots_[index].done) return slots_[index];
            }
            if (!DoNext()) break;
        }
        // What is left is under way on a helper, and seldom for long.
        SpinWait::Until([&] { return ready_[index].load(std::memory_order_acquire); });
        std::unique_lock<std::mutex> lock(mutex_);
        finished_.wait(lock, [&] { return slots_[index].done; });
        return slots_[index];
    }

    void Stop() { stopped_.store(true, std::memory_order_relaxed); }

    const Work& work_;
    std::vector<Slot> slots_;
    // Set once a slot is done, so a waiter can look without the lock.
    std::unique_ptr<std::atomic<bool>[]> ready_;
    std::atomic<std::size_t> next_{0};
    std::atomic<bool> stopped_{false};
    std::mutex mutex_;
    std::condition_variable finished_;
};

}  // namespace fern::platform
