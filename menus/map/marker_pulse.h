#pragma once

#include "platform/objects/game_object.h"

namespace fern::ui {

// The map's markers: shown at a scale and pulsing to another and back, for ever.
struct MarkerPulse {
    // Kills the marker's tweens first, so a refresh never stacks a second pulse. Nothing without a marker.
    static void Start(platform::GameObject* marker, float from, float to, float seconds);
    // Hides the marker and ends its pulse, which would otherwise go on stepping out of sight.
    static void Stop(platform::GameObject* marker);
};

}  // namespace fern::ui
