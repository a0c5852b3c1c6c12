#pragma once

#include <optional>
#include <vector>

#include "libs/tween_args.h"
#include "libs/tween_kinds.h"
#include "platform/audio/audio_source.h"
#include "platform/base/math.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"

namespace fern::libs {

// What the tween engine finds on a subject: its colour holder (a screen texture, a screen text, a
// renderer's materials or a light, the first of these it has), its audio source, and where it should look.
struct TweenHolders {
    // One colour per holder row: the renderer gives one per material (the named property), the others one.
    // Empty when the subject holds no colour.
    static std::vector<platform::Color> Colours(const platform::GameObject& subject,
                                                TweenColorProperty property);
    static void WriteColours(platform::GameObject& subject, TweenColorProperty property,
                             const std::vector<platform::Color>& colours);
    // The main colour of the first holder (a renderer's first material), or none.
    static std::optional<platform::Color> MainColour(const platform::GameObject& subject);
    static void WriteMainColour(platform::GameObject& subject, platform::Color colour);
    // The colour with `redpart`, `greenpart`, `bluepart`, `alphapart` put in where the table has them, or
    // `tint` when it has that.
    static platform::Color WithParts(const TweenArgs& args, platform::Color colour);

    // `soundsource` from the table, else the subject's own source, else none.
    static platform::AudioSource* Source(const TweenArgs& args, const platform::GameObject& subject);

    // Turns the transform to look at `facing` (an object or a point) with `upward`, or the default up.
    static void LookAtFacing(const TweenArgs& args, platform::Transform& subject);
    // With `onlyaxis`, the turned angles keep only the named axis; the others come from `kept`.
    static platform::Vector3 KeepOnlyAxis(const TweenArgs& args, platform::Vector3 turned,
                                          platform::Vector3 kept);
};

}  // namespace fern::libs
