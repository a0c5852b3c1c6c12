#pragma once

#include "platform/base/math.h"
#include "platform/objects/behaviour.h"

namespace fern::ui {

// The consumable item bag: it slides in from the side whenever it is switched on and slides out, then
// switches itself off, when the item screen closes.
class ItemBagPanel : public platform::Behaviour {
public:
    static constexpr float slideSeconds = 0.2f;

    platform::Vector3 homePosition;
    platform::Vector3 hiddenPosition;
    // How far aside it waits, along x.
    float slideOffset = 0.0f;
    bool initialised = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnBagToggled(bool shown);
    void Deactivate();
};

}  // namespace fern::ui
