#pragma once

#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"

namespace fern::ui {

// The companion panel's first-time guide: it points at the draw button until the first hatch opens, then
// at the battle-choice button until a companion is chosen for battle, holding back other controls meanwhile.
class CharacterUnlockMarker : public platform::Behaviour {
public:
    platform::Ref<platform::Behaviour> controlA;
    platform::Ref<platform::Behaviour> controlB;
    platform::Ref<platform::Behaviour> controlC;
    platform::Ref<platform::GameObject> drawMarker;
    platform::Ref<platform::GameObject> chooseMarker;

    void OnEnable() override;
    void OnDisable() override;

    void OnHatchPanelToggled(bool shown);
    void OnCompanionChosen();
};

}  // namespace fern::ui
