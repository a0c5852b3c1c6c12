#pragma once

#include "platform/objects/behaviour.h"

namespace fern::battle {

// Objects lower on the screen are drawn nearer; in the battle they also grow a little.
class DepthByY : public platform::Behaviour {
public:
    void Update() override;
};

}  // namespace fern::battle
