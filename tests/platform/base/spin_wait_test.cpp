#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <chrono>

#include "platform/base/side_thread.h"
#include "platform/base/spin_wait.h"

namespace fern::platform {
namespace {

using namespace std::chrono_literals;

TEST(SpinWaitTest, WaitsUntilAnotherThreadIsDoneOrTheTimeIsUp) {
    if (!SpinWait::HasAnotherCpu()) GTEST_SKIP() << "one CPU only";
    std::atomic<bool> done{false};
    SideThread worker([&] {
        const auto until = std::chrono::steady_clock::now() + 200us;
        while (std::chrono::steady_clock::now() < until) {
        }
        done.store(true);
    });
    // Long enough for any machine; it returns as soon as the flag is up.
    EXPECT_TRUE(SpinWait::Until([&] { return done.load(); }, 10s));
    worker.join();

    const auto before = std::chrono::steady_clock::now();
    EXPECT_FALSE(SpinWait::Until([] { return false; }, 2ms));
    EXPECT_GE(std::chrono::steady_clock::now() - before, 2ms);
}

// With a single CPU the thread it waits for could only run once it stops: it looks once and gives up.
TEST(SpinWaitTest, OnASingleCpuItLooksOnceAndGivesUp) {
    cpu_set_t all;
    ASSERT_EQ(::sched_getaffinity(0, sizeof all, &all), 0);
    int first = 0;
    while (!CPU_ISSET(first, &all))
        ++first;
    int looks = 0;
    bool waited = true;
    SideThread pinned([&] {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(first, &one);
        ASSERT_EQ(::pthread_setaffinity_np(::pthread_self(), sizeof one, &one), 0);
        EXPECT_FALSE(SpinWait::HasAnotherCpu());
        waited = SpinWait::Until(
            [&] {
                ++looks;
                return false;
            },
            10s);
    });
    pinned.join();
    EXPECT_FALSE(waited);
    EXPECT_EQ(looks, 1);
}

}  // namespace
}  // namespace fern::platform
