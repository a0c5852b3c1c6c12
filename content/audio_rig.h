#pragma once

#include "core/audio_player.h"

namespace fern::content {

// The sound set-up of a scene with sound: the player with the pool's first source on its own object, and
// the home, battle and victory music sources below it.
struct AudioRig {
    static constexpr float homeMusicVolume = 0.8f;
    static constexpr float battleMusicVolume = 0.7f;

    static core::AudioPlayer* Build();
};

}  // namespace fern::content
