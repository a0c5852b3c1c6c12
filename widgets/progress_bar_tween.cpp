/*
 * Sets the front bar at once and tweens its trail to the same value, so the gap between them shows
 * the latest change.
 */
#include "widgets/progress_bar_tween.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/tween/tweens.h"

namespace fern::ui {

using platform::Tweens;

void ProgressBarTween::SetValue(float value) {
    // 1.3 becomes 1, for bar and trail alike.
    value = std::min(value, 1.0f);
    if (progressBar && progressTrail) {
        Tweens::To(progressTrail.get(), trailSeconds, "value", value);
        progressBar->SetValue(value);
    }
    if (image && imageTrail) {
        Tweens::To(imageTrail.get(), trailSeconds, "fillAmount", value);
        image->SetFillAmount(value);
    }
}

float ProgressBarTween::GetValue() const {
    // Only the image is read: a bar built from the progressBar pair alone gets the warning and 0.
    if (!image) {
        platform::Log::Warning("ProgressBarTween: no image to read the value from; 0 is returned");
        return 0.0f;
    }
    return image->fillAmount();
}

}  // namespace fern::ui
