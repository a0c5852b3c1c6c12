#pragma once

#include <string>
#include <string_view>

#include "content/data_record.h"
#include "content/widget_place.h"
#include "core/item_kind.h"

namespace fern::battle {
class BattleHud;
class PartyFormation;
}  // namespace fern::battle

namespace fern::content {

struct ContentData;

// The battle scene's party formation and its HUD canvas: counters (the coin counter among them), the auto
// toggle and speed button, the phase banners, the sliding item bag with one slot per item kind, and the
// skill panel. A battle scene builder calls AddFormation before it adds the hero roster, so the placed
// heroes hear each phase first, and AddHud after its main camera.
struct BattleHudContent {
    static constexpr int formationSlots = 4;
    static constexpr std::string_view canvasObject = "BattleHudCanvas";
    static constexpr std::string_view itemBagObject = "ItemBag";
    static constexpr std::string_view itemBagButtonObject = "ItemBagButton";
    static constexpr std::string_view closeBagButtonObject = "CloseBagButton";
    static constexpr std::string_view autoToggleObject = "AutoToggle";
    static constexpr std::string_view speedButtonObject = "SpeedButton";
    static constexpr std::string_view skillPanelObject = "SkillPanel";
    static constexpr std::string_view skillTooltipObject = "SkillTooltip";
    // Followed by the item kind's member name.
    static constexpr std::string_view itemSlotPrefix = "ItemSlot";
    // Followed by the slot index.
    static constexpr std::string_view victoryPointPrefix = "VictoryPoint";

    // The HUD's sprites.
    static void RegisterAll();
    // Places the saved heroes as it wakes.
    static battle::PartyFormation* AddFormation();
    // Under the main camera, so each widget's world position is where it shows on screen.
    static battle::BattleHud* AddHud();
    // One consumable battle item kind as the data files give it ("battleItem" records), in the bag's order.
    struct ItemRecord {
        DataName id;
        core::ItemKind kind{};
        // Hit points a heal item restores; 0 for the others.
        int heal = 0;
        // Coins it costs in the home scene's item shop.
        int price = 0;
        std::string english;
        std::string chinese;
    };

    // Where the formation stands and where each of the HUD's widgets sits, from the "battleHud" record.
    struct Layout {
        bool read = false;
        // The formation row, from the front: where the heroes stand and how far they walk at the victory.
        float fieldY = 0.0f;
        float frontX = 0.0f;
        float spacing = 0.0f;
        float victoryWalk = 0.0f;
        // How far in front of the camera the canvas hangs, on the battle's plane.
        float canvasDistance = 0.0f;
        WidgetPlace coinsLabel, xpLabel, xpBoostBadge, tokenPart, counterALabel, counterBLabel, stageBanner;
        WidgetPlace speedPanel, speedButton, autoToggle, autoToggleGraphic, itemBagButton;
        WidgetPlace phaseBannerAnchor, phaseBanner, phaseBannerImage;
        WidgetPlace itemPopup, itemPopupLabel, itemBag, itemSlots, closeBagButton;
        // The first item slot; the others follow `itemSpacing` apart.
        WidgetPlace itemSlot, itemCount;
        float itemSpacing = 0.0f;
        WidgetPlace skillPanelAnchor, skillPanel;
        // The first skill icon; the others follow `skillIconSpacing` apart. Its size is the HUD sprites' too.
        WidgetPlace skillIcon;
        float skillIconSpacing = 0.0f;
        WidgetPlace skillTooltip, tooltipName, tooltipDescription, tooltipLevel, tooltipIcon, tooltipHint;
        // The wave tracker above the field, in world units, and the distance between two waves' nodes.
        platform::Vector3 waveTrackerAt;
        int waveNodeSpacing = 0;
        // The drag's aim line at rest, before a hero is dragged.
        platform::Vector2 aimLineSize;
        // The battle scene's camera: its depth and its orthographic size, which the screen fitting keeps.
        float cameraZ = 0.0f;
        float cameraSize = 0.0f;
        // Where the companion chosen for battle stands, behind the party.
        platform::Vector2 companionSpot;
        // The stage's title banner and its shade, and the pause button, on the battle's menu canvas.
        WidgetPlace titleBanner, titleBannerShade, pauseButton;
    };
    static void ReadLayout(DataRecord& record, ContentData& data);
    static void CheckLayout(ContentData& data, DataErrors& errors);

    // Hit points the three heal items restore.
    static int HealAmount(int kind);
    static void ReadItem(DataRecord& record, ContentData& data);
    // Every item kind has a record.
    static void CheckItems(ContentData& data, DataErrors& errors);
};

}  // namespace fern::content
