#pragma once

#include <chrono>

namespace fern::platform {

// Waits a short while on the waiting thread's own CPU for what another thread is about to finish, before
// blocking: a thread that blocks is woken through its CPU, and a CPU that has gone idle meanwhile takes
// longer to wake than the wait itself (most of all on a virtual machine). Only where the process has a
// second CPU to run on, so the spinning never holds up the very thread it waits for.
class SpinWait {
public:
    // Long enough for a piece of boot work under way to end, short enough to cost little when it does not.
    static constexpr std::chrono::microseconds kLongest{1500};

    // Polls `ready` until it holds or `longest` has passed; whether it held. With a single CPU it is polled
    // once.
    template <class Ready>
    static bool Until(Ready&& ready, std::chrono::microseconds longest = kLongest) {
        if (ready()) return true;
        if (!HasAnotherCpu()) return false;
        const auto until = std::chrono::steady_clock::now() + longest;
        for (;;) {
            for (int i = 0; i < kPollsPerClockRead; ++i) {
                Relax();
                if (ready()) return true;
            }
            if (std::chrono::steady_clock::now() >= until) return ready();
        }
    }

    // Whether the calling thread may run on more than one CPU.
    static bool HasAnotherCpu();

private:
    static constexpr int kPollsPerClockRead = 64;

    // Tells the CPU this is a spin, so it yields its core's resources to the other thread on it.
    static void Relax() {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#elif defined(__aarch64__)
        asm volatile("yield");
#endif
    }
};

}  // namespace fern::platform
