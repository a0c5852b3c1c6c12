#pragma once

#include <string_view>

#include "platform/base/math.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::core {
class UnitInfo;
}

namespace fern::battle {

class EnemyUnit;

// The target marker's panel: the aimed-at enemy's name and hit points, in the font of the device language.
class LocalizedTitle : public platform::Behaviour {
public:
    static constexpr std::string_view hitPointSeparator = "/";

    platform::Ref<platform::Text> nameText;
    platform::Ref<platform::Text> hitPointsText;
    platform::Ref<platform::Image> hitPointsBar;

    void OnEnable() override;
    void OnDisable() override;
    void OnTargetMarker(core::UnitInfo* info, EnemyUnit* enemy, bool clear, platform::Vector3 position);

    // The share of a bar, 0 to 1; 0 when there is nothing to share (no maximum, or a value that is no
    // number).
    static float BarFill(float value, float maximum);
    // The device language's font onto the text, when there is one and the device is not English.
    static void UseLanguageFont(platform::Text* text);
};

}  // namespace fern::battle
