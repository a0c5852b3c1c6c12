#pragma once

#include <string_view>

namespace fern::content {

// The battle HUD's three unit pop-ups on its canvas: the hero information pop-up, the enemy information
// pop-up and the target marker's title, each hidden until a unit is held or aimed at.
struct UnitPopupsContent {
    static constexpr std::string_view heroPopupObject = "HeroInfoPopup";
    static constexpr std::string_view enemyPopupObject = "EnemyInfoPopup";
    static constexpr std::string_view targetTitleObject = "TargetTitle";
    static constexpr std::string_view physicalIconSprite = "PhysicalDamageIcon";
    static constexpr std::string_view magicIconSprite = "MagicDamageIcon";

    // Under the HUD canvas (BattleHudContent::canvasObject); nothing without one.
    static void Add();
};

}  // namespace fern::content
