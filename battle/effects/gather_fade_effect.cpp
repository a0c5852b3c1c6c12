/*
 * Slides both graphics over the same duration and starts the fade from the completion of the
 * second one's tween. With no first graphic nothing moves; with no second the first slides in and
 * is not faded.
 */
#include "battle/effects/gather_fade_effect.h"

#include "platform/base/log.h"
#include "platform/objects/game_object.h"
#include "platform/tween/tweens.h"

namespace fern::battle {

namespace {
constexpr platform::Vector3 kOrigin{0.0f, 0.0f, 0.0f};
// Black as well as transparent, so the graphics darken while they fade.
constexpr platform::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
}  // namespace

void GatherFadeEffect::Start() {
    if (!first) {
        platform::Log::Warning("GatherFadeEffect on '" + name() + "': no first graphic");
        return;
    }
    platform::Tweens::To(first->gameObject(), duration, "localPosition", kOrigin,
                         {.ease = platform::EaseType::EaseInBack});
    if (!second) return;
    // The tween can outlive this component, so the callback checks a Ref instead of using this.
    const platform::Ref<GatherFadeEffect> self(this);
    platform::Tweens::To(second->gameObject(), duration, "localPosition", kOrigin,
                         {.ease = platform::EaseType::EaseInBack, .onComplete = [self] {
                              if (self) self->FadeBoth();
                          }});
}

void GatherFadeEffect::FadeBoth() {
    for (const platform::Ref<platform::Graphic>& graphic : {first, second})
        if (graphic) platform::Tweens::To(graphic.get(), fadeSeconds, "color", kClear, {.delay = fadeDelay});
}

}  // namespace fern::battle
