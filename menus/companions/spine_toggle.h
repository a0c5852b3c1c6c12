#pragma once

#include <string_view>

#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "platform/skeleton/skeleton_animation.h"

namespace fern::ui {

// A decorative skeleton that turns one bone steadily and swaps between two looks (skin and attachments)
// each time Toggle is called.
class SpineToggle : public platform::Behaviour {
public:
    static constexpr std::string_view toggleBoneName = "spinner";
    static constexpr std::string_view toggleSkinOn = "lit";
    static constexpr std::string_view toggleSkinOff = "dim";
    static constexpr std::string_view toggleSlotA = "glow";
    static constexpr std::string_view toggleSlotB = "face";
    static constexpr std::string_view toggleAttachmentA = "face-sleep";
    static constexpr std::string_view toggleAttachmentB = "face-awake";
    // Degrees added to the bone at every pose.
    static constexpr float turnStep = 15.0f;

    bool state = false;
    platform::Ref<platform::SkeletonAnimation> skeleton;
    // The bone's index in the skeleton, -1 when it has none of that name.
    int bone = -1;

    void Start() override;
    void OnBonesUpdated(platform::SkeletonAnimation& animation);
    void Toggle();

    static void RegisterMethods(platform::MethodTable& table);
};

}  // namespace fern::ui
