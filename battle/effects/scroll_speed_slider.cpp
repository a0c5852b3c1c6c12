/*
 * Start gathers the scene's backgrounds once; while a slider is set, Update writes its negated
 * value into their speedFactor every frame, so a factor set by other code lasts until the next
 * Update.
 */
#include "battle/effects/scroll_speed_slider.h"

#include "platform/base/log.h"
#include "platform/objects/engine.h"

namespace fern::battle {

void ScrollSpeedSlider::Start() {
    backgrounds.clear();
    for (ScrollingBackground* background : platform::FindObjectsOfType<ScrollingBackground>())
        backgrounds.emplace_back(background);
    if (!slider) platform::Log::Warning("ScrollSpeedSlider on '" + name() + "': no slider set");
}

void ScrollSpeedSlider::Update() {
    if (!slider) return;
    for (const platform::Ref<ScrollingBackground>& background : backgrounds)
        if (background) background->speedFactor = -slider->value();
}

}  // namespace fern::battle
