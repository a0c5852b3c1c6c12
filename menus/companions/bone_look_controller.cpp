/*
 * Measures how far the target moves between updates and turns the sideways part into a lean angle
 * for one bone. Update records the movement; OnBonesUpdated, called from the skeleton's
 * UpdateLocal event, builds the lean and adds it to the bone's rotation.
 */
#include "menus/companions/bone_look_controller.h"

#include <cmath>

#include "platform/base/log.h"
#include "platform/objects/game_object.h"
#include "platform/time/time.h"

namespace fern::ui {

using platform::Mathf;

void BoneLookController::Start() {
    if (!target) target = transform();
    skeleton = GetComponent<platform::SkeletonAnimation>();
    if (!skeleton || !skeleton->valid()) {
        platform::Log::Warning("BoneLookController on '" + name() +
                               "': no skeleton data; the bone stays as posed");
    } else {
        bone = skeleton->skeleton().FindBoneIndex(boneName);
        if (bone < 0)
            platform::Log::Warning("BoneLookController on '" + name() + "': no bone '" + boneName + "'");
        skeleton->UpdateLocal.Add(this, &BoneLookController::OnBonesUpdated);
    }
    lastPosition = target->position();
}

void BoneLookController::Update() {
    if (!target) return;
    const platform::Vector3 position = target->position();
    const platform::Vector3 moved = position - lastPosition;
    // Both values are per frame, not per second. Steps of 0, 0.5 and 0.5 give accelerations of 0.5
    // and then 0, so with useAcceleration a steady run counts as still. The old velocity must be
    // read before it is replaced.
    acceleration = moved - velocity;
    velocity = moved;
    lastPosition = position;
}

float BoneLookController::Movement() const {
    return useAcceleration ? acceleration.x : velocity.x;
}

void BoneLookController::OnBonesUpdated(platform::SkeletonAnimation& animation) {
    if (bone < 0 || bone >= static_cast<int>(animation.skeleton().bones().size())) return;
    platform::Bone& posed = animation.skeleton().bones()[static_cast<std::size_t>(bone)];
    const float frame = platform::Time::deltaTime();
    const float movement = Movement();
    if (std::fabs(movement) < deadZone) {
        lean = Mathf::Lerp(lean, 0.0f, returnSpeed * frame);
    } else {
        // Two mirrorings cancel out: with flipX set and a negative world scale the lean keeps its
        // sign.
        const bool flipped = animation.skeleton().flipX != (posed.worldScaleX() < 0.0f);
        lean += movement * turnSpeed * frame * (flipped ? -1.0f : 1.0f);
    }
    lean = Mathf::Clamp(lean, minAngle, maxAngle);
    posed.rotation = Mathf::Lerp(posed.rotation, posed.rotation + lean, followSpeed * frame);
}

}  // namespace fern::ui
