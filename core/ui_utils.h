#pragma once

#include <cstdint>
#include <string_view>

#include "core/keys.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/image.h"
#include "platform/objects/game_object.h"
#include "platform/text/date_time.h"
#include "platform/text/time_zone.h"
#include "platform/time/routine.h"

namespace fern::core {

// Small helpers the screens of every subsystem call.
struct UiUtils {
    static constexpr std::string_view spritePrefix = Keys::spritePrefix;
    static constexpr std::string_view fontPrefix = Keys::fontPrefix;

    // Shows the sprite of that name on the image; a missing sprite leaves the image as it was, with one
    // log line.
    static void SetSpriteByName(platform::Image* image, std::string_view name);
    // For the caller to start: shows the graphic's object and tweens its alpha to the target, in 0.15 s to
    // hide it (alpha 0, after which the object is switched off) and 0.5 s to any other alpha. A second
    // fade started meanwhile does not stop the first.
    static platform::Routine FadeRoutine(platform::Graphic* target, float alpha);
    // Every canvas text below the root, inactive ones too, takes the font named after the device language
    // when there is one.
    static void ApplyLanguageFont(platform::GameObject* root);

    // 1970-01-01 00:00:00 UTC plus the seconds, as local time of the zone (the device's unless given).
    static platform::DateTime UnixToDateTime(int64_t seconds);
    static platform::DateTime UnixToDateTime(int64_t seconds, const platform::TimeZone& zone);
    // A local time of the zone as whole seconds since the epoch, truncated toward zero.
    static int64_t DateTimeToUnix(platform::DateTime date);
    static int64_t DateTimeToUnix(platform::DateTime date, const platform::TimeZone& zone);
};

}  // namespace fern::core
