#pragma once

#include "platform/objects/behaviour.h"

namespace fern::platform {

// The ear of the scene. Its volume is the master volume of every source, process-wide.
class AudioListener : public Behaviour {
public:
    static float volume();
    // Negative volumes are taken as 0.
    static void SetVolume(float volume);
};

}  // namespace fern::platform
