#pragma once

#include "platform/objects/behaviour.h"

namespace fern::core {

// Scene component that hands the build's two switches to GameFlags. The switches default to the
// FERN_FORCE_ENGLISH and FERN_SKIP_TUTORIALS build options; a scene may set them otherwise.
class BuildFlags : public platform::Behaviour {
public:
    BuildFlags();

    bool forceEnglish;
    bool skipTutorials;

    void Awake() override;
};

}  // namespace fern::core
