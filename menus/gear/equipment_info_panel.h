#pragma once

#include <string>
#include <vector>

#include "core/gear_bonus_record.h"
#include "platform/base/math.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::core {
class EquipmentItem;
}

namespace fern::ui {

// The item tooltip: a title in the rarity's colour, the main statistic, further statistic lines that grow
// the panel, and a footer naming the hero kinds that may wear the item and its power.
class EquipmentInfoPanel : public platform::Behaviour {
public:
    // Each line the panel shows adds this to its height.
    static constexpr float lineHeight = 44.0f;

    // A label with its English default and Simplified-Chinese variant.
    struct Label {
        std::string text;
        std::string chinese;
    };

    // Take the level from the current stage instead of the caller.
    bool useStageLevel = false;
    platform::Ref<platform::RectTransform> panelRect;
    platform::Vector2 baseSize;
    platform::Ref<platform::Text> titleText;
    platform::Ref<platform::Text> mainStatText;
    platform::Ref<platform::Text> statLinesText;
    platform::Ref<platform::Text> footerText;
    // By rarity, 0 to 5.
    std::vector<platform::Color> rarityColours;
    Label hitPointsLabel;
    Label criticalLabel;
    Label experienceLabel;
    Label attributeLabel1;
    Label attributeLabel2;
    Label attributeLabel3;
    Label attributeLabel4;
    Label usableByLabel;
    Label heroKindLabel1;
    Label heroKindLabel2;
    Label heroKindLabel3;
    Label heroKindLabel4;
    Label allHeroesLabel;
    Label powerLabel;
    platform::Ref<core::EquipmentItem> shownItem;

    void Awake() override;

    void Show(core::EquipmentItem* item, int level);
    // The Simplified-Chinese labels on a Simplified-Chinese device.
    void ApplyLanguage();
    // The lines besides the main one; `lineType` names the one the main line already shows (0 damage,
    // 1 hit points, 3 magic).
    void BuildStatLines(int lineType, const core::GearBonusRecord& stats, int level);
    std::string BuildFooter(const core::EquipmentItem& item) const;

private:
    int LevelFor(int level) const;
    std::vector<Label*> Labels();
    std::string MainLine(const core::EquipmentItem& item, int level, int& lineType) const;
    void AddLine(const std::string& line);
};

}  // namespace fern::ui
