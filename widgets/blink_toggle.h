#pragma once

#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::ui {

// On the indicator shown while the refill timer waits for the server time: after five seconds it shows its
// time-out message and marks the request as timed out, so an answer that comes later is ignored.
class BlinkToggle : public platform::Behaviour {
public:
    static constexpr float timeoutSeconds = 5.0f;

    platform::Ref<platform::GameObject> timeoutObject;
    float elapsed = 0.0f;

    // Each showing gets its own five seconds.
    void OnEnable() override;
    void Update() override;
    void Close();

    static void RegisterMethods(platform::MethodTable& table);

private:
    bool timedOut_ = false;
};

}  // namespace fern::ui
