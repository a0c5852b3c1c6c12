#pragma once

#include "platform/objects/behaviour.h"

namespace fern::content {

// Says in the log that the engine is up, with the device facts it booted with.
class BootReport : public platform::Behaviour {
public:
    void Start() override;
};

}  // namespace fern::content
