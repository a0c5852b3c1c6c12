#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <utility>
#include <vector>

#include "platform/base/side_thread.h"

namespace fern::platform {
namespace {

cpu_set_t OwnCpus() {
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    EXPECT_EQ(::sched_getaffinity(0, sizeof cpus, &cpus), 0);
    return cpus;
}

// The CPUs a thread started from a caller held to `held` may use.
cpu_set_t CpusOfThreadStartedOn(const cpu_set_t& held) {
    cpu_set_t seen;
    CPU_ZERO(&seen);
    SideThread caller([&] {
        EXPECT_EQ(::pthread_setaffinity_np(::pthread_self(), sizeof held, &held), 0);
        SideThread started([&] { seen = OwnCpus(); });
    });
    caller.join();
    return seen;
}

TEST(SideThreadTest, EveryBodyRunsAndIsJoinedWhenItsThreadGoes) {
    std::atomic<int> ran{0};
    {
        std::vector<SideThread> threads;
        for (int i = 0; i < 8; ++i)
            threads.emplace_back([&] { ++ran; });
        SideThread moved = std::move(threads.front());
        EXPECT_FALSE(threads.front().joinable());
        EXPECT_TRUE(moved.joinable());
        moved.join();
        EXPECT_FALSE(moved.joinable());
    }
    EXPECT_EQ(ran.load(), 8);
}

TEST(SideThreadTest, AThreadStartsOffItsMakersCpuUnlessThereIsNoOther) {
    const cpu_set_t all = OwnCpus();
    std::vector<int> cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE && cpus.size() < 2; ++cpu)
        if (CPU_ISSET(cpu, &all)) cpus.push_back(cpu);
    if (cpus.size() < 2) GTEST_SKIP() << "one CPU only";

    // Held to two CPUs, the maker is on one of them: its thread gets the other only.
    cpu_set_t two;
    CPU_ZERO(&two);
    CPU_SET(cpus[0], &two);
    CPU_SET(cpus[1], &two);
    const cpu_set_t offTwo = CpusOfThreadStartedOn(two);
    EXPECT_EQ(CPU_COUNT(&offTwo), 1);
    EXPECT_TRUE(CPU_ISSET(cpus[0], &offTwo) || CPU_ISSET(cpus[1], &offTwo));

    // Held to one, there is nowhere else: the thread shares it, and still runs.
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpus[0], &one);
    const cpu_set_t offOne = CpusOfThreadStartedOn(one);
    EXPECT_TRUE(CPU_EQUAL(&offOne, &one));
}

}  // namespace
}  // namespace fern::platform
