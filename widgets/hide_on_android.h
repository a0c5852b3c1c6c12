#pragma once

#include "platform/objects/behaviour.h"

namespace fern::ui {

// Takes its object out of the Android build's screens; on iOS it does nothing.
class HideOnAndroid : public platform::Behaviour {
public:
    void Start() override;
};

}  // namespace fern::ui
