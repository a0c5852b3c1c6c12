#pragma once

#include <string>
#include <string_view>

#include "platform/objects/behaviour.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/time/routine.h"

namespace fern::battle {

// A skeleton character walked with the arrow keys and made to jump with space; it blinks now and then.
class KeyboardControl : public platform::Behaviour {
public:
    static constexpr std::string_view jumpKey = "space";
    static constexpr std::string_view rightKey = "right";
    static constexpr std::string_view leftKey = "left";
    static constexpr std::string_view blinkRoutineName = "BlinkRoutine";
    // Seconds between two blinks, drawn afresh each time.
    static constexpr float minBlinkPause = 0.25f;
    static constexpr float maxBlinkPause = 3.0f;

    std::string idleAnimation;
    std::string jumpAnimation;
    std::string walkAnimation;
    std::string blinkSlot;
    std::string restAttachment;
    std::string blinkAttachment;
    float blinkTime = 0.05f;
    float walkSpeed = 3.0f;
    platform::SkeletonAnimation* skeleton = nullptr;

    void Start() override;
    void Update() override;
    platform::Routine BlinkRoutine();

    static void RegisterMethods(platform::MethodTable& table);

private:
    void OnSkeletonReset(platform::SkeletonRenderer& renderer);
    void Walk(float direction);
    bool ShowBlinkAttachment(const std::string& attachment);
};

}  // namespace fern::battle
