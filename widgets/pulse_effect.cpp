/*
 * Starts two endless back-and-forth tweens of equal length, so the sprite is smallest when most
 * opaque; a full cycle takes 1.6 s.
 */
#include "widgets/pulse_effect.h"

#include "platform/objects/game_object.h"
#include "platform/tween/tweens.h"

namespace fern::ui {

using platform::Tweens;
using platform::Vector3;

void PulseEffect::Start() {
    transform()->SetLocalScale(Vector3::one());
    sprite = GetComponentInChildren<platform::SpriteRenderer>();
    Tweens::To(transform(), pulseSeconds, "localScale", Vector3::one() * smallScale,
               {.ease = platform::EaseType::EaseOutSine, .loops = -1, .loopType = platform::LoopType::Yoyo});
    if (!sprite) return;
    // White at alpha 0.25 replaces the sprite's tint; the tween then changes alpha alone.
    sprite->SetColor({1.0f, 1.0f, 1.0f, faintAlpha});
    Tweens::To(sprite.get(), pulseSeconds, "color", platform::Color::white(),
               {.loops = -1, .loopType = platform::LoopType::Yoyo});
}

}  // namespace fern::ui
