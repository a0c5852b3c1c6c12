#pragma once

#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "platform/sprite/sprite_renderer.h"

namespace fern::ui {

// An endless pulse of scale and sprite alpha.
class PulseEffect : public platform::Behaviour {
public:
    static constexpr float pulseSeconds = 0.8f;
    static constexpr float smallScale = 0.8f;
    static constexpr float faintAlpha = 0.25f;

    platform::Ref<platform::SpriteRenderer> sprite;

    void Start() override;
};

}  // namespace fern::ui
