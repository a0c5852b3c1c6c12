#pragma once

#include <string_view>

#include "platform/base/event.h"
#include "platform/base/statics.h"

namespace fern::core {

// A sound effect's volume and pitch, each its own type: the game writes the float and bool arguments of a
// request in two orders, and a call in the wrong one must not compile into a silent, wrong sound.
struct SfxVolume {
    constexpr explicit SfxVolume(float level) : value(level) {}
    float value;
};
struct SfxPitch {
    constexpr explicit SfxPitch(float level) : value(level) {}
    float value;
};

// Where every component asks for a sound effect or a change of music. It does no audio work itself: it
// raises events for the scene's AudioPlayer, and a request no player hears is dropped. The two volumes
// live in memory only and start at 1.0 in every process.
struct AudioHub {
    // Clip, volume, pitch, loop, and for a looping effect how long it lasts.
    using SfxRequestedHandler = platform::Event<std::string_view, float, float, bool, float>;
    using MusicVolumeChangedHandler = platform::Event<float>;
    // Clip and a value that no listener uses.
    using MusicRequestedHandler = platform::Event<std::string_view, float>;

    inline static bool initialized = false;
    inline static float sfxVolume = 1.0f;
    inline static float musicVolume = 1.0f;
    inline static SfxRequestedHandler SfxRequested;
    inline static MusicVolumeChangedHandler MusicVolumeChanged;
    inline static MusicRequestedHandler MusicRequested;

    // Applies the defaults once per process, so volumes the settings changed survive scene changes.
    static void EnsureDefaults();
    // The volume is scaled by the effect volume before it is raised; a looping effect repeats until
    // `duration` seconds of game time have passed.
    static void PlaySfx(std::string_view clip, SfxVolume volume, SfxPitch pitch, bool loop, float duration);
    // With no listener nothing happens at all: not even the stored volume changes.
    static void SetMusicVolume(float volume);
    static void PlayMusic(std::string_view clip, float value);

private:
    static void RestoreProcessStart();
    inline static const bool registered = platform::Statics::Register(&RestoreProcessStart);
};

}  // namespace fern::core
