#include "core/concurrent_linked_queue.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace fern::core {
namespace {

TEST(ConcurrentLinkedQueue, DequeuesInEnqueueOrderThenReportsEmpty) {
    ConcurrentLinkedQueue<int> queue;
    int value = -1;
    EXPECT_FALSE(queue.TryDequeue(value));
    EXPECT_EQ(value, 0);

    for (int i = 1; i <= 3; ++i)
        queue.Enqueue(i);
    EXPECT_EQ(queue.Count(), 3);
    for (int expected = 1; expected <= 3; ++expected) {
        ASSERT_TRUE(queue.TryDequeue(value));
        EXPECT_EQ(value, expected);
    }
    EXPECT_FALSE(queue.TryDequeue(value));
    EXPECT_TRUE(queue.IsEmpty());
}

TEST(ConcurrentLinkedQueue, PeekShowsTheFirstValueAndLeavesTheQueueAlone) {
    ConcurrentLinkedQueue<std::string> queue(std::vector<std::string>{"a", "b"});
    std::string value;
    ASSERT_TRUE(queue.TryPeek(value));
    EXPECT_EQ(value, "a");
    EXPECT_EQ(queue.Count(), 2);
    EXPECT_EQ(queue.ToArray(), (std::vector<std::string>{"a", "b"}));

    queue.Clear();
    EXPECT_FALSE(queue.TryPeek(value));
    EXPECT_EQ(value, "");
    queue.Enqueue("c");
    EXPECT_EQ(queue.ToArray(), (std::vector<std::string>{"c"}));
}

TEST(ConcurrentLinkedQueue, CopyToReportsATargetTooSmallAndFillsWhatFits) {
    ConcurrentLinkedQueue<int> queue(std::vector<int>{1, 2, 3});
    std::array<int, 4> roomy{};
    EXPECT_TRUE(queue.CopyTo(roomy, 1));
    EXPECT_EQ(roomy, (std::array<int, 4>{0, 1, 2, 3}));

    std::array<int, 3> tight{};
    EXPECT_FALSE(queue.CopyTo(tight, 1));
    EXPECT_EQ(tight, (std::array<int, 3>{0, 1, 2}));
}

TEST(ConcurrentLinkedQueue, AnOpenEnumerationStillReadsNodesRemovedMeanwhile) {
    ConcurrentLinkedQueue<std::string> queue(std::vector<std::string>{"one", "two", "three"});
    std::vector<std::string> seen;
    {
        auto enumeration = queue.Enumerate();
        std::string taken;
        while (queue.TryDequeue(taken)) {
        }
        for (const std::string& value : enumeration)
            seen.push_back(value);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"one", "two", "three"}));
    queue.Enqueue("four");
    EXPECT_EQ(queue.ToArray(), (std::vector<std::string>{"four"}));
}

// Two producers and two consumers at once: every value arrives exactly once, and each producer's values
// reach any one consumer in the order they were sent.
TEST(ConcurrentLinkedQueue, ProducersAndConsumersOnSeparateThreadsLoseAndRepeatNothing) {
    constexpr int perProducer = 20000;
    ConcurrentLinkedQueue<int> queue;
    std::atomic<int> received{0};
    std::vector<int> seenCount(2 * perProducer, 0);
    std::array<std::vector<int>, 2> taken;

    auto produce = [&queue](int offset) {
        for (int i = 0; i < perProducer; ++i)
            queue.Enqueue(offset + i);
    };
    auto consume = [&](int index) {
        int value = 0;
        while (received.load() < 2 * perProducer) {
            if (queue.TryDequeue(value)) {
                taken[static_cast<std::size_t>(index)].push_back(value);
                received.fetch_add(1);
            }
        }
    };
    std::thread consumerA(consume, 0);
    std::thread consumerB(consume, 1);
    std::thread producerA(produce, 0);
    std::thread producerB(produce, perProducer);
    producerA.join();
    producerB.join();
    consumerA.join();
    consumerB.join();

    for (const std::vector<int>& values : taken) {
        int lastLow = -1;
        int lastHigh = perProducer - 1;
        for (int value : values) {
            ++seenCount[static_cast<std::size_t>(value)];
            int& last = value < perProducer ? lastLow : lastHigh;
            EXPECT_GT(value, last);
            last = value;
        }
    }
    for (int count : seenCount)
        ASSERT_EQ(count, 1);
    EXPECT_EQ(queue.Count(), 0);
}

}  // namespace
}  // namespace fern::core
