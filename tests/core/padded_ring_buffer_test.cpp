/*
 * Checks a blocking ring buffer from one thread for sizing, order and counting, then with a
 * producer and a consumer on separate threads. Enqueue waits while the buffer is full, and values
 * come out in the order they went in. The single-threaded steps therefore stay within the
 * capacity, since nobody else would free a slot.
 */
#include "core/padded_ring_buffer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <stdexcept>
#include <thread>

namespace fern::core {
namespace {

TEST(PaddedRingBuffer, CapacityIsRaisedToAPowerOfTwoOfAtLeastTwo) {
    struct Case {
        int requested;
        int capacity;
    };
    // Requests below 2 become 2, exact powers stay, and the rest go up: 3 gives 4 and 1000 gives
    // 1024.
    const Case cases[] = {{-5, 2}, {0, 2}, {1, 2}, {2, 2}, {3, 4}, {4, 4}, {1000, 1024}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        EXPECT_EQ(PaddedRingBuffer<int>(c.requested).Capacity(), c.capacity);
    }
    EXPECT_EQ(PaddedRingBuffer<int>::NextPowerOfTwo(1 << 30), 1 << 30);
}

TEST(PaddedRingBuffer, CapacityBeyondTheLargestIntPowerOfTwoIsRefused) {
    for (int requested : {(1 << 30) + 1, INT_MAX}) {
        SCOPED_TRACE(requested);
        // The helper signals a size that no int power of two can cover with 0, while the
        // constructor throws.
        EXPECT_EQ(PaddedRingBuffer<int>::NextPowerOfTwo(requested), 0);
        EXPECT_THROW(PaddedRingBuffer<int>{requested}, std::length_error);
    }
}

TEST(PaddedRingBuffer, CountIsEnqueuesMinusDequeuesAndAnEmptyBufferAnswersAtOnce) {
    PaddedRingBuffer<int> buffer(8);
    int value = -1;
    EXPECT_FALSE(buffer.TryDequeue(value));
    // A failed TryDequeue overwrites the caller's variable: the -1 becomes 0.
    EXPECT_EQ(value, 0);

    for (int i = 10; i < 15; ++i)
        buffer.Enqueue(i);
    // The first value enqueued sits at index 1, not 0.
    EXPECT_EQ(buffer[1], 10);
    EXPECT_EQ(buffer.Dequeue(), 10);
    ASSERT_TRUE(buffer.TryDequeue(value));
    EXPECT_EQ(value, 11);
    EXPECT_EQ(buffer.Count(), 3);
}

TEST(PaddedRingBuffer, AFullBufferHoldsTheProducerUntilTheConsumerTakesOne) {
    PaddedRingBuffer<int> buffer(4);
    for (int i = 1; i <= 4; ++i)
        buffer.Enqueue(i);
    EXPECT_EQ(buffer.Count(), 4);

    std::atomic<bool> fifthStored{false};
    std::thread producer([&] {
        buffer.Enqueue(5);
        fifthStored.store(true);
    });
    // A producer that starts late still leaves the flag false, so this wait can miss a fault but
    // not report a false one.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(fifthStored.load());
    EXPECT_EQ(buffer.Dequeue(), 1);
    producer.join();
    EXPECT_TRUE(fifthStored.load());
    for (int expected = 2; expected <= 5; ++expected)
        EXPECT_EQ(buffer.Dequeue(), expected);
}

TEST(PaddedRingBuffer, OneProducerAndOneConsumerThreadPassEveryValueInOrder) {
    constexpr int total = 200000;
    PaddedRingBuffer<int> buffer(8);
    std::thread producer([&buffer] {
        for (int i = 0; i < total; ++i)
            buffer.Enqueue(i);
    });
    int outOfOrder = 0;
    // Eight slots carry 200000 values, so slots are reused constantly while both threads run.
    for (int expected = 0; expected < total; ++expected)
        if (buffer.Dequeue() != expected) ++outOfOrder;
    producer.join();
    EXPECT_EQ(outOfOrder, 0);
    EXPECT_EQ(buffer.Count(), 0);
}

}  // namespace
}  // namespace fern::core
