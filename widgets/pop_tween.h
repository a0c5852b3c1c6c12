#pragma once

#include "platform/canvas/text.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::ui {

// A canvas text that fades in while it shrinks from 1.5 times its size to its own, once, when it starts.
class PopTween : public platform::Behaviour {
public:
    static constexpr float fadeSeconds = 0.2f;
    static constexpr float shrinkSeconds = 0.25f;
    static constexpr float startScale = 1.5f;

    platform::Ref<platform::Text> text;

    void Start() override;
};

}  // namespace fern::ui
