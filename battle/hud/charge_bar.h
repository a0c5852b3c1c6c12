#pragma once

#include "platform/canvas/image.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"

namespace fern::battle {

// The rage or gauge bar under a unit, with the effect that pops up when it is full.
class ChargeBar : public platform::Behaviour {
public:
    static constexpr float fillSeconds = 0.2f;
    static constexpr float popScale = 3.5f;
    static constexpr float popSeconds = 0.35f;

    platform::Ref<platform::Image> fill;
    platform::Ref<platform::GameObject> fullEffect;

    void Awake() override;
    // 0 to 1 by convention; larger and smaller values are accepted.
    void SetValue(float value);

private:
    void PopFullEffect();
};

}  // namespace fern::battle
