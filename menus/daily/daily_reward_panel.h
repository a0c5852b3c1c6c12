#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/canvas/graphic.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "services/web/server_time_reply.h"
#include "services/web/service_exception.h"

namespace fern::ui {

class RewardClaim;

// The login calendar: thirty day items, one reward a day. The next day item is due 24 hours after the last
// claim on the server's clock; after 48 hours or more the cycle starts again at the first item. The check
// runs by itself at start once the player has come far enough, and whenever the player opens the calendar.
class DailyRewardPanel : public platform::Behaviour {
public:
    static constexpr int dayCount = 30;
    static constexpr int automaticCheckProgress = 5;
    static constexpr float backdropAlpha = 0.75f;
    static constexpr std::string_view calendarWindowName = "CalendarWindow";
    static constexpr std::string_view claimMarkerName = "ClaimMarker";
    static constexpr std::string_view calendarEffectObject = "CalendarEffect";

    // The answer to one request: whether it was the check at start or the player's own.
    class ServerTimeClosure {
    public:
        ServerTimeClosure(bool automatic, DailyRewardPanel* panel) : automatic_(automatic), panel_(panel) {}
        void operator()(std::optional<services::ServerTimeReply> result,
                        std::optional<services::ServiceException> error) const;

    private:
        bool automatic_;
        platform::Ref<DailyRewardPanel> panel_;
    };

    platform::Ref<platform::GameObject> markerPrefab;
    platform::Ref<platform::GameObject> todayMarker;
    std::vector<platform::Ref<RewardClaim>> dayItems;
    platform::Ref<platform::Graphic> backdrop;
    platform::Ref<platform::GameObject> waitIndicator;
    platform::Ref<platform::GameObject> claimButton;
    // Seconds since 1970 of the last answer; 0 before any.
    std::int32_t serverTime = 0;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void OnOpenRequested(bool open);
    void RequestServerTime(bool automatic);
    void OnServerTime(bool automatic, std::optional<services::ServerTimeReply> result,
                      std::optional<services::ServiceException> error);
    void Claim();
    void Close();
    void PlaceClaimMarker(platform::Transform* item);
    void ShowPanel(bool show);
    // The stored index of the next day item, 0 when it is missing or outside the cycle.
    static int DayIndex();

    static void RegisterMethods(platform::MethodTable& table);

private:
    void CollectDayItems();
    void StoreClaimDate();
    void RemoveClaimMarkers();
    void PlaceMarkersBefore(int day);
    void SetOffered(bool offered);
    void PlayClaimEffect(int day);
};

}  // namespace fern::ui
