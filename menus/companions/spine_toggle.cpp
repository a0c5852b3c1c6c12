/*
 * Adds a step of rotation to one bone whenever the skeleton updates its local pose, and changes
 * skin and attachments on Toggle. Start looks up the bone and subscribes; without skeleton data it
 * returns before that, so no update arrives.
 */
#include "menus/companions/spine_toggle.h"

#include <string>

#include "platform/base/log.h"
#include "platform/objects/game_object.h"

namespace fern::ui {

void SpineToggle::Start() {
    skeleton = GetComponent<platform::SkeletonAnimation>();
    if (!skeleton || !skeleton->valid()) {
        platform::Log::Warning("SpineToggle on '" + name() + "': no skeleton data; it shows nothing");
        return;
    }
    bone = skeleton->skeleton().FindBoneIndex(toggleBoneName);
    skeleton->UpdateLocal.Add(this, &SpineToggle::OnBonesUpdated);
}

void SpineToggle::OnBonesUpdated(platform::SkeletonAnimation& animation) {
    // A bone that wasn't found (-1) costs only the turning; Toggle doesn't need it.
    if (bone < 0 || bone >= static_cast<int>(animation.skeleton().bones().size())) return;
    // No elapsed time enters, so the speed follows the update rate.
    animation.skeleton().bones()[static_cast<std::size_t>(bone)].rotation += turnStep;
}

void SpineToggle::Toggle() {
    if (!skeleton || !skeleton->valid()) {
        platform::Log::Warning("SpineToggle on '" + name() + "': no skeleton data; nothing to toggle");
        return;
    }
    platform::Skeleton& posed = skeleton->skeleton();
    const bool wasOn = state;
    posed.SetSkin(wasOn ? toggleSkinOn : toggleSkinOff);
    // Putting the slots back to their setup pose would undo attachments set earlier, so those
    // follow it.
    posed.SetSlotsToSetupPose();
    state = !state;
    if (wasOn) {
        posed.SetAttachment(toggleSlotB, toggleAttachmentB);
    } else {
        posed.SetAttachment(toggleSlotA, {});
        posed.SetAttachment(toggleSlotB, toggleAttachmentA);
    }
}

void SpineToggle::RegisterMethods(platform::MethodTable& table) {
    table.Method("Toggle", &SpineToggle::Toggle);
}

}  // namespace fern::ui
