#include "battle/units/keyboard_control.h"

#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/time/time.h"

namespace fern::battle {

void KeyboardControl::Start() {
    skeleton = GetComponent<platform::SkeletonAnimation>();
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
    transform()->Translate({direction * walkSpeed * platform::Time::deltaTime(), 0.0f, 0.0f});
}

platform::Routine KeyboardControl::BlinkRoutine() {
    for (;;) {
        co_await platform::WaitForSeconds(platform::Random::Range(0.25f, 3.0f));
        if (skeleton) skeleton->skeleton().SetAttachment(blinkSlot, blinkAttachment);
        co_await platform::WaitForSeconds(blinkDuration);
        if (skeleton) skeleton->skeleton().SetAttachment(blinkSlot, restAttachment);
    }
}

void KeyboardControl::RegisterMethods(platform::MethodTable& table) {
    table.Coroutine(std::string(blinkRoutineName), &KeyboardControl::BlinkRoutine);
}

}  // namespace fern::battle
