#pragma once

#include "menus/tutorials/tutorial_steps.h"
#include "platform/objects/ref.h"

namespace fern::ui {

// The result pop-up's hints after the first stage: the first result button shows where to look, the
// second moves the arrow on.
class FirstStageHints : public TutorialSteps {
public:
    platform::Ref<platform::GameObject> firstHint;
    platform::Ref<platform::GameObject> firstArrow;
    platform::Ref<platform::GameObject> secondArrow;

    void OnEnable() override;
    void OnDisable() override;

private:
    static bool Gated();
    void OnFirstButton();
    void OnSecondButton();
};

}  // namespace fern::ui
