#pragma once

#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::core {
class HeroBody;
}

namespace fern::ui {

// The level and experience bar of the hero it sits under.
class ValueBar : public platform::Behaviour {
public:
    platform::Ref<core::HeroBody> hero;
    platform::Ref<platform::Text> levelText;
    platform::Ref<platform::Image> fill;

    void Awake() override;
    void Start() override;
    void Update() override;
    void Refresh();

private:
    // The level text is rebuilt only when the level moved.
    int shownLevel_ = 0;
};

}  // namespace fern::ui
