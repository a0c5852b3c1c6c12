/*
 * Checks the counter kept under Keys::heroPointsCountKey: a change adds, subtracts, stops at zero,
 * raises Changed with the new value and only then stores it. A static listener records both the
 * value it receives and what storage still holds at that moment, which makes the order visible.
 */
#include "core/notice_counter.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/keys.h"
#include "platform/persistence/player_prefs.h"
#include "tests/support/engine_fixture.h"

namespace fern::core {
namespace {

using platform::PlayerPrefs;

class NoticeCounterTest : public test::EngineTest {};

struct Listener {
    // Static because the signal is given a plain function; cleared before each case so that
    // exactly one raise is expected.
    inline static std::vector<int> payloads;
    inline static std::vector<int> storedDuringRaise;
    static void OnChanged(int value) {
        payloads.push_back(value);
        storedDuringRaise.push_back(NoticeCounter::Get());
    }
};

TEST_F(NoticeCounterTest, CountIsClampedAtZeroAndRaisedBeforeItIsStored) {
    struct Case {
        int stored;
        int add;
        int sub;
        int expected;
    };
    // In the fourth case 1 + 0 - 5 would be -4 and becomes 0. The third stays at 0 and must still
    // raise the signal.
    constexpr Case cases[] = {{0, 1, 0, 1}, {3, 0, 1, 2}, {0, 0, 1, 0}, {1, 0, 5, 0}, {2, 2, 1, 3}};
    NoticeCounter::Changed.Add(&Listener::OnChanged);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << " + " << c.add << " - " << c.sub);
        Listener::payloads.clear();
        Listener::storedDuringRaise.clear();
        PlayerPrefs::SetInt(Keys::heroPointsCountKey, c.stored);

        NoticeCounter::Change(c.add, c.sub);

        EXPECT_EQ(Listener::payloads, std::vector<int>{c.expected});
        EXPECT_EQ(Listener::storedDuringRaise, std::vector<int>{c.stored});
        EXPECT_EQ(NoticeCounter::Get(), c.expected);
        EXPECT_EQ(PlayerPrefs::GetInt(Keys::heroPointsCountKey, -1), c.expected);
    }
    // The signal is static and outlives the test, so the listener would otherwise stay registered.
    NoticeCounter::Changed.Remove(&Listener::OnChanged);
}

TEST_F(NoticeCounterTest, AbsentCountReadsZeroAndAChangeWithoutListenersIsStillStored) {
    EXPECT_EQ(NoticeCounter::Get(), 0);
    NoticeCounter::Change(1, 0);
    NoticeCounter::Change(1, 0);
    EXPECT_EQ(NoticeCounter::Get(), 2);
}

}  // namespace
}  // namespace fern::core
