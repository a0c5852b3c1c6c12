#pragma once

#include <memory>
#include <string_view>

#include "core/hero_type.h"
#include "platform/base/math.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "platform/objects/transform.h"
#include "platform/sprite/sprite.h"

namespace fern::core {
class HeroStats;
class UnitInfo;
}  // namespace fern::core

namespace fern::battle {

// The hero information pop-up shown while a hero is held: its name, hit points, rage, damage, level and
// description, in the font of the device language. A hero raises it at its own place to show it and at
// x 0 to hide it.
class LocalizedPopupText : public platform::Behaviour {
public:
    static constexpr std::string_view statNumberFormat = "0";
    static constexpr std::string_view hitPointSeparator = "/";
    static constexpr std::string_view rageSuffix = "%";
    static constexpr std::string_view rangeSeparator = "-";
    static constexpr std::string_view defaultDescriptionText = "";

    platform::Ref<platform::Transform> panel;
    platform::Ref<platform::Text> nameText;
    platform::Ref<platform::Text> hitPointsText;
    platform::Ref<platform::Text> rageText;
    platform::Ref<platform::Text> damageText;
    platform::Ref<platform::Text> levelText;
    platform::Ref<platform::Text> descriptionText;
    platform::Ref<platform::Image> hitPointsBar;
    platform::Ref<platform::Image> rageBar;
    platform::Ref<platform::Image> kindIcon;
    std::shared_ptr<const platform::Sprite> physicalIcon;
    std::shared_ptr<const platform::Sprite> magicIcon;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnHeroInfoPopup(core::UnitInfo* info, core::HeroType kind, core::HeroStats* stats,
                         platform::Vector3 position);

private:
    void Fill(core::HeroType kind, const core::HeroStats& stats);
};

}  // namespace fern::battle
