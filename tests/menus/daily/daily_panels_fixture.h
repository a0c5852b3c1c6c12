#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/message_events.h"
#include "core/notice_kind.h"
#include "core/shop_kind.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "services/timed_reward_events.h"
#include "tests/support/pointer_driver.h"
#include "tests/support/service_call_fixture.h"

namespace fern::test {

// What the daily panels told the rest of the game: notices, shop openings and bought refills.
class DailySignals : public platform::Behaviour {
public:
    std::vector<core::NoticeKind> notices;
    std::vector<std::pair<core::ShopKind, bool>> shops;
    int refills = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnNotice(core::NoticeKind kind) { notices.push_back(kind); }
    void OnShop(core::ShopKind kind, bool open) { shops.emplace_back(kind, open); }
    void OnRefill() { ++refills; }
};

// The home scene's daily panels on a canvas, with the web-service client talking to the local service, whose
// clock the test sets.
class DailyPanelsTest : public ServiceCallTest {
protected:
    // 2026-01-01 00:00:00 UTC.
    static constexpr std::int64_t kStart = 1767225600;
    static constexpr std::int64_t kHour = 3600;
    static constexpr std::int64_t kDay = 24 * kHour;

    void SetUp() override;
    void Build();

    static platform::GameObject* Find(std::string_view name) { return platform::GameObject::Find(name); }
    bool Tap(std::string_view name) { return pointer.TapObject(Find(name)); }
    // The refill timer opened as the main menu's button opens it, once the server time is in.
    bool OpenTimerAt(std::int64_t serverSeconds);
    bool TimerShown() const;

    DailySignals* signals = nullptr;
    PointerDriver pointer{[this] { Step(); }};
};

}  // namespace fern::test
