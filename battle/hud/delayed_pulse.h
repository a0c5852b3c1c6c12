#pragma once

#include "platform/objects/behaviour.h"
#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "platform/time/routine.h"

namespace fern::battle {

// A button that appears 1.5 s after the panel opens and then pulses for ever; clicked, it goes home.
class DelayedPulse : public platform::Behaviour {
public:
    platform::Ref<platform::Component> target;

    static constexpr float showDelay = 1.5f;
    static constexpr float pulseSeconds = 1.5f;
    static constexpr float pulseLow = 0.9f;

    void Start() override;
    void GoHome();
    platform::Routine PulseRoutine();

    static void RegisterMethods(platform::MethodTable& table);
};

}  // namespace fern::battle
