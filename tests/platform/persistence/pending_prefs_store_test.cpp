#include "platform/persistence/pending_prefs_store.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <variant>

#include "platform/persistence/memory_prefs_store.h"

namespace fern::platform {
namespace {

int IntOf(const std::optional<PrefValue>& value) {
    EXPECT_TRUE(value && std::holds_alternative<int>(*value));
    return value && std::holds_alternative<int>(*value) ? std::get<int>(*value) : -1;
}

// Whether the opening thread or the first call gets to it first, the store is opened exactly once and every
// call reaches that one store.
TEST(PendingPrefsStoreTest, TheStoreIsOpenedOnceByWhicheverThreadComesFirst) {
    constexpr int kRounds = 200;
    int onCaller = 0;
    for (int round = 0; round < kRounds; ++round) {
        std::atomic<int> opens{0};
        std::thread::id openedOn;
        {
            PendingPrefsStore store(
                [&]() -> std::unique_ptr<PrefsStore> {
                    ++opens;
                    openedOn = std::this_thread::get_id();
                    return std::make_unique<MemoryPrefsStore>();
                },
                [] { return nullptr; });
            store.Set("round", round);
            EXPECT_EQ(IntOf(store.Get("round")), round);
            EXPECT_TRUE(store.Has("round"));
            if (openedOn == std::this_thread::get_id()) ++onCaller;
        }
        EXPECT_EQ(opens.load(), 1);
    }
    RecordProperty("opened_on_the_caller", onCaller);
}

// A store that is never called has nothing to open for: it goes at once, its opening made at most once.
TEST(PendingPrefsStoreTest, AStoreNeverCalledOpensAtMostOnce) {
    for (int round = 0; round < 200; ++round) {
        std::atomic<int> opens{0};
        {
            PendingPrefsStore store(
                [&]() -> std::unique_ptr<PrefsStore> {
                    ++opens;
                    return std::make_unique<MemoryPrefsStore>();
                },
                [] { return nullptr; });
        }
        EXPECT_LE(opens.load(), 1);
    }
}

// An opening that gives no store leaves the first call to the fallback; one that throws throws there.
TEST(PendingPrefsStoreTest, AFailedOpeningFallsBackOrThrowsAtTheFirstCall) {
    int fallbacks = 0;
    PendingPrefsStore none([] { return std::unique_ptr<PrefsStore>(); },
                           [&] {
                               ++fallbacks;
                               return std::make_unique<MemoryPrefsStore>();
                           });
    none.Set("gold", 3);
    EXPECT_EQ(IntOf(none.Get("gold")), 3);
    EXPECT_EQ(fallbacks, 1);

    PendingPrefsStore throwing([]() -> std::unique_ptr<PrefsStore> { throw std::runtime_error("no disk"); },
                               [] { return std::make_unique<MemoryPrefsStore>(); });
    EXPECT_THROW(throwing.Get("gold"), std::runtime_error);
}

}  // namespace
}  // namespace fern::platform
