#pragma once

#include <vector>

#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"

namespace fern::ui {

// Shows the one object of its list that belongs to the chosen stage tier and hides the others; it follows
// the level chooser while the map is open. A token stage leaves the objects as they are.
class ModeObjectSwitch : public platform::Behaviour {
public:
    // One object per tier, 0 to 3.
    std::vector<platform::Ref<platform::GameObject>> objects;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnStageModeChanged(bool shown);

    void Apply();
};

}  // namespace fern::ui
