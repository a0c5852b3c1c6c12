#pragma once

#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/canvas/text.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"

namespace fern::battle {
class CompanionUnit;
}

namespace fern::ui {

// One companion slot of the companion panel: a live preview of its companion with name, skill texts, level
// and upgrade price in Crystals (level + grade - 1), and the upgrade, battle-choice and release buttons.
// An empty slot shows its empty marker and offers nothing.
class CharacterUpgradePanel : public platform::Behaviour {
public:
    static constexpr int maxLevel = 30;
    static constexpr std::string_view upgradeButtonName = "UpgradeButton";
    static constexpr std::string_view maxLevelMarkerName = "MaxLevelMarker";
    static constexpr std::string_view upgradeEffectName = "CompanionUpgradeEffect";
    static constexpr std::string_view companionLevelPrefix = "Lv. ";
    static constexpr std::string_view companionMaxLevelText = "Max level";
    static constexpr std::string_view pricePrefix = "Cost ";
    static constexpr std::string_view statNumberFormat = "0";
    static constexpr std::string_view companionUpgradeSound = "CompanionUpgrade";
    static constexpr float previewRise = 0.8f;
    static constexpr float upgradePitch = 2.0f;
    static constexpr float choosePitch = 0.75f;

    int slot = 1;
    int kind = 0;
    platform::Ref<platform::GameObject> preview;
    platform::Ref<platform::Text> titleText;
    platform::Ref<platform::Text> descriptionText;
    platform::Ref<platform::Text> nextLevelText;
    platform::Ref<platform::Text> levelText;
    platform::Ref<platform::Text> priceText;
    std::vector<platform::Color> tierColours;
    platform::Ref<platform::GameObject> chooseButton;
    platform::Ref<platform::GameObject> emptyMarker;
    platform::Ref<platform::GameObject> releaseButton;

    // Crystals for the next level.
    static int PriceOf(int level, int grade);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnCompanionRemoved(int removedSlot, bool cleared);
    void Redraw();
    void RefreshView();
    void RefreshEmpty();
    void RefreshBattleMark();
    void TryUpgrade();
    void ChooseForBattle();
    void Release();
    void PlayUpgradeEffect();

    static void RegisterMethods(platform::MethodTable& table);

private:
    bool MakePreview();
    void ShowTexts(const battle::CompanionUnit& unit, int grade, int level);
    void ShowChild(std::string_view name, bool shown);
    // The buttons act only on a slot that holds a companion.
    bool HoldsCompanion(std::string_view action) const;
    void PlayReaction();
};

}  // namespace fern::ui
