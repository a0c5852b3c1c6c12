#pragma once

#include "core/notice_kind.h"
#include "platform/base/math.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::ui {

// The notice toast: shows the child named after the notice's kind, slides in and flies away 2.5 s later.
// A new notice meanwhile switches the child at once and starts the timing again.
class MessagePopup : public platform::Behaviour {
public:
    static constexpr std::string_view tweenId = "MessagePopupFlight";
    static constexpr float slideSeconds = 0.3f;
    static constexpr float showSeconds = 2.5f;
    static constexpr float flightSeconds = 0.3f;
    static constexpr platform::Vector3 flightOffset{0.0f, 5.0f, 0.0f};
    static constexpr float soundPitch = 1.2f;

    // Where the toast rests between notices, taken from its world position at the first notice.
    platform::Vector3 homePosition;
    // Taken once; a home at x = 0 is a home like any other.
    bool homeTaken = false;
    platform::Ref<platform::Transform> self;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(core::NoticeKind kind);
};

}  // namespace fern::ui
