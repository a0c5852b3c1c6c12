#pragma once

#include <vector>

#include "platform/canvas/graphic.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"

namespace fern::ui {

// A lock overlay over a part of the home scene: while the progress or the team level is below the
// threshold the part's objects are hidden, its pictures grey and its button off; at or above it the
// overlay goes. Applied when the scene starts.
class ProgressUnlockGroup : public platform::Behaviour {
public:
    enum Source { Progress = 0, TeamLevel = 1 };

    // A Source; any other value reads 0.
    int source = Progress;
    int threshold = 0;
    std::vector<platform::Ref<platform::GameObject>> hiddenWhileLocked;
    platform::Ref<platform::Behaviour> button;
    std::vector<platform::Ref<platform::Graphic>> greyGraphics;
    std::vector<platform::Ref<platform::Graphic>> greyLabels;

    void Start() override;
    void Apply();
    int value() const;
};

}  // namespace fern::ui
