#pragma once

#include "platform/canvas/graphic.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::battle {

// Two graphics slide to their parents' origin and, once the second arrives, fade out together.
class GatherFadeEffect : public platform::Behaviour {
public:
    platform::Ref<platform::Graphic> first;
    platform::Ref<platform::Graphic> second;
    // Seconds of the slide.
    float duration = 0.5f;

    static constexpr float fadeDelay = 0.5f;
    static constexpr float fadeSeconds = 0.2f;

    void Start() override;

private:
    void FadeBoth();
};

}  // namespace fern::battle
