/*
 * Runs an endless scale tween on a marker's transform; Start and Stop both kill tweens on that
 * transform, so other tweens there end too.
 */
#include "menus/map/marker_pulse.h"

#include "platform/base/math.h"
#include "platform/objects/transform.h"
#include "platform/tween/tweens.h"

namespace fern::ui {

void MarkerPulse::Start(platform::GameObject* marker, float from, float to, float seconds) {
    if (!marker) return;
    marker->SetActive(true);
    platform::Transform* transform = marker->transform();
    platform::Tweens::Kill(transform);
    // Set after the kill, so a restarted pulse begins from the same size wherever the old one had
    // got to.
    transform->SetLocalScale({from, from, from});
    platform::Tweens::To(transform, seconds, "localScale", platform::Vector3{to, to, to},
                         {.loops = -1, .loopType = platform::LoopType::Yoyo});
}

void MarkerPulse::Stop(platform::GameObject* marker) {
    if (!marker) return;
    platform::Tweens::Kill(marker->transform());
    marker->SetActive(false);
}

}  // namespace fern::ui
