#pragma once

#include <string>
#include <string_view>

#include "content/data_record.h"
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

    // Hit points the three heal items restore.
    static int HealAmount(int kind);
    static void ReadItem(DataRecord& record, ContentData& data);
    // Every item kind has a record.
    static void CheckItems(ContentData& data, DataErrors& errors);
};

}  // namespace fern::content
