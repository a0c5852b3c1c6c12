#pragma once

#include "platform/objects/behaviour.h"

namespace fern::ui {

// Marks a scene object; it does nothing.
class EmptyMarkerD : public platform::Behaviour {
public:
    void Awake() override {}
    void Start() override {}
};

}  // namespace fern::ui
