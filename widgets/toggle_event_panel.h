#pragma once

#include "platform/canvas/graphic.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"

namespace fern::ui {

// The pop-up of the one toggle event: shown with its backdrop on true, hidden on false.
class ToggleEventPanel : public platform::Behaviour {
public:
    static constexpr float backdropAlpha = 0.75f;

    platform::Ref<platform::GameObject> panel;
    platform::Ref<platform::Graphic> backdrop;

    void OnEnable() override;
    void OnDisable() override;
    void OnToggled(bool shown);
    void Close();

    static void RegisterMethods(platform::MethodTable& table);
};

}  // namespace fern::ui
