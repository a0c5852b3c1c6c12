#pragma once

#include "platform/objects/behaviour.h"

namespace fern::ui {

// Hides its object, when the scene starts, once its stage has been cleared (a first-stage pointer, say).
class ClearedStageHider : public platform::Behaviour {
public:
    int stageIndex = 0;

    void Start() override;
    void Apply();
};

}  // namespace fern::ui
