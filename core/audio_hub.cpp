#include "core/audio_hub.h"

namespace fern::core {

void AudioHub::EnsureDefaults() {
    if (initialized) return;
    sfxVolume = 1.0f;
    musicVolume = 1.0f;
    initialized = true;
}

void AudioHub::PlaySfx(std::string_view clip, SfxVolume volume, SfxPitch pitch, bool loop, float duration) {
    if (!SfxRequested.HasHandlers()) return;
    SfxRequested.Raise(clip, volume.value * sfxVolume, pitch.value, loop, duration);
}

void AudioHub::SetMusicVolume(float volume) {
    if (!MusicVolumeChanged.HasHandlers()) return;
    MusicVolumeChanged.Raise(volume);
    musicVolume = volume;
}

void AudioHub::PlayMusic(std::string_view clip, float value) {
    if (!MusicRequested.HasHandlers()) return;
    MusicRequested.Raise(clip, value);
}

void AudioHub::RestoreProcessStart() {
    initialized = false;
    sfxVolume = 1.0f;
    musicVolume = 1.0f;
}

}  // namespace fern::core
