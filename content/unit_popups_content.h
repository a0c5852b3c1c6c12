#pragma once

#include <string_view>

#include "content/data_record.h"
#include "content/widget_place.h"

namespace fern::content {

struct ContentData;

// The battle HUD's three unit pop-ups on its canvas: the hero information pop-up, the enemy information
// pop-up and the target marker's title, each hidden until a unit is held or aimed at.
struct UnitPopupsContent {
    static constexpr std::string_view heroPopupObject = "HeroInfoPopup";
    static constexpr std::string_view enemyPopupObject = "EnemyInfoPopup";
    static constexpr std::string_view targetTitleObject = "TargetTitle";
    static constexpr std::string_view physicalIconSprite = "PhysicalDamageIcon";
    static constexpr std::string_view magicIconSprite = "MagicDamageIcon";

    // Where the pop-ups' parts stand on their panels, in canvas units, from the "unitPopups" record.
    struct Layout {
        bool read = false;
        // Both information pop-ups and the panel inside each.
        WidgetPlace panel;
        WidgetPlace heroName;
        WidgetPlace heroLevel;
        WidgetPlace heroHitPoints;
        WidgetPlace heroHitPointsBar;
        WidgetPlace heroRage;
        WidgetPlace heroRageBar;
        WidgetPlace heroDamage;
        WidgetPlace heroKindIcon;
        WidgetPlace heroDescription;
        WidgetPlace enemyName;
        WidgetPlace enemyHitPoints;
        WidgetPlace enemyHitPointsBar;
        WidgetPlace enemyGauge;
        WidgetPlace enemyGaugeBar;
        WidgetPlace enemyDamage;
        // The first of the enemy's entry lines; each next one stands this much lower.
        WidgetPlace enemyEntry;
        float enemyEntrySpacing = 0.0f;
        WidgetPlace title;
        WidgetPlace titleName;
        WidgetPlace titleHitPoints;
        WidgetPlace titleHitPointsBar;
    };
    static void ReadLayout(DataRecord& record, ContentData& data);
    static void CheckLayout(ContentData& data, DataErrors& errors);

    // Under the HUD canvas (BattleHudContent::canvasObject); nothing without one.
    static void Add();
};

}  // namespace fern::content
