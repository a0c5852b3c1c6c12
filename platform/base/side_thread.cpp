#include "platform/base/side_thread.h"

#include <sched.h>

#include <cerrno>
#include <exception>
#include <memory>
#include <system_error>
#include <utility>

namespace fern::platform {

namespace {

void* RunBody(void* raw) {
    const std::unique_ptr<std::function<void()>> body(static_cast<std::function<void()>*>(raw));
    try {
        (*body)();
    } catch (...) {
        std::terminate();
    }
    return nullptr;
}

// Every CPU the caller may use but the one it is on; false when there is no other.
bool OtherCpus(cpu_set_t& cpus) {
    CPU_ZERO(&cpus);
    if (::sched_getaffinity(0, sizeof cpus, &cpus) != 0) return false;
    const int here = ::sched_getcpu();
    if (here < 0 || here >= CPU_SETSIZE || !CPU_ISSET(here, &cpus) || CPU_COUNT(&cpus) < 2) return false;
    CPU_CLR(here, &cpus);
    return true;
}

// The affinity is part of the start, set before the thread first runs: moving a thread that already runs
// waits for its CPU to let it go.
int Start(pthread_t& thread, void* body) {
    cpu_set_t cpus;
    pthread_attr_t placed;
    if (OtherCpus(cpus) && ::pthread_attr_init(&placed) == 0) {
        int started = ::pthread_attr_setaffinity_np(&placed, sizeof cpus, &cpus);
        if (started == 0) started = ::pthread_create(&thread, &placed, &RunBody, body);
        ::pthread_attr_destroy(&placed);
        // Refused placements (a CPU taken away meanwhile) start the thread as usual.
        if (started != EINVAL) return started;
    }
    return ::pthread_create(&thread, nullptr, &RunBody, body);
}

}  // namespace

SideThread::SideThread(std::function<void()> body) {
    auto owned = std::make_unique<std::function<void()>>(std::move(body));
    const int failed = Start(thread_, owned.get());
    if (failed != 0) throw std::system_error(failed, std::generic_category(), "cannot start a thread");
    owned.release();
    running_ = true;
}

SideThread::SideThread(SideThread&& other) noexcept
    : thread_(other.thread_), running_(std::exchange(other.running_, false)) {}

SideThread& SideThread::operator=(SideThread&& other) noexcept {
    if (this != &other) {
        join();
        thread_ = other.thread_;
        running_ = std::exchange(other.running_, false);
    }
    return *this;
}

SideThread::~SideThread() {
    join();
}

void SideThread::join() {
    if (!running_) return;
    ::pthread_join(thread_, nullptr);
    running_ = false;
}

}  // namespace fern::platform
