#pragma once

#include "platform/base/math.h"
#include "platform/base/statics.h"
#include "platform/objects/behaviour.h"

namespace fern::ui {

// Brings the stage map back to where it was scrolled when a stage was started, for the rest of the run.
class PositionRestore : public platform::Behaviour {
public:
    // Zero at launch; an x of 0 means nothing was saved (a map scrolled to exactly 0 is not restored).
    inline static platform::Vector3 savedPosition{};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStageStarting();

private:
    static void RestoreProcessStart() { savedPosition = {}; }
    inline static const bool registered = platform::Statics::Register(&RestoreProcessStart);
};

}  // namespace fern::ui
