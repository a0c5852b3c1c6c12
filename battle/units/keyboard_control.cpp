/*
 * Moves and animates a skeleton from held keys and makes it blink at random intervals. Start finds
 * the skeleton and subscribes to its reset, which starts the blink routine; Update then picks one
 * animation per frame, independently of the blinking.
 */
#include "battle/units/keyboard_control.h"

#include <string>

#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/time/time.h"

namespace fern::battle {

void KeyboardControl::Start() {
    skeleton = GetComponent<platform::SkeletonAnimation>();
    // Without a skeleton there is no subscription, so blinking never starts, and Update returns at
    // once.
    if (!skeleton) {
        platform::Log::Warning("KeyboardControl on '" + name() + "': no skeleton on the object");
        return;
    }
    skeleton->OnReset.Add(this, &KeyboardControl::OnSkeletonReset);
}

void KeyboardControl::OnSkeletonReset(platform::SkeletonRenderer& /*renderer*/) {
    StartCoroutine(blinkRoutineName);
}

void KeyboardControl::Update() {
    if (!skeleton) return;
    // The order sets the priority: jump wins over walking and stops sideways movement, and right
    // wins when both directions are held.
    if (platform::Input::GetKey(jumpKey)) {
        skeleton->SetAnimationName(jumpAnimation);
    } else if (platform::Input::GetKey(rightKey)) {
        skeleton->skeleton().flipX = false;
        Walk(1.0f);
    } else if (platform::Input::GetKey(leftKey)) {
        skeleton->skeleton().flipX = true;
        Walk(-1.0f);
    } else {
        skeleton->SetAnimationName(idleAnimation);
    }
}

void KeyboardControl::Walk(float direction) {
    skeleton->SetAnimationName(walkAnimation);
    // Scaled by the frame time, so the distance covered per second does not depend on the frame
    // rate.
    transform()->Translate({direction * walkSpeed * platform::Time::deltaTime(), 0.0f, 0.0f});
}

bool KeyboardControl::ShowBlinkAttachment(const std::string& attachment) {
    if (skeleton && skeleton->skeleton().SetAttachment(blinkSlot, attachment)) return true;
    platform::Log::Warning("KeyboardControl on '" + name() + "': cannot show '" + attachment + "' on slot '" +
                           blinkSlot + "'; the blinking stops");
    return false;
}

// A slot or attachment the skeleton lacks ends the blinking where it stands.
platform::Routine KeyboardControl::BlinkRoutine() {
    for (;;) {
        co_await platform::WaitForSeconds(platform::Random::Range(minBlinkPause, maxBlinkPause));
        if (!ShowBlinkAttachment(blinkAttachment)) co_return;
        co_await platform::WaitForSeconds(blinkTime);
        // Failing here leaves the blink attachment showing, as nothing puts the rest one back.
        if (!ShowBlinkAttachment(restAttachment)) co_return;
    }
}

void KeyboardControl::RegisterMethods(platform::MethodTable& table) {
    // OnSkeletonReset starts the routine by name, so both places must use the same constant.
    table.Coroutine(std::string(blinkRoutineName), &KeyboardControl::BlinkRoutine);
}

}  // namespace fern::battle
