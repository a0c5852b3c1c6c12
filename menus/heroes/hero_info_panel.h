#pragma once

#include <memory>

#include "platform/base/math.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "platform/sprite/sprite.h"

namespace fern::core {
class HeroBody;
class UnitInfo;
}  // namespace fern::core

namespace fern::ui {

// The hero screen's information panel: the current hero's hit points, critical chance and attack range with
// an icon for physical or magic attacks. It slides up out of the way and back as the home menu's tabs
// change.
class HeroInfoPanel : public platform::Behaviour {
public:
    static constexpr float slideSeconds = 0.3f;
    static constexpr platform::Vector3 awayOffset{0.0f, 2.0f, 0.0f};

    platform::Ref<platform::Text> hitPointsText;
    platform::Ref<platform::Text> criticalText;
    platform::Ref<platform::Text> damageText;
    platform::Ref<platform::Image> attackIcon;
    std::shared_ptr<const platform::Sprite> physicalIcon;
    std::shared_ptr<const platform::Sprite> magicIcon;
    platform::Vector3 homePosition;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnHeroChanged(core::HeroBody* hero, core::UnitInfo* info);
    // Each takes one argument and ignores it, for scene wiring.
    void SlideAway(int ignored = 0);
    void SlideBack(int ignored = 0);

    static void RegisterMethods(platform::MethodTable& table);
};

}  // namespace fern::ui
