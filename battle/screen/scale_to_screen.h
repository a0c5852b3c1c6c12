#pragma once

#include <vector>

#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::battle {

// The stage backdrop: shows the backdrop the current stage names and enlarges it on a 4:3 screen.
class ScaleToScreen : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::GameObject>> backdrops;

    static constexpr float fourByThreeScale = 1.2f;

    void Start() override;

private:
    void ShowStageBackdrop();
};

}  // namespace fern::battle
