#pragma once

#include "platform/base/math.h"
#include "platform/canvas/text.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::core {
class HeroBody;
class UnitInfo;
}  // namespace fern::core

namespace fern::ui {

// The home menu's tab label: slides in and back as tabs are chosen and shows the selected hero's name.
class TweenLabel : public platform::Behaviour {
public:
    static constexpr float slideSeconds = 0.3f;

    platform::Vector3 homePosition;
    platform::Ref<platform::Text> label;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void SlideIn();
    void SlideBack();
    void OnHeroChanged(core::HeroBody* hero, core::UnitInfo* info);
};

}  // namespace fern::ui
