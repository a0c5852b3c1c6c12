#pragma once

#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"

namespace fern::ui {

// A part of the home screen that steps aside while the team view is shown.
class PanelAutoHide : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> target;

    void OnEnable() override;
    void OnDisable() override;
    void OnTeamViewToggled(bool shown);
};

}  // namespace fern::ui
