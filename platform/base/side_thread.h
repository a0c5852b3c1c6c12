#pragma once

#include <functional>

#include <pthread.h>

namespace fern::platform {

// A thread that starts off the CPU of the thread making it, joined when it goes. A process that has only
// just started counts as idle to the scheduler, which then queues the threads it makes on its own CPU, where
// they wait until their maker blocks: work handed to them at boot would run after the maker's instead of
// beside it. The thread may use every other CPU the process may; with no other CPU it runs where it can.
class SideThread {
public:
    SideThread() = default;
    // Runs `body` on the new thread; an exception escaping it ends the process, as with std::thread.
    explicit SideThread(std::function<void()> body);
    SideThread(SideThread&& other) noexcept;
    SideThread& operator=(SideThread&& other) noexcept;
    SideThread(const SideThread&) = delete;
    SideThread& operator=(const SideThread&) = delete;
    ~SideThread();

    bool joinable() const { return running_; }
    void join();
    pthread_t native_handle() const { return thread_; }

private:
    pthread_t thread_{};
    bool running_ = false;
};

}  // namespace fern::platform
