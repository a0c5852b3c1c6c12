#pragma once

#include <cstdint>
#include <optional>

#include "platform/base/math.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/text.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "platform/text/date_time.h"
#include "services/web/server_time_reply.h"
#include "services/web/service_exception.h"

namespace fern::ui {

// The daily refill timer's pop-up: opening it asks the server for its clock, then it counts down to the next
// reset, and at the reset gives every daily stage button under it its three attempts back. The reset is a
// rolling day from the first server time it ever heard, not a calendar day. It also sells a refill.
class TimedRewardPanel : public platform::Behaviour {
public:
    static constexpr int refillPrice = 10;
    static constexpr float slideSeconds = 0.2f;
    static constexpr float backdropAlpha = 0.75f;

    platform::Ref<platform::GameObject> panel;
    platform::Ref<platform::GameObject> window;
    platform::Ref<platform::GameObject> waitIndicator;
    platform::Vector3 windowRestPosition;
    platform::Ref<platform::Graphic> backdrop;
    platform::Ref<platform::Text> timerText;
    // Seconds since 1970 on the server's clock, advanced every frame; 0 until the first answer.
    double serverTime = 0.0;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void RequestServerTime(bool open);
    void OnServerTime(std::optional<services::ServerTimeReply> result,
                      std::optional<services::ServiceException> error);
    void Close();
    void BuyRefill();
    void ShowPanel(bool show);
    // The next reset is one day after that moment, stored as local time.
    static void SetNextReset(std::int64_t unixSeconds);

    static void RegisterMethods(platform::MethodTable& table);

private:
    void StoreServerTime(std::int64_t unixSeconds);
    void ResetDailyButtons();

    // The stored next reset as last read or written, so a frame reads no text.
    std::optional<platform::DateTime> nextReset_;
    std::int64_t shownSecond_ = -1;
};

}  // namespace fern::ui
