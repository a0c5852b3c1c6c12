/*
 * Queues two one-shot animations on one track when the object starts, or only logs a warning if it
 * has no skeleton.
 */
#include "menus/companions/spine_idle_prop.h"

#include <string>

#include "platform/base/log.h"
#include "platform/objects/game_object.h"
#include "platform/skeleton/skeleton_animation.h"

namespace fern::ui {

void SpineIdleProp::Start() {
    auto* skeleton = GetComponent<platform::SkeletonAnimation>();
    if (!skeleton) {
        platform::Log::Warning("SpineIdleProp on '" + name() + "': no skeleton on the object");
        return;
    }
    platform::AnimationState& state = skeleton->state();
    state.SetAnimation(propTrack, propIntroAnimation, false);
    // Added behind the intro rather than set, which would replace it at once.
    state.AddAnimation(propTrack, propOutroAnimation, false, outroDelay);
}

}  // namespace fern::ui
