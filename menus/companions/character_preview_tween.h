#pragma once

#include "platform/objects/behaviour.h"

namespace fern::ui {

// The marker of the companion chosen for battle: it jumps onto that companion's slot, and stays out of
// sight while none is chosen.
class CharacterPreviewTween : public platform::Behaviour {
public:
    static constexpr float popScale = 1.2f;
    static constexpr float popSeconds = 0.35f;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
};

}  // namespace fern::ui
