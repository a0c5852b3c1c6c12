/*
 * Exercises a 64-bit signed counter through its return values, its layout in memory and two
 * competing threads. The single-threaded steps run on one counter, so an expected value often
 * depends on the call before it.
 */
#include "core/padded_counter.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <thread>
#include <vector>

namespace fern::core {
namespace {

TEST(PaddedCounter, CompareAndSwapStoresOnlyWhenTheComparandMatches) {
    PaddedCounter three(3);
    EXPECT_TRUE(three.CompareAndSwap(5, 3));
    EXPECT_EQ(three.ReadPlain(), 5);

    PaddedCounter four(4);
    EXPECT_FALSE(four.CompareAndSwap(5, 3));
    EXPECT_EQ(four.ReadPlain(), 4);
}

TEST(PaddedCounter, ReadModifyWriteOperationsReturnWhatTheyName) {
    PaddedCounter counter;
    EXPECT_EQ(counter.ReadFenced(), 0);
    EXPECT_EQ(counter.AddAndFetch(10), 10);
    EXPECT_EQ(counter.IncrementAndFetch(), 11);
    EXPECT_EQ(counter.DecrementAndFetch(), 10);
    EXPECT_EQ(counter.Exchange(-7), 10);
    EXPECT_EQ(counter.ToString(), "-7");
    counter.WriteRelease(INT64_MAX);
    // The increment wraps instead of failing: INT64_MAX plus one reads back as INT64_MIN.
    EXPECT_EQ(counter.IncrementAndFetch(), INT64_MIN);
}

TEST(PaddedCounter, NeighboursSitOnSeparateCacheLines) {
    PaddedCounter pair[2];
    const auto* a = reinterpret_cast<const std::byte*>(&pair[0]);
    const auto* b = reinterpret_cast<const std::byte*>(&pair[1]);
    EXPECT_EQ(b - a, 128);
    // Spacing alone is not enough; the start must also fall on a 64-byte boundary.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a) % 64, 0u);
}

TEST(PaddedCounter, IncrementsFromTwoThreadsAreAllCounted) {
    PaddedCounter counter;
    constexpr int perThread = 100000;
    auto work = [&counter] {
        for (int i = 0; i < perThread; ++i)
            counter.IncrementAndFetch();
    };
    std::thread first(work);
    std::thread second(work);
    // Both joins come before the read, so the sum must be exactly 200000; a lost update would
    // leave it lower.
    first.join();
    second.join();
    EXPECT_EQ(counter.ReadAcquire(), 2 * perThread);
}

}  // namespace
}  // namespace fern::core
