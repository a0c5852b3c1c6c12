#pragma once

#include <vector>

#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::battle {

// Shows, of a set of objects, only the one named like the active scene.
class SceneObjectSwitch : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::GameObject>> objects;

    void Start() override;
};

}  // namespace fern::battle
