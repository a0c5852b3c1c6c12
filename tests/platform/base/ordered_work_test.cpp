/*
 * Runs batches through OrderedWork, which takes one function that does the work for an index and
 * one that takes the result. Work may finish in any order on several threads, but results must be
 * taken in index order on the calling thread, until they run out, one is refused or a piece of
 * work throws.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/ordered_work.h"

namespace fern::platform {
namespace {

using std::chrono::milliseconds;

// The later an index, the sooner its work is done, so results come in out of order.
std::string SlowerFirst(std::size_t index, std::size_t count) {
    // With 12 pieces, index 0 sleeps 24 ms and index 11 only 2 ms.
    std::this_thread::sleep_for(milliseconds(static_cast<int>(2 * (count - index))));
    return "r" + std::to_string(index);
}

TEST(OrderedWorkTest, ResultsAreTakenInIndexOrderWhateverTheThreadCount) {
    constexpr std::size_t kCount = 12;
    // Includes no threads at all and more threads than the 12 pieces.
    for (const unsigned threads : {0u, 1u, 2u, 4u, 32u}) {
        SCOPED_TRACE(threads);
        std::vector<std::string> taken;
        const std::thread::id caller = std::this_thread::get_id();
        std::vector<std::thread::id> takers;
        OrderedWork<std::string>::Run(
            kCount, threads, [](std::size_t index) { return SlowerFirst(index, kCount); },
            [&](std::size_t index, std::string& result) {
                EXPECT_EQ(result, "r" + std::to_string(index));
                // Plain vectors need no lock here because results are taken on the caller's thread
                // alone, which the last loop confirms.
                taken.push_back(result);
                takers.push_back(std::this_thread::get_id());
                return true;
            });
        ASSERT_EQ(taken.size(), kCount);
        for (std::size_t i = 0; i < kCount; ++i)
            EXPECT_EQ(taken[i], "r" + std::to_string(i));
        for (const std::thread::id taker : takers)
            EXPECT_EQ(taker, caller);
    }
}

TEST(OrderedWorkTest, NothingToDoTakesNothing) {
    // The counters can be plain ints although four threads are asked for, because with no pieces
    // neither function is called.
    int works = 0;
    int takes = 0;
    OrderedWork<int>::Run(
        0, 4, [&](std::size_t) { return ++works; },
        [&](std::size_t, int&) {
            ++takes;
            return true;
        });
    EXPECT_EQ(works, 0);
    EXPECT_EQ(takes, 0);
}

// A refusal stops the run: nothing after it is taken, and work not yet begun is never done.
TEST(OrderedWorkTest, ARefusedResultEndsTheRun) {
    constexpr std::size_t kCount = 1000;
    // Atomic because several workers count at once.
    std::atomic<std::size_t> done{0};
    std::vector<std::size_t> taken;
    OrderedWork<std::size_t>::Run(
        kCount, 3,
        [&](std::size_t index) {
            // The pause keeps the workers from getting through all 1000 pieces before index 2 is
            // refused.
            std::this_thread::sleep_for(milliseconds(1));
            ++done;
            return index;
        },
        [&](std::size_t index, std::size_t& result) {
            EXPECT_EQ(result, index);
            taken.push_back(index);
            // Index 2 is handed over and then refused, so it is still among those taken.
            return index < 2;
        });
    EXPECT_EQ(taken, (std::vector<std::size_t>{0, 1, 2}));
    // Only an upper bound can be checked, as workers may have run ahead of the refusal.
    EXPECT_LT(done.load(), kCount);
}

// A throwing piece of work surfaces at its own turn, after every result before it was taken.
TEST(OrderedWorkTest, AFailureIsRethrownInItsTurn) {
    std::vector<std::size_t> taken;
    const auto run = [&] {
        OrderedWork<std::size_t>::Run(
            8, 4,
            [](std::size_t index) {
                // Piece 5 can throw while earlier ones are still unfinished; the exception waits
                // until 0 to 4 have been taken.
                if (index == 5) throw std::runtime_error("work 5 failed");
                return index;
            },
            [&](std::size_t index, std::size_t&) {
                taken.push_back(index);
                return true;
            });
    };
    // EXPECT_THROW checks only the type, so the inner catch compares the message and rethrows for
    // the outer check.
    EXPECT_THROW(
        {
            try {
                run();
            } catch (const std::runtime_error& failure) {
                EXPECT_STREQ(failure.what(), "work 5 failed");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_EQ(taken, (std::vector<std::size_t>{0, 1, 2, 3, 4}));
}

}  // namespace
}  // namespace fern::platform
