#pragma once

#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "platform/objects/transform.h"

namespace fern::core {
class UnitInfo;
}

namespace fern::battle {

class EnemyUnit;

// The enemy information pop-up shown while an enemy is held: its name, hit points, gauge, damage and two
// lines of its description, in the font of the device language.
class LocalizedEnemyText : public platform::Behaviour {
public:
    static constexpr std::string_view hitPointSeparator = "/";
    static constexpr std::string_view rageSuffix = "%";
    static constexpr std::string_view rangeSeparator = "-";
    static constexpr std::string_view noEntryText = "-";

    platform::Ref<platform::Transform> panel;
    platform::Ref<platform::Text> nameText;
    platform::Ref<platform::Text> hitPointsText;
    platform::Ref<platform::Text> rageText;
    platform::Ref<platform::Text> damageText;
    platform::Ref<platform::Image> hitPointsBar;
    platform::Ref<platform::Image> rageBar;
    std::vector<platform::Ref<platform::Text>> entryTexts;
    platform::Vector3 homePosition;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnEnemyInfoPopup(core::UnitInfo* info, EnemyUnit* enemy, platform::Vector3 position);

private:
    void Fill(const core::UnitInfo& info, const EnemyUnit& enemy);
};

}  // namespace fern::battle
