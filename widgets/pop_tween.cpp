/*
 * Plays two tweens side by side; the fade ends at 0.2 s, the shrink at 0.25 s, and without a text
 * only the shrink runs.
 */
#include "widgets/pop_tween.h"

#include "platform/objects/game_object.h"
#include "platform/tween/tweens.h"

namespace fern::ui {

using platform::Tweens;
using platform::Vector3;

void PopTween::Start() {
    text = GetComponent<platform::Text>();
    if (text) {
        platform::Color color = text->color();
        // Only alpha changes, so the text keeps its own tint.
        color.a = 0.0f;
        text->SetColor(color);
        color.a = 1.0f;
        Tweens::To(text.get(), fadeSeconds, "color", color);
    }
    transform()->SetLocalScale(Vector3::one() * startScale);
    Tweens::To(transform(), shrinkSeconds, "localScale", Vector3::one(),
               {.ease = platform::EaseType::EaseOutSine});
}

}  // namespace fern::ui
