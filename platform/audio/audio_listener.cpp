/*
 * Keeps one process-wide volume, starting at 1, with a reset function handed to Statics during
 * static initialisation.
 */
#include "platform/audio/audio_listener.h"

#include "platform/base/statics.h"

namespace fern::platform {

namespace {

float listenerVolume = 1.0f;

void ResetListener() {
    listenerVolume = 1.0f;
}

const bool audioListenerReset = Statics::Register(&ResetListener);

}  // namespace

float AudioListener::volume() {
    return listenerVolume;
}

void AudioListener::SetVolume(float volume) {
    // NaN also ends up as 0, because its comparison is false.
    listenerVolume = volume > 0.0f ? volume : 0.0f;
}

}  // namespace fern::platform
