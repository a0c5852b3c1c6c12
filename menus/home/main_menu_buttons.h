#pragma once

#include "platform/objects/behaviour.h"

namespace fern::ui {

// Every scene that holds one, the battle scene included, starts with the boot step: a fresh stage state,
// normal game speed, and the process-wide services and save files in place.
class MainMenuButtons : public platform::Behaviour {
public:
    void Start() override;
};

}  // namespace fern::ui
