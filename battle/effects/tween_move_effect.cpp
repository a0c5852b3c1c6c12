/*
 * Puts the element in its starting pose at once and tweens it to rest after the delay, so it waits
 * in that pose until then. Modes other than 0 and 1 do nothing.
 */
#include "battle/effects/tween_move_effect.h"

#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/tween/tweens.h"

namespace fern::battle {

void TweenMoveEffect::Start() {
    if (mode == 0)
        Settle();
    else if (mode == 1)
        SlideIn();
}

void TweenMoveEffect::Settle() {
    transform()->SetLocalScale({settleScale, settleScale, settleScale});
    platform::Tweens::To(gameObject(), seconds, "localScale", platform::Vector3{1.0f, 1.0f, 1.0f},
                         {.ease = platform::EaseType::EaseInBack, .delay = delay});
}

void TweenMoveEffect::SlideIn() {
    // The target is read first, because the next line overwrites x.
    const platform::Vector3 place = transform()->localPosition();
    transform()->SetLocalPosition({0.0f, place.y, place.z});
    platform::Tweens::To(gameObject(), seconds, "localPosition", place,
                         {.ease = platform::EaseType::EaseOutSine, .delay = delay});
}

}  // namespace fern::battle
