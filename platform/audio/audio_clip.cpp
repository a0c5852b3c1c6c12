/*
 * Checks a clip's length and registers the clip as a shared, read-only asset.
 */
#include "platform/audio/audio_clip.h"

#include <cmath>
#include <memory>

#include "platform/base/log.h"
#include "platform/objects/resources.h"

namespace fern::platform {

void AudioClip::Register(std::string name, float length) {
    // The negated comparison also catches NaN, which fails every ordered comparison; isfinite
    // rejects infinity.
    if (!(length >= 0.0f) || !std::isfinite(length)) {
        Log::Warning("AudioClip '" + name +
                     "': the length must be a number of seconds, 0 or more; it lasts 0 s");
        length = 0.0f;
    }
    // The clip copies the name before the next line moves it away.
    auto clip = std::make_shared<const AudioClip>(AudioClip{name, length});
    Resources::Register<AudioClip>(std::move(name), std::move(clip));
}

}  // namespace fern::platform
