#pragma once

#include <gtest/gtest.h>

#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/base/event.h"

namespace fern::test {

// Keeps every payload one signal type delivered.
template <class... Args>
struct RaiseRecorder {
    inline static std::vector<std::tuple<std::decay_t<Args>...>> calls;
    static void On(Args... args) { calls.emplace_back(args...); }
};

// A raise with no listener reaches nobody; with one, the payload arrives once and in order.
template <class... Args, class Raise, class... Values>
void ExpectRaiseDelivers(const char* signal, platform::Event<Args...>& event, Raise raise,
                         Values... expected) {
    SCOPED_TRACE(signal);
    using Heard = RaiseRecorder<Args...>;
    Heard::calls.clear();
    raise();
    EXPECT_TRUE(Heard::calls.empty()) << "raised with no listener";
    event.Add(&Heard::On);
    raise();
    event.Remove(&Heard::On);
    ASSERT_EQ(Heard::calls.size(), 1u);
    EXPECT_EQ(Heard::calls[0], std::make_tuple(std::decay_t<Args>(expected)...));
}

}  // namespace fern::test
